/*
 * Compares two whole tables slot by slot, byte for byte, and lists each slot that differs with
 * both of its records, in slot order.
 */
#include "table/record_change.h"

#include <cstring>

TRecordChanges ChangesBetween(const TItemTable& Before, const TItemTable& After) {
  TRecordChanges Changes;
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
    if (std::memcmp(&Before[Slot], &After[Slot], sizeof(TItem)) != 0)
      Changes.push_back({static_cast<std::uint16_t>(Slot), Before[Slot], After[Slot]});
  return Changes;
}
