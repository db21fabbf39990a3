// A value for one cell read from text as that cell's editor takes it, and written into a record
// as an edit in place writes it: for a paste and for changing many rows at once.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include "item_base/item_table.h"

struct TCellValue {
  std::string Name;          // the name column: its Windows-1251 bytes
  std::uint32_t Number = 0;  // a list position, a Cry, a price
};

struct TCellReading {
  std::optional<TCellValue> Value;
  // Why the text is not a value of the column; empty when it is one.
  QString Problem;
};

// Name: at most 30 characters, Windows-1251 only, no control characters. A list: one of its
// entries (exactly, else ignoring case), or the number of the value outside the list that
// Current holds, as the cell shows it. Cry and price: plain digits within their range.
TCellReading ReadCellText(int Column, const QString& Text, const TItem& Current);

// Writes only that field; a name's bytes behind its new length stay, as a store leaves them.
void WriteCell(TItem& Record, int Column, const TCellValue& Value);

// The most a number column holds: 65535 for Cry, 4294967295 for price, 255 for a list.
std::uint32_t MostOfColumn(int Column);
