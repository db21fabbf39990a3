// The table window's columns, in the order it shows them.
#pragma once

#include <QStringList>

enum TColumn : int {
  SlotColumn,
  NameColumn,
  ClassColumn,
  GradeColumn,
  CryColumn,
  PriceColumn,
  TradeColumn,
  ColumnCount
};

// The column's choice list (class, grade, sale status); nullptr for the other columns.
const QStringList* ListOfColumn(int Column);

// Whether the column holds a number that a filter compares as one (slot, Cry, price).
inline bool IsNumberColumn(int Column) {
  return Column == SlotColumn || Column == CryColumn || Column == PriceColumn;
}
