// The item record's bytes and the table operations, checked byte by byte: every operation
// must keep the bytes it does not own, because they go back to the file as they were found.
#include "item_base/item_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/record_builder.h"

namespace {

using namespace test_support;

// A record whose every byte differs from its neighbours and from the same byte of other slots,
// so that a byte moved, lost or cleared by mistake shows.
TRecord PatternRecord(std::size_t Slot) {
  TRecord Bytes;
  for (std::size_t I = 0; I < RecordLength; ++I)
    Bytes[I] = static_cast<std::uint8_t>((Slot * 131 + I * 7 + 1) % 251 + 1);
  return Bytes;
}

TItemTable PatternTable() {
  TItemTable Table;
  for (std::size_t Slot = 0; Slot < Slots; ++Slot) Table[Slot] = ItemOf(PatternRecord(Slot));
  return Table;
}

// A pattern table whose slots are used where Layout has a letter (the one-letter name) and
// empty where it has '.' or where Layout ends.
TItemTable TableOf(std::string_view Layout) {
  TItemTable Table = PatternTable();
  for (std::size_t Slot = 0; Slot < Slots; ++Slot) {
    const bool Used = Slot < Layout.size() && Layout[Slot] != '.';
    Table[Slot].Name.Length = Used ? 1 : 0;
    if (Used) Table[Slot].Name.Chars[0] = static_cast<std::uint8_t>(Layout[Slot]);
  }
  return Table;
}

std::string FullLayout() {
  std::string Layout;
  for (std::size_t Slot = 0; Slot < Slots; ++Slot) Layout += static_cast<char>('A' + Slot % 26);
  return Layout;
}

// Equal tables, or the first slot that differs: a dump of 44044 bytes would hide it.
::testing::AssertionResult SameTable(const TItemTable& Actual, const TItemTable& Expected) {
  for (std::size_t Slot = 0; Slot < Slots; ++Slot) {
    if (RecordOf(Actual[Slot]) == RecordOf(Expected[Slot])) continue;
    auto Failure = ::testing::AssertionFailure() << "slot " << Slot << " differs:";
    for (const std::uint8_t Byte : RecordOf(Actual[Slot])) Failure << ' ' << int{Byte};
    Failure << "\n instead of:";
    for (const std::uint8_t Byte : RecordOf(Expected[Slot])) Failure << ' ' << int{Byte};
    return Failure;
  }
  return ::testing::AssertionSuccess();
}

std::string ListedNames(const TItemTable& Table) {
  std::string Names;
  for (std::uint16_t Slot = 0; Slot < FirstEmptySlot(Table); ++Slot) {
    if (!Names.empty()) Names += ',';
    Names += NameOf(Table[Slot]);
  }
  return Names;
}

TEST(ItemRecord, FieldsLieAtTheirFileOffsetsLittleEndian) {
  TRecord Bytes;
  for (std::size_t I = 0; I < RecordLength; ++I) Bytes[I] = static_cast<std::uint8_t>(0xA0 + I);
  const TItem Item = ItemOf(Bytes);

  EXPECT_EQ(Item.ItemClass, Bytes[AtClass]);
  EXPECT_EQ(Item.Grade, Bytes[AtGrade]);
  EXPECT_EQ(Item.Name.Length, Bytes[AtNameLength]);
  for (std::size_t I = 0; I < NameRoom; ++I)
    EXPECT_EQ(Item.Name.Chars[I], Bytes[AtNameChars + I]) << "name char " << I;
  EXPECT_EQ(Item.Gap1, Bytes[AtGap1]);
  EXPECT_EQ(Item.Cry, Bytes[AtCry] | Bytes[AtCry + 1] << 8);
  EXPECT_EQ(Item.Price, Bytes[AtPrice] | Bytes[AtPrice + 1] << 8 | Bytes[AtPrice + 2] << 16 |
                            std::uint32_t{Bytes[AtPrice + 3]} << 24);
  EXPECT_EQ(Item.Trade, Bytes[AtTrade]);
  for (std::size_t I = 0; I < 3; ++I) EXPECT_EQ(Item.Gap2[I], Bytes[AtGap2 + I]) << "gap " << I;

  // And back: a record copied out is the bytes it was copied in from.
  EXPECT_EQ(RecordOf(Item), Bytes);
}

TEST(ItemRecord, NameOfGivesAtMostTheCapacityWhateverTheLengthByte) {
  TItem Item = ItemOf(PatternRecord(3));
  for (const std::uint8_t Length : {0, 1, 29, 30, 31, 200, 255}) {
    Item.Name.Length = Length;
    const std::string_view Name = NameOf(Item);
    EXPECT_EQ(Name.size(), std::min<std::size_t>(Length, NameRoom)) << int{Length};
    EXPECT_EQ(static_cast<const void*>(Name.data()), Item.Name.Chars.data());
  }
}

TEST(InitItems, ClearsLengthPriceGradeCryAndKeepsEveryOtherByte) {
  const TItemTable Before = TableOf(FullLayout());
  TItemTable Table = Before;
  InitItems(Table);

  EXPECT_EQ(FirstEmptySlot(Table), 0);
  for (std::size_t Slot = 0; Slot < Slots; ++Slot) {
    const TRecord Was = RecordOf(Before[Slot]);
    TRecord Expected = Was;
    for (const std::size_t At :
         {AtNameLength, AtGrade, AtCry, AtCry + 1, AtPrice, AtPrice + 1, AtPrice + 2, AtPrice + 3})
      Expected[At] = 0;
    ASSERT_EQ(RecordOf(Table[Slot]), Expected) << "slot " << Slot;
  }
}

TEST(FirstEmptySlot, CountsTheUsedSlotsBeforeTheFirstEmptyOne) {
  struct Case {
    const char* What;
    std::string Layout;
    std::uint16_t Count;
  };
  const Case Cases[] = {
      {"empty table", "", 0},
      {"one item", "A", 1},
      {"items behind an empty slot are not listed", "AB.D", 2},
      {"first slot empty", ".BCD", 0},
      {"all but the last slot", FullLayout().substr(0, Slots - 1), Slots - 1},
      {"every slot used", FullLayout(), Slots},
  };
  for (const Case& C : Cases) EXPECT_EQ(FirstEmptySlot(TableOf(C.Layout)), C.Count) << C.What;

  // A length byte beyond the capacity still marks the slot used.
  TItemTable Table = TableOf("AB");
  Table[2].Name.Length = 255;
  EXPECT_EQ(FirstEmptySlot(Table), 3);
}

TEST(StoreItem, SetsTheFieldsAndKeepsGapsAndTheCharsBehindTheName) {
  TItemTable Table = TableOf("ABC");
  const TRecord Before = RecordOf(Table[1]);
  StoreItem(Table, 1, 0x11, "Sword", 0x22, 0x3344, 0x55667788, 0x99);

  TRecord Expected = Before;
  Expected[AtClass] = 0x11;
  Expected[AtGrade] = 0x22;
  Expected[AtNameLength] = 5;
  std::memcpy(&Expected[AtNameChars], "Sword", 5);
  Expected[AtCry] = 0x44;
  Expected[AtCry + 1] = 0x33;
  Expected[AtPrice] = 0x88;
  Expected[AtPrice + 1] = 0x77;
  Expected[AtPrice + 2] = 0x66;
  Expected[AtPrice + 3] = 0x55;
  Expected[AtTrade] = 0x99;
  EXPECT_EQ(RecordOf(Table[1]), Expected);
  EXPECT_EQ(NameOf(Table[1]), "Sword");

  // A shorter name over a longer one leaves the longer one's tail in place.
  StoreItem(Table, 1, 0x11, "Axe", 0x22, 0x3344, 0x55667788, 0x99);
  Expected[AtNameLength] = 3;
  std::memcpy(&Expected[AtNameChars], "Axerd", 5);
  EXPECT_EQ(RecordOf(Table[1]), Expected);

  // Only the slot stored to changes.
  const TItemTable Untouched = TableOf("ABC");
  for (const std::size_t Slot : {0, 2, 3, 1000})
    EXPECT_EQ(RecordOf(Table[Slot]), RecordOf(Untouched[Slot])) << "slot " << Slot;
}

TEST(StoreItem, CutsTheNameToThirtyBytes) {
  TItemTable Table = TableOf("");
  const std::string Long = "abcdefghijklmnopqrstuvwxyz0123456789";  // 36 chars
  const TRecord Before = RecordOf(Table[0]);
  StoreItem(Table, 0, 1, Long.substr(0, 35), 2, 3, 4, 5);

  EXPECT_EQ(Table[0].Name.Length, NameRoom);
  EXPECT_EQ(NameOf(Table[0]), Long.substr(0, 30));
  // The cut name fills the chars exactly: the gap behind them is not written.
  EXPECT_EQ(RecordOf(Table[0])[AtGap1], Before[AtGap1]);
  EXPECT_EQ(RecordOf(Table[1]), RecordOf(TableOf("")[1]));
}

TEST(StoreItem, EmptyNameEmptiesTheSlotAndLeavesTheItemsBehindInMemory) {
  TItemTable Table = TableOf("ABCD");
  StoreItem(Table, 2, 7, "", 8, 9, 10, 11);
  EXPECT_EQ(Table[2].Name.Length, 0);
  EXPECT_EQ(FirstEmptySlot(Table), 2);
  EXPECT_EQ(ListedNames(Table), "A,B");
  EXPECT_EQ(RecordOf(Table[3]), RecordOf(TableOf("ABCD")[3]));

  // A name of no characters at all (no buffer behind it) is the same.
  StoreItem(Table, 1, 7, std::string_view{}, 8, 9, 10, 11);
  EXPECT_EQ(FirstEmptySlot(Table), 1);
}

TEST(StoreItem, SlotBeyondTheTableWritesNothing) {
  for (const std::uint16_t Slot : {1001, 1002, 65535}) {
    TItemTable Table = TableOf("AB");
    StoreItem(Table, Slot, 1, "Shield", 2, 3, 4, 5);
    EXPECT_TRUE(SameTable(Table, TableOf("AB"))) << "slot " << Slot;
  }
}

TEST(RemoveItem, MovesTheLastListedItemIntoTheGapOrChangesNothing) {
  constexpr int None = -1;
  struct Case {
    const char* What;
    std::string Layout;
    std::uint16_t Slot;
    int MovedFrom;  // the slot copied whole over Slot, or None
    int Emptied;    // the slot whose length byte becomes 0, or None
    const char* Listed;
  };
  const std::string Full = FullLayout();
  const Case Cases[] = {
      {"middle item", "ABCD", 1, 3, 3, "A,D,C"},
      {"first item", "ABCD", 0, 3, 3, "D,B,C"},
      {"last listed item is only emptied", "AB", 1, None, 1, "A"},
      {"the only item", "A", 0, None, 0, ""},
      {"items behind an empty slot stay", "AB.D", 0, 1, 1, "B"},
      {"full table, middle", Full, 5, 1000, 1000, nullptr},
      {"full table, first", Full, 0, 1000, 1000, nullptr},
      {"full table, last", Full, 1000, None, 1000, nullptr},
      {"empty table", "", 0, None, None, ""},
      {"slot just past the items", "AB", 2, None, None, "A,B"},
      {"slot far past the items", "AB", 7, None, None, "A,B"},
      {"used slot that is not listed", "AB.D", 3, None, None, "A,B"},
      {"slot beyond the full table", Full, 1001, None, None, nullptr},
      {"largest slot number", "AB", 65535, None, None, "A,B"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    const TItemTable Before = TableOf(C.Layout);
    TItemTable Expected = Before;
    if (C.MovedFrom != None) Expected[C.Slot] = Before[C.MovedFrom];
    if (C.Emptied != None) Expected[C.Emptied].Name.Length = 0;

    TItemTable Table = Before;
    RemoveItem(Table, C.Slot);
    EXPECT_TRUE(SameTable(Table, Expected));
    if (C.Listed != nullptr) {
      EXPECT_EQ(ListedNames(Table), C.Listed);
    }
  }
}

TEST(RemoveItem, FullTableLosesOneItemAndKeepsTheMovedBytesBehind) {
  const TItemTable Before = TableOf(FullLayout());
  TItemTable Table = Before;
  RemoveItem(Table, 5);

  EXPECT_EQ(FirstEmptySlot(Table), 1000);
  EXPECT_EQ(RecordOf(Table[5]), RecordOf(Before[1000]));
  TRecord Left = RecordOf(Before[1000]);
  Left[AtNameLength] = 0;
  EXPECT_EQ(RecordOf(Table[1000]), Left);

  // Removing again works on the shortened list: slot 999 moves now.
  RemoveItem(Table, 5);
  EXPECT_EQ(FirstEmptySlot(Table), 999);
  EXPECT_EQ(RecordOf(Table[5]), RecordOf(Before[999]));
}

}  // namespace
