// The table window's edits of whole records, as the changes they make to a table. Pure: the
// window turns them into undo steps.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "item_base/item_table.h"
#include "table/record_change.h"

// An item that changed its slot: from, to.
using TMove = std::pair<std::uint16_t, std::uint16_t>;

struct TRecordEdit {
  TRecordChanges Changes;
  std::vector<TMove> Moves;             // items that now lie in another slot, by their first slot
  std::vector<std::uint16_t> NewSlots;  // the slots of the items an edit made
};

// Deletes the used slots as the designed window deletes them one by one from the highest down:
// a listed item's slot takes the last listed item (RemoveItem); an item behind an empty slot is
// emptied where it lies.
TRecordEdit DeleteSlots(const TItemTable& Table, std::vector<std::uint16_t> Slots);

// Copies every byte of the used slots, in slot order, into the first empty slots; nothing when
// fewer slots are free.
std::optional<TRecordEdit> CloneSlots(const TItemTable& Table, std::vector<std::uint16_t> Slots);

// Moves each item behind an empty slot into the first empty slot, in slot order; the slot it
// leaves is emptied by its length byte.
TRecordEdit CloseGaps(const TItemTable& Table);

// The number of empty slots in the whole table.
std::size_t EmptySlotCount(const TItemTable& Table);
