// The table window's routes for many rows at once: Edit > Change Selected…, Copy and Paste.
// Kept apart from table_window.cpp, whose routes they share.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>

#include <algorithm>
#include <optional>
#include <set>

#include "table/bulk_change_dialog.h"
#include "table/item_proxy_model.h"
#include "table/item_table_model.h"
#include "table/item_table_view.h"
#include "table/problem_list.h"
#include "table/table_column.h"
#include "table/table_paste.h"
#include "table/table_window.h"

namespace {

// The cells chosen, their rows and columns in order, and whether they are whole rows.
struct TChosenCells {
  // Rows and Columns are proxy row and column numbers, each distinct and ascending because they
  // come from sets, so front() is the first and back() the last; Cells keeps the exact pairs
  // selected.
  std::vector<int> Rows, Columns;
  std::set<std::pair<int, int>> Cells;
  bool WholeRows = false;
};

// Gathers the rows, the columns and the cell pairs from the view's indexes, in any order they
// arrive, with duplicates falling away.
TChosenCells ChosenCells(const QModelIndexList& Indexes) {
  TChosenCells Chosen;
  std::set<int> Rows, Columns;
  for (const QModelIndex& Cell : Indexes) {
    Rows.insert(Cell.row());
    Columns.insert(Cell.column());
    Chosen.Cells.emplace(Cell.row(), Cell.column());
  }
  Chosen.Rows.assign(Rows.begin(), Rows.end());
  Chosen.Columns.assign(Columns.begin(), Columns.end());
  // Each row can hold at most ColumnCount distinct cells, so the sizes match only when every
  // chosen row is selected across all columns: rows 2 and 5 fully selected give 2 × ColumnCount
  // cells. An empty list also counts as whole rows, but the callers here return before passing
  // one.
  Chosen.WholeRows = Chosen.Cells.size() == Rows.size() * std::size_t(ColumnCount);
  return Chosen;
}

}  // namespace

// Adds Copy, Paste and Change Selected to the Edit menu and builds the dock that lists what a
// paste refused.
void TTableWindow::MakeManyRowsActions(QMenu* Edit) {
  Edit->addAction(MakeAction("CopyAction", tr("&Copy"),
                             QKeySequence::keyBindings(QKeySequence::Copy),
                             [this] { CopyCells(); }));
  Edit->addAction(MakeAction("PasteAction", tr("&Paste"),
                             QKeySequence::keyBindings(QKeySequence::Paste),
                             [this] { PasteCells(); }));
  Edit->addSeparator();
  Edit->addAction(MakeAction("ChangeSelectedAction", tr("C&hange Selected…"), {},
                             [this] { ChangeSelected(); }));
  // Below the table, as the lists of an import, a check and a comparison are.
  PasteRefusals_ = new TProblemList(tr("Values not pasted"), this);
  PasteRefusals_->List()->setObjectName(QStringLiteral("PasteRefusals"));
  PasteDock_ = new QDockWidget(tr("Paste"), this);
  PasteDock_->setObjectName(QStringLiteral("PasteDock"));
  PasteDock_->setWidget(PasteRefusals_);
  PasteDock_->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
  addDockWidget(Qt::BottomDockWidgetArea, PasteDock_);
  // Stays hidden until RefusePaste fills and shows it; a paste that goes through hides it again.
  PasteDock_->hide();
  connect(PasteRefusals_, &TProblemList::GoTo, this,
          [this](const TCellTarget& Target) { GoToCell(Target.Slot, Target.Column); });
  connect(PasteRefusals_, &TProblemList::NoTarget, this,
          [this] { Say(tr("That line names no cell of the table")); });
}

// Turns a slot into its row in the model, then into the proxy's row; the index is invalid when the
// model has no row for the slot or the filters leave it out, and both cases get the same message.
void TTableWindow::GoToCell(int Slot, int Column) {
  const int Row = Model_->RowOfSlot(std::uint16_t(Slot));
  const QModelIndex Cell =
      Row < 0 ? QModelIndex() : Proxy_->mapFromSource(Model_->index(Row, Column));
  if (!Cell.isValid()) {
    Say(tr("Slot %1 is not shown: the filters hide it").arg(Slot));
    return;
  }
  // ClearAndSelect makes the target the only selected cell, so a later Copy or Paste acts on it
  // alone.
  View_->selectionModel()->setCurrentIndex(Cell, QItemSelectionModel::ClearAndSelect);
  View_->scrollTo(Cell);
  View_->setFocus(Qt::OtherFocusReason);
}

