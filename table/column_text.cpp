#include "table/column_text.h"

#include "item_text/code_page.h"
#include "table/table_column.h"

QString ColumnText(const TItem& Item, int Column) {
  const auto Entry = [Column](std::uint8_t Position) {
    const QStringList& List = *ListOfColumn(Column);
    // A value outside its list is shown as its number, never as an empty cell.
    return Position < List.size() ? List[Position] : QString::number(Position);
  };
  switch (Column) {
    case NameColumn:
      return DecodeName(NameOf(Item));
    case ClassColumn:
      return Entry(Item.ItemClass);
    case GradeColumn:
      return Entry(Item.Grade);
    case CryColumn:
      return QString::number(Item.Cry);
    case PriceColumn:
      return QString::number(Item.Price);
    case TradeColumn:
      return Entry(Item.Trade);
  }
  return {};
}
