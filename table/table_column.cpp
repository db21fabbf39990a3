/*
 * Maps the three list columns to their shared choice lists; any other number, in range or not,
 * gets nullptr.
 */
#include "table/table_column.h"

#include "item_text/item_lists.h"

const QStringList* ListOfColumn(int Column) {
  switch (Column) {
    case ClassColumn:
      return &ClassList;
    case GradeColumn:
      return &GradeList;
    case TradeColumn:
      return &TradeList;
    default:
      return nullptr;
  }
}