void TTableWindow::ChangeSelected() {
  // An edit still open in a cell is committed first, so the dialog and the plan see its value; if
  // it cannot be committed, nothing happens.
  if (!View_->CommitOpenEditor()) return;
  const std::vector<std::uint16_t> Slots = SelectedSlots();
  if (Slots.empty()) {
    Say(tr("Select the items to change"));
    return;
  }
  const int Current = View_->currentIndex().isValid() ? View_->currentIndex().column() : NameColumn;
  // The dialog starts on the current column, or on the name column when there is no current cell
  // or the current one is the slot column.
  auto* Dialog = new TBulkChangeDialog(*Model_, Table_, Slots,
                                       Current == SlotColumn ? NameColumn : Current, this);
  connect(Dialog, &TBulkChangeDialog::Chosen, this, [this, Slots](const TBulkChange& Change) {
    // The table as it is now, which is what the dialog showed: it held the window.
    const TBulkOutcome Outcome = PlanBulkChange(Table_, Slots, Change);
    const QString Step = tr("Change %1 of %n item(s)", nullptr, int(Slots.size()))
                             .arg(Model_->headerData(Change.Column, Qt::Horizontal).toString());
    // All changes of the bulk edit go to the model as one named step, so a single Undo reverts
    // them together.
    Model_->Push(Step, Outcome.Changes);
    Say(tr("%1: changed %2, limited %3").arg(Step).arg(Outcome.Changed).arg(Outcome.Limited));
  });
  Dialog->open();
}

void TTableWindow::CopyCells() {
  QModelIndexList Cells = View_->selectionModel()->selectedIndexes();
  // With no selection, the current cell alone is copied.
  if (Cells.isEmpty() && View_->currentIndex().isValid()) Cells << View_->currentIndex();
  if (Cells.isEmpty()) {
    Say(tr("Nothing to copy: the table shows no rows"));
    return;
  }
  // The copy spans every chosen row and every chosen column, and cells in that span that were not
  // selected copy as empty: cells (1,0) and (3,2) give two lines of two cells, with (1,2) and
  // (3,0) blank.
  const TChosenCells Chosen = ChosenCells(Cells);
  const auto& [Rows, Columns, Selected, Whole] = Chosen;
  QList<QStringList> Text;
  std::vector<int> AllColumns(ColumnCount);
  for (int Column = 0; Column < ColumnCount; ++Column) AllColumns[std::size_t(Column)] = Column;
  // Whole rows are preceded by a header naming every column, which PasteCells later recognises and
  // hands to PasteRows.
  if (Whole) Text << RowsHeader(AllColumns);
  for (const int Row : Rows) {
    QStringList Line;
    for (const int Column : Columns)
      Line << (Selected.count({Row, Column}) ? Proxy_->index(Row, Column).data().toString()
                                             : QString());
    Text << Line;
  }
  QApplication::clipboard()->setText(TabSeparatedText(Text));
  Say(Whole ? tr("Copied %n row(s) with their header", nullptr, int(Rows.size()))
            : tr("Copied %n cell(s)", nullptr, int(Selected.size())));
}

// Shows why a paste was refused, having pushed nothing; a refusal with a negative slot becomes a
// line with no target, and choosing it reports that it names no cell.
void TTableWindow::RefusePaste(const std::vector<TPasteRefusal>& Refusals) {
  const QString Summary = tr("Nothing pasted: %n value(s) cannot be taken; the table is as it was",
                             nullptr, int(Refusals.size()));
  std::vector<TListedLine> Lines;
  for (const TPasteRefusal& Refusal : Refusals)
    Lines.push_back({Refusal.Text, Refusal.Slot < 0
                                       ? std::optional<TCellTarget>()
                                       : TCellTarget{std::uint16_t(Refusal.Slot), Refusal.Column}});
  PasteRefusals_->SetLines(Summary, Lines);
  PasteDock_->show();
  PasteDock_->raise();
  Say(Summary);
}

