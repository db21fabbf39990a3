#include "item_formats/xlsx_format.h"

#include <array>

#include "item_formats/csv_text.h"
#include "item_formats/item_fields.h"
#include "item_formats/xlsx_library.h"

namespace {

bool IsSlot(std::size_t Field) { return ItemFields[Field].Read == &TItemFieldsReader::Slot; }

QString FieldText(const TSheetCell& Cell, std::size_t Field) {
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
  const auto Place = [&](int Column, int Row) {
    return QStringLiteral("%1: %2!%3").arg(InputName, Sheet.Name, CellName(Column, Row));
  };
  const auto RowPlace = [&](int Row) {
    return QStringLiteral("%1: %2!%3").arg(InputName, Sheet.Name).arg(Row);
  };
  if (Sheet.Rows.isEmpty()) {
    Import.Errors.Add(QStringLiteral("%1: the sheet %2 is empty: it has no header row")
                          .arg(InputName, Sheet.Name));
    return Import;
  }

  // Column holds the sheet column of each field.
  const TSheetRow& Header = Sheet.Rows.front();
  std::array<int, FieldCount> Column;
  Column.fill(-1);
  QStringList Found, HeaderProblems;
  bool AnyKnown = false;
  for (const TSheetCell& Cell : Header.Cells) {
    Found << Cell.Value;
    const auto Field = FieldNamed(Cell.Value.trimmed());
    AnyKnown = AnyKnown || Field;
    if (!Field)
      HeaderProblems << Place(Cell.Column, Header.Number) +
                            QStringLiteral(": unknown column %1").arg(Quoted(Cell.Value));
    else if (Column[*Field] >= 0)
      HeaderProblems << Place(Cell.Column, Header.Number) +
                            QStringLiteral(": column %1 is repeated").arg(Quoted(Cell.Value));
    else
      Column[*Field] = Cell.Column;
  }
  if (!AnyKnown) {
    Import.Errors.Add(RowPlace(Header.Number) +
                      QStringLiteral(": the header names no known column; the first row is %1")
                          .arg(Quoted(Found.join(QStringLiteral(", ")))));
    return Import;
  }
  for (std::size_t Field = 0; Field < Column.size(); ++Field)
    if (Column[Field] < 0 && !(Renumber && IsSlot(Field)))
      HeaderProblems << RowPlace(Header.Number) +
                            QStringLiteral(": column \"%1\" is missing")
                                .arg(QLatin1StringView(ItemFields[Field].Name));
  for (const QString& Problem : HeaderProblems) Import.Errors.Add(Problem);
  if (!Import.Accepted()) return Import;

  int NextSlot = 0;
  for (qsizetype At = 1; At < Sheet.Rows.size(); ++At) {
    const TSheetRow& Row = Sheet.Rows[At];
    std::array<QString, FieldCount> Texts;
    for (const TSheetCell& Cell : Row.Cells)
      for (std::size_t Field = 0; Field < Column.size(); ++Field)
        if (Column[Field] == Cell.Column) Texts[Field] = FieldText(Cell, Field);

    // Each field's problems are told at its cell; past the problems shown they are only counted.
    const bool Keep = !Import.Errors.Full();
    TItemFieldsReader Fields(Keep);
    QStringList Problems;
    int SlotCell = 0;
    for (std::size_t Field = 0; Field < FieldCount; ++Field) {
      if (Renumber && IsSlot(Field)) Texts[Field] = QString::number(NextSlot++);
      const qsizetype Before = Fields.Problems().size();
      (Fields.*ItemFields[Field].Read)(Texts[Field]);
      const int Cell = Column[Field] >= 0 ? Column[Field] : 0;
      if (IsSlot(Field)) SlotCell = Cell;
      for (qsizetype New = Before; New < Fields.Problems().size(); ++New)
        Problems << Place(Cell, Row.Number) + QStringLiteral(": ") + Fields.Problems()[New];
    }
    const qsizetype Before = Fields.Problems().size();
    Import.ClaimSlot(Fields, [&] { return Place(SlotCell, Row.Number); });
    for (qsizetype New = Before; New < Fields.Problems().size(); ++New)
      Problems << Place(SlotCell, Row.Number) + QStringLiteral(": ") + Fields.Problems()[New];
    if (Keep)
      for (const QString& Problem : Problems) Import.Errors.Add(Problem);
    else
      Import.Errors.Skip(Fields.ProblemCount());
    if (const auto Item = Fields.Item()) Import.Table[Item->Slot] = Item->Item;
  }
  if (Import.Accepted()) Import.WarnOfUnlistedItems();
  return Import;
}
