/*
 * Treats the table as a list packed at its front: a slot is used while its name length is nonzero,
 * the first unused slot gives the count, and a removal fills the hole from the end.
 */
#include "item_base/item_table.h"

#include <algorithm>
#include <cstring>

std::string_view NameOf(const TItem& Item) {
  // The length byte comes from the file unchecked; a value of 200 still yields only 30 bytes.
  const std::size_t Length = std::min<std::size_t>(Item.Name.Length, NameCapacity);
  return {reinterpret_cast<const char*>(Item.Name.Chars.data()), Length};
}

bool SameRecord(const TItem& A, const TItem& B) { return std::memcmp(&A, &B, sizeof A) == 0; }

void InitItems(TItemTable& Table) {
  for (TItem& Item : Table) {
    Item.Name.Length = 0;
    Item.Price = 0;
    Item.Grade = 0;
    Item.Cry = 0;
  }
}

std::uint16_t FirstEmptySlot(const TItemTable& Table) {
  const auto Empty = std::find_if_not(Table.begin(), Table.end(), IsUsed);
  return static_cast<std::uint16_t>(Empty - Table.begin());
}

void StoreItem(TItemTable& Table, std::uint16_t Slot, std::uint8_t ItemClass, std::string_view Name,
               std::uint8_t Grade, std::uint16_t Cry, std::uint32_t Price, std::uint8_t Trade) {
  if (Slot >= Table.size()) return;
  TItem& Item = Table[Slot];
  Item.ItemClass = ItemClass;
  const std::size_t Length = std::min(Name.size(), NameCapacity);
  // An empty view may have no buffer at all, and memcpy from a null pointer is undefined.
  if (Length != 0) std::memcpy(Item.Name.Chars.data(), Name.data(), Length);
  Item.Name.Length = static_cast<std::uint8_t>(Length);
  Item.Price = Price;
  Item.Grade = Grade;
  Item.Cry = Cry;
  Item.Trade = Trade;
}

void RemoveItem(TItemTable& Table, std::uint16_t Slot) {
  const std::uint16_t Count = FirstEmptySlot(Table);
  if (Slot >= Count) return;
  TItem& Last = Table[Count - 1];
  // With 5 items, removing slot 1 copies slot 4 over it and zeroes slot 4's length, leaving 4
  // items; removing slot 4 only zeroes its length.
  if (Slot != Count - 1) Table[Slot] = Last;
  Last.Name.Length = 0;
}
