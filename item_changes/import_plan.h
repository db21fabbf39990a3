// What an import would make of the base it replaces, and whether it may: import never removes
// or hides an item unless asked.
#pragma once

#include <QString>
#include <QStringList>

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "item_base/item_table.h"

enum class TImportMode {
  // The base becomes the input, and may lose none of its items.
  Plain,
  // The base becomes exactly the input, whatever it loses.
  Replace,
  // The input's slots change or are added; every other slot keeps its item.
  Update,
};

struct TImportRules {
  TImportMode Mode = TImportMode::Plain;
  // Whether the input may leave an empty slot before a used one (JSON, the lossless backup).
  bool GapsAllowed = false;
};

// What an import would save, and what stands in its way: a plan may be saved only when it
// loses and hides nothing. Each program words its own advice from these facts.
struct TImportPlan {
  // The base the import would save.
  TItemTable Base{};
  // A plain import only: the used slots of the old base that the new one leaves empty, in slot
  // order, and how many items the old base holds.
  std::vector<std::size_t> Lost;
  std::size_t OldItems = 0;
  // Unless gaps are allowed: the used slots that the new base would newly hide behind its
  // first empty slot, which the window neither lists nor reaches, in slot order.
  std::vector<std::size_t> Hidden;
  std::uint16_t FirstEmpty = 0;

  bool MaySave() const { return Lost.empty() && Hidden.empty(); }
};

// Old is the base on disk (all zero when there is none); Input the table the input gives, in
// which Named marks the slots the input names.
TImportPlan PlanImport(const TItemTable& Old, const TItemTable& Input,
                       const std::bitset<SlotCount>& Named, const TImportRules& Rules);

struct TChangeCount {
  int Changed = 0, Added = 0, Removed = 0;
};

// Used slots that became empty, empty ones that became used, and used ones with any byte
// changed, from Old to New. Empty slots' bytes count for nothing. Counted from the records
// alone: a plain import prints only these counts, and formatting every change as BaseDiff
// does cost it more than all of its reading.
TChangeCount CountChanges(const TItemTable& Old, const TItemTable& New);

// "<Name>: 3 changed, 1 added, 0 removed"
QString ChangesLine(const QString& Name, const TChangeCount& Count);

// The slots for a message: all of them up to five, else the first five "and N more".
QString SlotList(const std::vector<std::size_t>& Slots);
