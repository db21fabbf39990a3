// What differs between two tables of items, slot by slot, and the lines that tell it:
//
//   slot 3: price 45000 -> 47500
//   slot 4: added class Bow, name "Лук", grade D-Grade, cry 10, price 400, trade Продается
//   slot 5: removed class Sword, name "Меч", ...
//   slot 7: unused bytes differ
//
// "Unused bytes" are those no field shows: the gaps, the name bytes behind its length, a length
// above 30, and every byte of an empty slot.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "item_base/item_table.h"

struct TFieldChange {
  // The field's position in ItemFields.
  std::size_t Field;
  // The values as the formats write them (UTF-8).
  QByteArray Old, New;
};

struct TSlotChange {
  enum TKind { Added, Removed, Changed } Kind;
  std::uint16_t Slot;
  // Changed: the fields that differ. Added and Removed: every field of the item that is there.
  std::vector<TFieldChange> Fields;
  // Changed only (an empty slot on both sides included).
  bool UnusedBytesDiffer = false;
};

// The change of one slot, or nothing when its 44 bytes are the same.
std::optional<TSlotChange> SlotChange(std::uint16_t Slot, const TItem& Old, const TItem& New);

// The changes from Old to New, in slot order; none when every byte is the same.
std::vector<TSlotChange> BaseDiff(const TItemTable& Old, const TItemTable& New);

// The lines of a change as the diff command prints them, without line ends.
QStringList ChangeLines(const TSlotChange& Change);

// A field's value as a message shows it: a name quoted, any other value as it is written.
QString ShownValue(std::size_t Field, const QByteArray& Utf8);
