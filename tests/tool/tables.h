// Item tables for the tool's tests, built from records written byte by byte.
#pragma once

#include <QString>

#include <cstring>
#include <map>
#include <random>
#include <string>

#include "item_base/item_table.h"
#include "tests/support/record_builder.h"

namespace tool_test {

using namespace test_support;

// All bytes zero but the given slots.
inline TItemTable TableOf(const std::map<std::size_t, TRecord>& Records) {
  TItemTable Table{};
  for (const auto& [Slot, Record] : Records) Table[Slot] = ItemOf(Record);
  return Table;
}

inline std::string BytesOf(const TItemTable& Table) {
  return std::string(reinterpret_cast<const char*>(Table.data()), sizeof Table);
}

// Every byte of every record at random: any length byte, any list position, any name byte,
// and bytes in the gaps and behind the names. EmptyEvery makes each such slot empty.
inline TItemTable NoiseTable(unsigned Seed, int EmptyEvery = 5) {
  std::mt19937 Random(Seed);
  TItemTable Table;
  auto* Bytes = reinterpret_cast<std::uint8_t*>(Table.data());
  for (std::size_t At = 0; At < sizeof Table; ++At) Bytes[At] = static_cast<std::uint8_t>(Random());
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot)
    if (Random() % EmptyEvery == 0) Table[Slot].Name.Length = 0;
  return Table;
}

// The table with each control byte of a name (below 0x20, 0x7F) made a printable one, as a
// CSV import takes names.
inline TItemTable WithoutControls(TItemTable Table) {
  for (TItem& Item : Table)
    for (std::uint8_t& Byte : Item.Name.Chars)
      if (Byte < 0x20 || Byte == 0x7F) Byte ^= 0x40;
  return Table;
}

// The readable fields of every used slot, one line each: what a CSV round trip must keep.
inline std::string MeaningfulFields(const TItemTable& Table) {
  std::string Text;
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    Text += std::to_string(Slot) + " " + std::to_string(Item.ItemClass) + " " +
            QByteArray(NameOf(Item).data(), NameOf(Item).size()).toHex().toStdString() + " " +
            std::to_string(Item.Grade) + " " + std::to_string(Item.Cry) + " " +
            std::to_string(Item.Price) + " " + std::to_string(Item.Trade) + "\n";
  }
  return Text;
}

}  // namespace tool_test
