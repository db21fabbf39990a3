// One slot's record before and after a change: what an undo step keeps, for the slots it
// touches and no others.
#pragma once

#include <cstdint>
#include <vector>

#include "item_base/item_table.h"

struct TRecordChange {
  std::uint16_t Slot;
  TItem Before;
  TItem After;
};

// In slot order, each slot once.
using TRecordChanges = std::vector<TRecordChange>;

// The slots whose 44 bytes differ between the two tables.
TRecordChanges ChangesBetween(const TItemTable& Before, const TItemTable& After);
