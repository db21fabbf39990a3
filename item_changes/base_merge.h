// Three bases come together slot by slot, as git's merge driver asks: a side that left a slot
// as it was in the base takes the other side's record; two sides that changed it alike agree;
// two that changed it differently conflict, and ours stays. Whole records are compared, so no
// byte of either side is lost unseen.
#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

#include "item_base/item_table.h"

struct TMerge {
  TItemTable Merged{};
  // The slots that conflict, in slot order; each holds ours.
  std::vector<std::uint16_t> Conflicts;
};

TMerge MergeBases(const TItemTable& Base, const TItemTable& Ours, const TItemTable& Theirs);

// The lines that show how ours and theirs differ in a slot, without line ends:
//
//   slot 0: ours price 47500, theirs price 50000
//   slot 1: ours empty; theirs class Bow, name "B", grade D-Grade, cry 10, price 2, trade ...
//   slot 2: ours and theirs differ in unused bytes
QStringList ConflictLines(std::uint16_t Slot, const TItem& Ours, const TItem& Theirs);
