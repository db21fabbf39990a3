/*
 * Turns cells to and from tab-separated clipboard text and plans pastes without changing the
 * table. A cell paste checks each text with ReadCellText and writes the accepted values into a
 * heap copy. A row paste renames the header into import field names and runs the whole text
 * through ImportCsv and PlanImport in update mode. Both return a TPastePlan whose changes are
 * filled only when nothing was refused, for the window to push as one undo step.
 */
#include "table/table_paste.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

#include <algorithm>
#include <bitset>
#include <memory>

#include "item_changes/import_plan.h"
#include "item_formats/csv_format.h"
#include "item_formats/csv_reader.h"
#include "table/cell_value.h"
#include "table/table_column.h"

namespace {

// Only gives tr the TTablePaste context.
class TTablePaste {
  Q_DECLARE_TR_FUNCTIONS(TTablePaste)
};

// The field each column holds, by the name export and import give it.
constexpr const char* FieldOfColumn[ColumnCount] = {"slot", "name",  "class", "grade",
                                                    "cry",  "price", "trade"};

// The column a header cell names, or -1.
int ColumnNamed(const QString& Cell, const QAbstractItemModel& Titles) {
  // The first column that matches, by its field name or by its shown title, compared without case,
  // wins.
  for (int Column = 0; Column < ColumnCount; ++Column)
    if (Cell.compare(QLatin1String(FieldOfColumn[Column]), Qt::CaseInsensitive) == 0 ||
        Cell.compare(Titles.headerData(Column, Qt::Horizontal).toString(), Qt::CaseInsensitive) ==
            0)
      return Column;
  return -1;
}

// Names a cell in messages, as "Slot 12, Price" when the column's title is Price.
QString CellPlace(std::uint16_t Slot, int Column, const QAbstractItemModel& Titles) {
  return TTablePaste::tr("Slot %1, %2")
      .arg(Slot)
      .arg(Titles.headerData(Column, Qt::Horizontal).toString());
}

}  // namespace

QString TabSeparatedText(const QList<QStringList>& Rows) {
  QString Text;
  for (const QStringList& Row : Rows) {
    for (qsizetype At = 0; At < Row.size(); ++At) {
      if (At > 0) Text += u'\t';
      const QString& Field = Row[At];
      // Only fields holding a tab, a quote or a line break are quoted: a"b becomes "a""b", and
      // plain fields go as they are.
      if (!Field.contains(u'\t') && !Field.contains(u'"') && !Field.contains(u'\n') &&
          !Field.contains(u'\r')) {
        Text += Field;
        continue;
      }
      Text += u'"';
      Text += QString(Field).replace(u'"', QStringLiteral("\"\""));
      Text += u'"';
    }
    Text += u'\n';
  }
  return Text;
}

QStringList RowsHeader(const std::vector<int>& Columns) {
  QStringList Header;
  for (const int Column : Columns) Header << QLatin1String(FieldOfColumn[Column]);
  return Header;
}

TPastedCells ReadPastedCells(const QString& Text) {
  TPastedCells Cells;
  const QByteArray Bytes = Text.toUtf8();
  TCsvReader Reader(Bytes, '\t');
  // Only the first syntax error is kept as the problem, but every record, faulty or not, still
  // becomes a row.
  for (TCsvRecord Record; Reader.Next(Record);) {
    if (!Record.Error.isEmpty() && Cells.Problem.isEmpty())
      Cells.Problem = TTablePaste::tr("Line %1: %2").arg(Record.Line).arg(Record.Error);
    QStringList Row;
    for (const QByteArray& Field : Record.Fields) Row << QString::fromUtf8(Field);
    Cells.Rows << Row;
  }
  return Cells;
}

bool IsRowsHeader(const QStringList& Row, const QAbstractItemModel& Titles) {
  // One cell is a value: an item may be named "Price", and rows need more columns than one.
  if (Row.size() < 2) return false;
  std::bitset<ColumnCount> Named;
  for (const QString& Cell : Row) {
    const int Column = ColumnNamed(Cell.trimmed(), Titles);
    // One unknown cell or a column named twice makes the row data.
    if (Column < 0 || Named[std::size_t(Column)]) return false;
    Named[std::size_t(Column)] = true;
  }
  return Named.any();
}

