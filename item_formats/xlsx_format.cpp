/*
 * Imports items from a workbook's first sheet. ImportXlsx gets the reader through XlsxLibrary and
 * reports its loading message when there is none. It takes the first kept row as the header, maps
 * its cells to fields with THeaderRow, and reads each later row through TItemFieldsReader before
 * claiming the row's slot and storing the item there. Each problem is placed at its cell as
 * "input: sheet!E7", and PlaceOf rebuilds that name from the number handed to ClaimSlot.
 */
#include "item_formats/xlsx_format.h"

#include <QCoreApplication>

#include <array>

#include "item_formats/csv_text.h"
#include "item_formats/header_row.h"
#include "item_formats/item_fields.h"
#include "item_formats/xlsx_library.h"

namespace {
struct TXlsxFormatTexts {
  Q_DECLARE_TR_FUNCTIONS(XlsxFormat)
};
}  // namespace

namespace {

// More than a sheet's columns: a cell as a number is its row times this, plus its column.
constexpr qint64 CellsARow = qint64{1} << 20;

QString FieldText(const TSheetCell& Cell, std::size_t Field) {
  // A number cell that WholeDigits refuses keeps its raw text, so the field reader reports it; a
  // text cell in a number field has its digit groups removed first.
  if (Cell.IsNumber) return WholeDigits(Cell.Value).value_or(Cell.Value);
  return ItemFields[Field].Kind == TFieldKind::Number ? WithoutDigitGroups(Cell.Value) : Cell.Value;
}

}  // namespace

TImport ImportXlsx(QByteArrayView Input, const QString& InputName, bool Renumber) {
  TImport Import;
  QString Unloaded;
  const TXlsxLibrary* Library = XlsxLibrary(Unloaded);
  const TSheetRead Read = Library ? Library->ReadFirstSheet(Input) : TSheetRead{{}, Unloaded};
  if (!Read.Sheet) {
    Import.Errors.Add(InputName + QStringLiteral(": ") + Read.Error);
    return Import;
  }
  const TSheet& Sheet = *Read.Sheet;
  // A slot's place is its cell, as a number.
  Import.PlaceOf = [InputName, SheetName = Sheet.Name](qint64 Source) {
    return QStringLiteral("%1: %2!%3")
        .arg(InputName, SheetName,
             CellName(static_cast<int>(Source % CellsARow), static_cast<int>(Source / CellsARow)));
  };
  const auto Place = [&](int Column, int Row) {
    return QStringLiteral("%1: %2!%3").arg(InputName, Sheet.Name, CellName(Column, Row));
  };
  const auto RowPlace = [&](int Row) {
    return QStringLiteral("%1: %2!%3").arg(InputName, Sheet.Name).arg(Row);
  };
  if (Sheet.Rows.isEmpty()) {
    Import.Errors.Add(TXlsxFormatTexts::tr("%1: the sheet %2 is empty: it has no header row")
                          .arg(InputName, Sheet.Name));
    return Import;
  }

  // The reader drops rows without cells, so the header is the first row holding anything, whatever
  // its number.
  const TSheetRow& Header = Sheet.Rows.front();
  THeaderRow HeaderRow;
  QStringList Found;
  for (const TSheetCell& Cell : Header.Cells) {
    Found << Cell.Value;
    HeaderRow.Cell(Cell.Column, Cell.Value.trimmed());
  }
  if (!HeaderRow.NamesAField()) {
    Import.Errors.Add(RowPlace(Header.Number) + QStringLiteral(": ") +
                      TXlsxFormatTexts::tr("the header names no known column; the first row is %1")
                          .arg(Quoted(Found.join(QStringLiteral(", ")))));
    return Import;
  }
  for (const THeaderRow::TRefusedCell& Refused : HeaderRow.Refused()) {
    const TSheetCell& Cell = Header.Cells[Refused.Cell];
    Import.Errors.Add(Place(Cell.Column, Header.Number) + QStringLiteral(": ") +
                      RefusedColumnProblem(Refused, Cell.Value));
  }
  for (const std::size_t Field : HeaderRow.Missing(Renumber))
    Import.Errors.Add(RowPlace(Header.Number) + QStringLiteral(": ") + MissingColumnProblem(Field));
  // Any header problem stops the import before a data row is read.
  if (!Import.Accepted()) return Import;
  // Column holds the sheet column of each field.
  const std::array<qsizetype, FieldCount>& Column = HeaderRow.Columns();

  int NextSlot = 0;
  for (qsizetype At = 1; At < Sheet.Rows.size(); ++At) {
    const TSheetRow& Row = Sheet.Rows[At];
    std::array<QString, FieldCount> Texts;
    // A cell in a column that names no field is ignored; a field without a column keeps empty
    // text.
    for (const TSheetCell& Cell : Row.Cells)
      for (std::size_t Field = 0; Field < Column.size(); ++Field)
        if (Column[Field] == Cell.Column) Texts[Field] = FieldText(Cell, Field);

    // Each field's problems are told at its cell; past the problems shown they are only counted.
    const bool Keep = !Import.Errors.Full();
    TItemFieldsReader Fields(Keep);
    QStringList Problems;
    int SlotCell = 0;
    for (std::size_t Field = 0; Field < FieldCount; ++Field) {
      // With Renumber, slots are given in row order from 0, over whatever the slot column says.
      if (Renumber && Field == SlotField) Texts[Field] = QString::number(NextSlot++);
      const qsizetype Before = Fields.Problems().size();
      (Fields.*ItemFields[Field].Read)(Texts[Field]);
      // A field without a column is reported at column A.
      const int Cell = Column[Field] >= 0 ? static_cast<int>(Column[Field]) : 0;
      if (Field == SlotField) SlotCell = Cell;
      for (qsizetype New = Before; New < Fields.Problems().size(); ++New)
        Problems << Place(Cell, Row.Number) + QStringLiteral(": ") + Fields.Problems()[New];
    }
    const qsizetype Before = Fields.Problems().size();
    // The slot's place is its row times CellsARow plus the slot cell, and ClaimSlot's own problems
    // are placed at that cell.
    Import.ClaimSlot(Fields, qint64{Row.Number} * CellsARow + SlotCell);
    for (qsizetype New = Before; New < Fields.Problems().size(); ++New)
      Problems << Place(SlotCell, Row.Number) + QStringLiteral(": ") + Fields.Problems()[New];
    if (Keep)
      for (const QString& Problem : Problems) Import.Errors.Add(Problem);
    else
      Import.Errors.Skip(Fields.ProblemCount());
    if (const auto Item = Fields.Item()) Import.Table[Item->Slot] = Item->Item;
  }
  // Unlisted items are warned of only when the import is accepted.
  if (Import.Accepted()) Import.WarnOfUnlistedItems();
  return Import;
}
