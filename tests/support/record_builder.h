// Items file records built field by field at the offsets of the file's layout:
//   0 class  1 grade  2 name length  3..32 name  33 gap  34 Cry (LE16)  36 price (LE32)
//  40 sale status  41..43 gap
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "item_base/item_table.h"
#include "tests/support/file_bytes.h"

namespace test_support {

inline constexpr std::size_t AtClass = 0, AtGrade = 1, AtNameLength = 2, AtNameChars = 3,
                             AtGap1 = 33, AtCry = 34, AtPrice = 36, AtTrade = 40, AtGap2 = 41;
inline constexpr std::size_t RecordLength = 44, NameRoom = 30, Slots = 1001;
inline constexpr std::size_t FullFileSize = Slots * RecordLength;  // 44044

using TRecord = std::array<std::uint8_t, RecordLength>;

struct TRecordFields {
  std::uint8_t ItemClass = 0;
  std::uint8_t Grade = 0;
  std::uint8_t NameLength = 0;
  std::string NameChars;  // up to 30; the rest of the 30 is filled with Filler
  std::uint8_t Filler = 0;
  std::uint8_t Gap1 = 0;
  std::uint16_t Cry = 0;
  std::uint32_t Price = 0;
  std::uint8_t Trade = 0;
  std::uint8_t Gap2[3] = {0, 0, 0};
};

inline TRecord RecordOf(const TRecordFields& F) {
  TRecord B{};
  B[AtClass] = F.ItemClass;
  B[AtGrade] = F.Grade;
  B[AtNameLength] = F.NameLength;
  for (std::size_t I = 0; I < NameRoom; ++I)
    B[AtNameChars + I] =
        I < F.NameChars.size() ? static_cast<std::uint8_t>(F.NameChars[I]) : F.Filler;
  B[AtGap1] = F.Gap1;
  B[AtCry] = static_cast<std::uint8_t>(F.Cry);
  B[AtCry + 1] = static_cast<std::uint8_t>(F.Cry >> 8);
  for (int I = 0; I < 4; ++I) B[AtPrice + I] = static_cast<std::uint8_t>(F.Price >> (8 * I));
  B[AtTrade] = F.Trade;
  for (int I = 0; I < 3; ++I) B[AtGap2 + I] = F.Gap2[I];
  return B;
}

// A used record with these fields; a name longer than 30 keeps its length byte.
inline TRecord RecordOf(std::uint8_t ItemClass, std::string_view Name, std::uint8_t Grade,
                        std::uint16_t Cry, std::uint32_t Price, std::uint8_t Trade) {
  return RecordOf({.ItemClass = ItemClass,
                   .Grade = Grade,
                   .NameLength = static_cast<std::uint8_t>(Name.size()),
                   .NameChars = std::string(Name.substr(0, NameRoom)),
                   .Cry = Cry,
                   .Price = Price,
                   .Trade = Trade});
}

// The record as a slot of the table holds it, and back.
inline TItem ItemOf(const TRecord& Bytes) {
  static_assert(sizeof(TItem) == RecordLength);
  TItem Item;
  std::memcpy(&Item, Bytes.data(), RecordLength);
  return Item;
}

inline TRecord RecordOf(const TItem& Item) {
  TRecord Bytes;
  std::memcpy(Bytes.data(), &Item, RecordLength);
  return Bytes;
}

inline TItem MakeItem(std::uint8_t ItemClass, std::string_view Name, std::uint8_t Grade,
                      std::uint16_t Cry, std::uint32_t Price, std::uint8_t Trade) {
  return ItemOf(RecordOf(ItemClass, Name, Grade, Cry, Price, Trade));
}

// The records one behind the other, as a file holds them.
inline TBytes FileOf(const std::vector<TRecord>& Records) {
  TBytes Bytes;
  for (const TRecord& Record : Records) Bytes.insert(Bytes.end(), Record.begin(), Record.end());
  return Bytes;
}

inline TBytes FileOf(const std::vector<TItem>& Items) {
  TBytes Bytes;
  for (const TItem& Item : Items) {
    const TRecord Record = RecordOf(Item);
    Bytes.insert(Bytes.end(), Record.begin(), Record.end());
  }
  return Bytes;
}

}  // namespace test_support