void TTableWindow::PasteCells() {
  if (!View_->CommitOpenEditor()) return;
  const QString Text = QApplication::clipboard()->text();
  if (Text.isEmpty()) {
    Say(tr("The clipboard holds no text to paste"));
    return;
  }
  // A problem in reading the clipboard text refuses the paste before any selection is looked at.
  const TPastedCells Pasted = ReadPastedCells(Text);
  if (!Pasted.Problem.isEmpty()) {
    RefusePaste({{-1, -1, Pasted.Problem}});
    return;
  }
  // Text whose first line is the rows header is pasted as whole records, wherever the selection
  // is.
  if (IsRowsHeader(Pasted.Rows.front(), *Model_)) {
    PasteRows(Text);
    return;
  }
  const QModelIndex Current = View_->currentIndex();
  QModelIndexList Cells = View_->selectionModel()->selectedIndexes();
  if (Cells.isEmpty() && Current.isValid()) Cells << Current;
  if (Cells.isEmpty()) {
    Say(tr("Nothing to paste into: the table shows no rows"));
    return;
  }
  const int High = int(Pasted.Rows.size());
  const int Wide = int(Pasted.Rows.front().size());
  // Every line must have as many cells as the first, otherwise the text cannot be laid as a
  // rectangle.
  for (int Line = 1; Line < High; ++Line)
    if (Pasted.Rows[Line].size() != Wide) {
      RefusePaste({{-1, -1,
                    tr("Line %1 has %2 cells, but the first line has %3")
                        .arg(Line + 1)
                        .arg(Pasted.Rows[Line].size())
                        .arg(Wide)}});
      return;
    }
  TChosenCells Chosen = ChosenCells(Cells);
  auto& [Rows, Columns, Selected, Whole] = Chosen;
  // Whole rows take the text from the current cell's column on, as one cell does from itself.
  const int From = Whole && Current.isValid() ? Current.column() : Columns.front();
  // Whole rows, or a single cell, take exactly as many columns as the text is wide, counted from
  // From.
  if (Whole || Selected.size() == 1) {
    Columns.clear();
    for (int Column = From; Column < From + Wide; ++Column) Columns.push_back(Column);
  }
  // A single cell, or a single whole row, grows down to as many rows as the text is high: a cell
  // at row 4, column 2 with text of 3 lines by 2 cells covers rows 4–6 and columns 2–3.
  if (Selected.size() == 1 || (Whole && Rows.size() == 1)) {
    const int Top = Rows.front();
    Rows.clear();
    for (int Row = Top; Row < Top + High; ++Row) Rows.push_back(Row);
  }
  // The last row and column are the largest, so checking them covers the whole area.
  if (Rows.back() >= Proxy_->rowCount() || Columns.back() >= ColumnCount) {
    RefusePaste({{-1, -1,
                  tr("The text is %1 rows by %2 columns of cells: from the cell chosen it "
                     "reaches past the table's last row or column")
                      .arg(High)
                      .arg(Wide)}});
    return;
  }
  // A larger selection must hold the text a whole number of times: 4 rows by 2 columns take text
  // of 2 lines by 1 cell, each value repeated through Down % High and Across % Wide.
  if (Rows.size() % std::size_t(High) != 0 || Columns.size() % std::size_t(Wide) != 0) {
    RefusePaste({{-1, -1,
                  tr("The text is %1 rows by %2 columns of cells, which does not fill the %3 "
                     "rows by %4 columns selected: select one cell to paste from, or as many "
                     "cells (or a multiple)")
                      .arg(High)
                      .arg(Wide)
                      .arg(Rows.size())
                      .arg(Columns.size())}});
    return;
  }
  // Spread is true only for several selected cells that are not whole rows; in a full rectangle
  // every cell is selected, so nothing is skipped.
  const bool Spread = Selected.size() > 1 && !Whole;
  std::vector<TPasteCell> Into;
  std::set<std::uint16_t> Touched;
  for (std::size_t Down = 0; Down < Rows.size(); ++Down)
    for (std::size_t Across = 0; Across < Columns.size(); ++Across) {
      const int Row = Rows[Down], Column = Columns[Across];
      // A selection of scattered cells takes values only where it lies.
      if (Spread && !Selected.count({Row, Column})) continue;
      // The proxy row is mapped back to the source row to find the slot, because sorting and
      // filters reorder the view.
      const std::uint16_t Slot = Model_->SlotAt(Proxy_->mapToSource(Proxy_->index(Row, 0)).row());
      Into.push_back({Slot, Column,
                      Pasted.Rows[int(Down % std::size_t(High))][int(Across % std::size_t(Wide))]});
      Touched.insert(Slot);
    }
  // In slot order, as a step holds them.
  std::stable_sort(Into.begin(), Into.end(),
                   [](const TPasteCell& A, const TPasteCell& B) { return A.Slot < B.Slot; });
  // A single refused value cancels the whole paste, so the table is left untouched.
  const TPastePlan Plan = PlanCellPaste(Table_, Into, *Model_);
  if (!Plan.Refusals.empty()) {
    RefusePaste(Plan.Refusals);
    return;
  }
  PasteDock_->hide();
  if (Plan.Changes.empty()) {
    Say(tr("Pasted: the cells held those values already"));
    return;
  }
  Model_->Push(tr("Paste %n value(s)", nullptr, Plan.Values), Plan.Changes);
  // Touched counts distinct slots, so several cells of one row count as one row.
  Say(tr("Pasted %n value(s) into %1 row(s)", nullptr, Plan.Values).arg(Touched.size()));
}

void TTableWindow::PasteRows(const QString& Text) {
  const TPastePlan Plan = PlanRowsPaste(Table_, Text, *Model_, tr("clipboard"));
  if (!Plan.Refusals.empty()) {
    RefusePaste(Plan.Refusals);
    return;
  }
  PasteDock_->hide();
  if (Plan.Changes.empty()) {
    Say(Plan.Values == 0 ? tr("No rows under the header to paste")
                         : tr("Pasted: the base holds those rows already"));
    return;
  }
  // Zeroed before the push, so the count read after it belongs to this paste only and not to an
  // earlier step.
  HiddenNewRows_ = 0;
  Model_->Push(tr("Paste %n row(s)", nullptr, Plan.Values), Plan.Changes);
  std::vector<std::uint16_t> Slots;
  for (const TRecordChange& Change : Plan.Changes) Slots.push_back(Change.Slot);
  SelectSlots(Slots);
  // Changes that are not additions are existing records that were changed.
  QString Told = tr("Pasted %n row(s): %1 changed, %2 added", nullptr, Plan.Values)
                     .arg(int(Plan.Changes.size()) - Plan.Added)
                     .arg(Plan.Added);
  if (HiddenNewRows_ > 0) Told += tr("; %n of them hidden by the filters", nullptr, HiddenNewRows_);
  Say(Told);
}
