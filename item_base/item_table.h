// item_base/: the item record, the table and its operations, the items file with its errors,
// saves and locks, and any whole file replaced as a save replaces it. Standard library and
// POSIX only, no Qt; it includes no other folder. Names stay Windows-1251 bytes here.
//
// The item record and the table of 1001 item slots.
//
// A record is 44 bytes, copied to and from the items file as one block:
//   0 ItemClass (u8)   1 Grade (u8)   2 Name length (u8)   3..32 Name characters (30 bytes)
//  33 gap             34 Cry (u16 LE) 36 Price (u32 LE)    40 Trade (u8)   41..43 gap
// Bytes without meaning (gaps, name bytes behind the length) are kept as they are found.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

inline constexpr std::size_t SlotCount = 1001;
inline constexpr std::size_t NameCapacity = 30;
inline constexpr std::size_t RecordSize = 44;

// A length byte followed by room for exactly NameCapacity single-byte (Windows-1251) characters.
struct TName {
  std::uint8_t Length;
  std::array<std::uint8_t, NameCapacity> Chars;
};

struct TItem {
  std::uint8_t ItemClass;
  std::uint8_t Grade;
  TName Name;
  std::uint8_t Gap1;
  std::uint16_t Cry;
  std::uint32_t Price;
  std::uint8_t Trade;
  std::array<std::uint8_t, 3> Gap2;
};

static_assert(std::endian::native == std::endian::little,
              "records are copied to and from the file as they lie in memory");
static_assert(sizeof(TItem) == RecordSize);
// No hidden padding: copying a record copies every one of its 44 bytes.
static_assert(std::has_unique_object_representations_v<TItem>);
static_assert(offsetof(TItem, ItemClass) == 0);
static_assert(offsetof(TItem, Grade) == 1);
static_assert(offsetof(TItem, Name) == 2);
static_assert(offsetof(TItem, Name) + offsetof(TName, Chars) == 3);
static_assert(offsetof(TItem, Gap1) == 33);
static_assert(offsetof(TItem, Cry) == 34);
static_assert(offsetof(TItem, Price) == 36);
static_assert(offsetof(TItem, Trade) == 40);
static_assert(offsetof(TItem, Gap2) == 41);

using TItemTable = std::array<TItem, SlotCount>;
static_assert(sizeof(TItemTable) == SlotCount * RecordSize);

// The meaningful name bytes: at most NameCapacity of them, whatever the length byte says.
std::string_view NameOf(const TItem& Item);

inline bool IsUsed(const TItem& Item) { return Item.Name.Length != 0; }

// Whether two records hold the same 44 bytes, the meaningless ones included.
bool SameRecord(const TItem& A, const TItem& B);

// Empties every slot: name length, Price, Grade and Cry become 0; all other bytes stay.
void InitItems(TItemTable& Table);

// The item count: the number of the first empty slot, or SlotCount when every slot is used.
std::uint16_t FirstEmptySlot(const TItemTable& Table);

// Overwrites the fields of one slot; the name is cut to NameCapacity bytes and the bytes
// behind its new length stay. A slot number outside the table changes nothing.
void StoreItem(TItemTable& Table, std::uint16_t Slot, std::uint8_t ItemClass, std::string_view Name,
               std::uint8_t Grade, std::uint16_t Cry, std::uint32_t Price, std::uint8_t Trade);

// Moves the last listed item over the listed item in Slot and empties the last listed slot
// by its length byte. A slot that is not a listed item changes nothing.
void RemoveItem(TItemTable& Table, std::uint16_t Slot);
