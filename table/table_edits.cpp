/*
 * Computes whole-record edits on a heap copy of the table and reports them as the slots whose
 * bytes changed, with the items that moved and the slots that new items took. The edits that take
 * a slot list first clean it through UsedOnce. The caller's table is only read.
 */
#include "table/table_edits.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

namespace {

// Keeps only the used slots, each once, in slot order.
void UsedOnce(const TItemTable& Table, std::vector<std::uint16_t>& Slots) {
  std::sort(Slots.begin(), Slots.end());
  Slots.erase(std::unique(Slots.begin(), Slots.end()), Slots.end());
  std::erase_if(Slots,
                [&](std::uint16_t Slot) { return Slot >= SlotCount || !IsUsed(Table[Slot]); });
}

}  // namespace

std::size_t EmptySlotCount(const TItemTable& Table) {
  return static_cast<std::size_t>(
      std::count_if(Table.begin(), Table.end(), [](const TItem& Item) { return !IsUsed(Item); }));
}

TRecordEdit DeleteSlots(const TItemTable& Table, std::vector<std::uint16_t> Slots) {
  UsedOnce(Table, Slots);
  // 44 KB: on the heap, not on a stack a window's handler may share with much else.
  auto After = std::make_unique<TItemTable>(Table);
  // Which item each slot now holds, by the slot it started in.
  std::array<std::uint16_t, SlotCount> Holds;
  std::iota(Holds.begin(), Holds.end(), std::uint16_t{0});
  // From the highest slot down: deleting slots 3 and 9 of listed slots 0 to 9 removes 9 first, so
  // slot 3 then takes item 8 rather than the deleted item 9.
  for (auto Slot = Slots.rbegin(); Slot != Slots.rend(); ++Slot) {
    const std::uint16_t Listed = FirstEmptySlot(*After);
    if (*Slot < Listed) {
      Holds[*Slot] = Holds[Listed - 1];
      RemoveItem(*After, *Slot);
    } else {
      (*After)[*Slot].Name.Length = 0;
    }
  }
  TRecordEdit Edit;
  Edit.Changes = ChangesBetween(Table, *After);
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
    if (Holds[Slot] != Slot && IsUsed((*After)[Slot]))
      Edit.Moves.emplace_back(Holds[Slot], static_cast<std::uint16_t>(Slot));
  std::sort(Edit.Moves.begin(), Edit.Moves.end());
  return Edit;
}

std::optional<TRecordEdit> CloneSlots(const TItemTable& Table, std::vector<std::uint16_t> Slots) {
  UsedOnce(Table, Slots);
  // An empty selection or one larger than the free slots yields nothing, so the scan below always
  // finds a free slot.
  if (Slots.empty() || EmptySlotCount(Table) < Slots.size()) return std::nullopt;
  auto After = std::make_unique<TItemTable>(Table);
  TRecordEdit Edit;
  std::size_t Into = 0;
  for (const std::uint16_t Slot : Slots) {
    while (IsUsed((*After)[Into])) ++Into;
    (*After)[Into] = Table[Slot];
    Edit.NewSlots.push_back(static_cast<std::uint16_t>(Into));
  }
  Edit.Changes = ChangesBetween(Table, *After);
  return Edit;
}

TRecordEdit CloseGaps(const TItemTable& Table) {
  auto After = std::make_unique<TItemTable>(Table);
  TRecordEdit Edit;
  std::size_t Empty = FirstEmptySlot(Table);
  // The next empty slot is found again after each move, at the latest in the slot just emptied;
  // with used slots 0, 1, 3 and 5, slot 3 goes to 2 and slot 5 goes to 3.
  for (std::size_t Slot = Empty + 1; Slot < SlotCount; ++Slot) {
    if (!IsUsed((*After)[Slot])) continue;
    (*After)[Empty] = (*After)[Slot];
    (*After)[Slot].Name.Length = 0;
    Edit.Moves.emplace_back(static_cast<std::uint16_t>(Slot), static_cast<std::uint16_t>(Empty));
    while (IsUsed((*After)[Empty])) ++Empty;
  }
  Edit.Changes = ChangesBetween(Table, *After);
  return Edit;
}
