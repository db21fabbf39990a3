/*
 * Reads the first sheet of a workbook into a TImport. The header row maps each known field name to
 * a sheet column. Every later row is then read cell by cell through TItemFieldsReader, with each
 * problem placed at its cell, such as Sheet!C5. With Renumber the slot column is not required, and
 * the rows get slots 0, 1, 2 and so on in sheet order.
 */
#include "tool/xlsx_format.h"

#include <array>

#include "tool/csv_text.h"
#include "tool/xlsx_reader.h"

namespace {

constexpr std::size_t SlotField = 0, NameField = 2;
// The fields whose text is a count, which a spreadsheet may show grouped by threes.
constexpr std::array<bool, 7> Counted{true, false, false, false, true, true, false};

using TFieldRead = void (TItemFieldsReader::*)(const QString&);
// These follow FieldNames too, so Texts[Field] goes to the matching setter.
constexpr std::array<TFieldRead, 7> FieldReads{
    &TItemFieldsReader::Slot,  &TItemFieldsReader::ItemClass, &TItemFieldsReader::Name,
    &TItemFieldsReader::Grade, &TItemFieldsReader::Cry,       &TItemFieldsReader::Price,
    &TItemFieldsReader::Trade};

QString FieldText(const TSheetCell& Cell, std::size_t Field) {
  // A number cell that is not whole keeps its text, so the message shows the value as the sheet
  // holds it.
  if (Cell.IsNumber) return WholeDigits(Cell.Value).value_or(Cell.Value);
  return Counted[Field] ? WithoutDigitGroups(Cell.Value) : Cell.Value;
}

}  // namespace

TImport ImportXlsx(QByteArrayView Input, const QString& InputName, bool Renumber) {
  TImport Import;
  const TSheetRead Read = ReadFirstSheet(Input);
  if (!Read.Sheet) {
    Import.Errors << InputName + QStringLiteral(": ") + Read.Error;
    return Import;
  }
  const TSheet& Sheet = *Read.Sheet;
  const auto Place = [&](int Column, int Row) {
    return QStringLiteral("%1: %2!%3").arg(InputName, Sheet.Name, CellName(Column, Row));
  };
  if (Sheet.Rows.isEmpty()) {
    Import.Errors << QStringLiteral("%1: the sheet %2 is empty: it has no header row")
                         .arg(InputName, Sheet.Name);
    return Import;
  }

  // Column holds the sheet column of each field.
  const TSheetRow& Header = Sheet.Rows.front();
  std::array<int, 7> Column;
  Column.fill(-1);
  QStringList Found;
  bool AnyKnown = false;
  QStringList HeaderErrors;
  for (const TSheetCell& Cell : Header.Cells) {
    Found << Cell.Value;
    // Header names are trimmed and lowered first, so "Price " matches "price".
    const qsizetype Field = FieldNames.indexOf(Cell.Value.trimmed().toLower());
    if (Field < 0) {
      HeaderErrors << Place(Cell.Column, Header.Number) +
                          QStringLiteral(": unknown column %1").arg(Quoted(Cell.Value));
      continue;
    }
    AnyKnown = true;
    if (Column[Field] >= 0)
      HeaderErrors << Place(Cell.Column, Header.Number) +
                          QStringLiteral(": column %1 is repeated").arg(Quoted(Cell.Value));
    else
      Column[Field] = Cell.Column;
  }
  // One message replaces a message per cell when the first row is plainly not a header.
  if (!AnyKnown) {
    Import.Errors << QStringLiteral(
                         "%1: %2!%3: the header names no known column; the first row "
                         "is %4")
                         .arg(InputName, Sheet.Name)
                         .arg(Header.Number)
                         .arg(Quoted(Found.join(QStringLiteral(", "))));
    return Import;
  }
  // Every field needs a column, except the slot when Renumber makes the slots.
  for (std::size_t Field = 0; Field < Column.size(); ++Field)
    if (Column[Field] < 0 && !(Renumber && Field == SlotField))
      HeaderErrors << QStringLiteral("%1: %2!%3: column \"%4\" is missing")
                          .arg(InputName, Sheet.Name)
                          .arg(Header.Number)
                          .arg(FieldNames[Field]);
  Import.Errors << HeaderErrors;
  if (!Import.Accepted()) return Import;

  // Zero can mean "not named" only while row numbers start above zero.
  std::array<int, SlotCount> RowOfSlot{};  // 0: not named yet
  int NextSlot = 0;
  for (qsizetype At = 1; At < Sheet.Rows.size(); ++At) {
    const TSheetRow& Row = Sheet.Rows[At];
    std::array<QString, 7> Texts;
    for (const TSheetCell& Cell : Row.Cells)
      for (std::size_t Field = 0; Field < Column.size(); ++Field)
        if (Column[Field] == Cell.Column) Texts[Field] = FieldText(Cell, Field);
    // Every data row takes the next slot, even a row that is refused. Rows past SlotCount - 1 fail
    // the slot range check.
    if (Renumber) Texts[SlotField] = QString::number(NextSlot++);

    // Each field's problems are told at its cell.
    TItemFieldsReader Fields;
    QStringList Problems;
    for (std::size_t Field = 0; Field < Texts.size(); ++Field) {
      // Only the messages this field added are placed at its cell.
      const qsizetype Before = Fields.Problems().size();
      (Fields.*FieldReads[Field])(Texts[Field]);
      // The slot has no column when Renumber is set, so column 0 is used.
      const int Cell = Column[Field] >= 0 ? Column[Field] : 0;
      for (qsizetype New = Before; New < Fields.Problems().size(); ++New)
        Problems << Place(Cell, Row.Number) + QStringLiteral(": ") + Fields.Problems()[New];
    }
    if (Fields.SlotNumber) {
      int& First = RowOfSlot[*Fields.SlotNumber];
      if (First != 0)
        Problems << Place(Column[SlotField], Row.Number) +
                        QStringLiteral(": slot %1 is repeated (first on row %2)")
                            .arg(*Fields.SlotNumber)
                            .arg(First);
      else
        First = Row.Number;
    }
    Import.Errors << Problems;
    // A row with any problem is not stored, but later rows are still checked.
    if (!Problems.isEmpty()) continue;
    StoreRead(Import.Table, Fields);
    // Sources keeps the row number, which the warning below turns back into a place.
    Import.Sources[*Fields.SlotNumber] = Row.Number;
  }
  // Warnings are placed at column 0 of the item's row.
  if (Import.Accepted()) WarnOfUnlistedItems(Import, [&](int Row) { return Place(0, Row); });
  return Import;
}