TPastePlan PlanCellPaste(const TItemTable& Table, const std::vector<TPasteCell>& Cells,
                         const QAbstractItemModel& Titles) {
  TPastePlan Plan;
  auto After = std::make_unique<TItemTable>(Table);
  for (const TPasteCell& Cell : Cells) {
    if (Cell.Column == SlotColumn) {
      // A slot cell is accepted only when it repeats its own slot, and then it counts as no value.
      if (Cell.Text != QString::number(Cell.Slot))
        Plan.Refusals.push_back(
            {Cell.Slot, Cell.Column,
             TTablePaste::tr(
                 "%1: a paste moves no item to another slot; paste rows with their header to "
                 "place them by slot")
                 .arg(CellPlace(Cell.Slot, Cell.Column, Titles))});
      continue;
    }
    // Read against the record as it was before the paste, not as this paste's earlier cells left
    // it.
    const TCellReading Reading = ReadCellText(Cell.Column, Cell.Text, Table[Cell.Slot]);
    if (!Reading.Value) {
      Plan.Refusals.push_back({Cell.Slot, Cell.Column,
                               TTablePaste::tr("%1: %2").arg(
                                   CellPlace(Cell.Slot, Cell.Column, Titles), Reading.Problem)});
      continue;
    }
    WriteCell((*After)[Cell.Slot], Cell.Column, *Reading.Value);
    ++Plan.Values;
  }
  // Values still counts the accepted cells when a single refusal keeps every change out.
  if (Plan.Refusals.empty()) Plan.Changes = ChangesBetween(Table, *After);
  return Plan;
}

TPastePlan PlanRowsPaste(const TItemTable& Table, const QString& Text,
                         const QAbstractItemModel& Titles, const QString& InputName) {
  TPastePlan Plan;
  // The header in the names the import reads; the rows as they came.
  const qsizetype End = Text.indexOf(u'\n');
  QStringList Header = Text.left(End < 0 ? Text.size() : End).split(u'\t');
  for (QString& Cell : Header) {
    // Trimmed and without \r, so a header from CRLF text still matches; unknown names stay as
    // typed, for the import to report.
    const int Column = ColumnNamed(Cell.trimmed().remove(u'\r'), Titles);
    if (Column >= 0) Cell = QLatin1String(FieldOfColumn[Column]);
  }
  // The rest of the text, from its first line break on, goes to the import unchanged; text without
  // a break is a header alone.
  const QByteArray Input = (Header.join(u'\t') + (End < 0 ? QString() : Text.mid(End))).toUtf8();
  TCsvOptions Reading;
  Reading.Encoding = TTextEncoding::Utf8;
  Reading.Separator = '\t';
  const std::unique_ptr<TImport> Import =
      std::make_unique<TImport>(ImportCsv(Input, InputName, Reading));
  for (const QString& Problem : Import->Errors.Shown()) Plan.Refusals.push_back({-1, -1, Problem});
  // Any import problem refuses the whole paste, with no slot or column attached.
  if (!Plan.Refusals.empty()) return Plan;

  std::bitset<SlotCount> Named;
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot) Named[Slot] = Import->Names(Slot);
  const auto Planned = std::make_unique<TImportPlan>(
      PlanImport(Table, Import->Table, Named, {TImportMode::Update, false}));
  // An update that would leave items behind an empty slot is refused whole.
  if (!Planned->Hidden.empty()) {
    Plan.Refusals.push_back(
        {-1, -1,
         TTablePaste::tr(
             "%1: slot %2 would be empty, and the Items Base window lists no item behind an "
             "empty slot: %n item(s) would be hidden (%3)",
             nullptr, int(Planned->Hidden.size()))
             .arg(InputName)
             .arg(Planned->FirstEmpty)
             .arg(SlotList(Planned->Hidden))});
    return Plan;
  }
  Plan.Values = int(Named.count());
  Plan.Changes = ChangesBetween(Table, Planned->Base);
  // A row counts as added when its slot held no used record before.
  for (const TRecordChange& Change : Plan.Changes) Plan.Added += !IsUsed(Change.Before);
  return Plan;
}
