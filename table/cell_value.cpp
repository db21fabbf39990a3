/*
 * Reads a cell's text by column kind (name, list entry or whole number) into a TCellValue, and
 * writes such a value into one field of a record. MostOfColumn bounds the number reading, and
 * bulk_change uses it to clamp bulk changes.
 */
#include "table/cell_value.h"

#include <QCoreApplication>

#include <cstring>

#include "item_text/code_page.h"
#include "table/name_validator.h"
#include "table/table_column.h"
#include "table/whole_number_validator.h"

namespace {

std::uint8_t ListField(const TItem& Item, int Column) {
  // Any column other than class or grade reads as trade; only list columns reach here.
  return Column == ClassColumn ? Item.ItemClass : Column == GradeColumn ? Item.Grade : Item.Trade;
}

}  // namespace

std::uint32_t MostOfColumn(int Column) {
  switch (Column) {
    case CryColumn:
      return 65535;
    case PriceColumn:
      return 4294967295u;
    default:
      return 255;
  }
}

TCellReading ReadCellText(int Column, const QString& Text, const TItem& Current) {
  TCellReading Reading;
  if (Column == NameColumn) {
    Reading.Problem = NameProblem(Text);
    // EncodeNameExactly is dereferenced only after NameProblem has found nothing.
    if (Reading.Problem.isEmpty()) Reading.Value = TCellValue{*EncodeNameExactly(Text), 0};
    return Reading;
  }
  if (const QStringList* List = ListOfColumn(Column)) {
    qsizetype At = List->indexOf(Text);
    // An exact match comes first; otherwise the first entry that is equal when case is ignored.
    for (qsizetype Each = 0; At < 0 && Each < List->size(); ++Each)
      if ((*List)[Each].compare(Text, Qt::CaseInsensitive) == 0) At = Each;
    const std::uint8_t Held = ListField(Current, Column);
    // Example: with five entries and a record holding 7, shown as "7", the text "7" keeps 7, while
    // "8" is a problem.
    if (At < 0 && Held >= List->size() && Text == QString::number(Held)) At = Held;
    if (At >= 0)
      Reading.Value = TCellValue{{}, std::uint32_t(At)};
    else
      Reading.Problem =
          QCoreApplication::translate("TCellValue", "\"%1\" is not an entry of the list").arg(Text);
    return Reading;
  }
  const TWholeNumberValidator Number(MostOfColumn(Column));
  if (const auto Value = Number.ValueOf(Text))
    Reading.Value = TCellValue{{}, *Value};
  else
    Reading.Problem = Number.Problem(Text);
  return Reading;
}

void WriteCell(TItem& Record, int Column, const TCellValue& Value) {
  switch (Column) {
    case NameColumn:
      // Copies just the new bytes; the length byte alone marks where the name ends.
      std::memcpy(Record.Name.Chars.data(), Value.Name.data(), Value.Name.size());
      Record.Name.Length = static_cast<std::uint8_t>(Value.Name.size());
      break;
    case ClassColumn:
      Record.ItemClass = static_cast<std::uint8_t>(Value.Number);
      break;
    case GradeColumn:
      Record.Grade = static_cast<std::uint8_t>(Value.Number);
      break;
    case TradeColumn:
      Record.Trade = static_cast<std::uint8_t>(Value.Number);
      break;
    case CryColumn:
      Record.Cry = static_cast<std::uint16_t>(Value.Number);
      break;
    case PriceColumn:
      Record.Price = Value.Number;
      break;
    default:
      break;
  }
}
