#include "table/item_table_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>

#include "table/item_delegate.h"
#include "table/table_column.h"

TItemTableView::TItemTableView(QWidget* Parent)
    : QTableView(Parent), Delegate_(new TItemDelegate(this)) {
  setItemDelegate(Delegate_);
  connect(Delegate_, &TItemDelegate::Refused, this, &TItemTableView::Refused);
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
  // Cells, as a spreadsheet selects them, for copy and paste; the slot column selects rows.
  setSelectionBehavior(SelectItems);
  setSelectionMode(ExtendedSelection);
  setTabKeyNavigation(true);
  setWordWrap(false);
  verticalHeader()->hide();
  // Rows as high as their text needs, all alike: nothing to measure row by row.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setSortIndicatorShown(true);
  horizontalHeader()->setHighlightSections(false);
  // A header click sorts, and selects no column: a column's cells are no items to act on.
  disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, nullptr);
  disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);
}

void TItemTableView::setSelection(const QRect& Rect, QItemSelectionModel::SelectionFlags Command) {
  // The slot column stands for its rows, as a row header would.
  if (indexAt(Rect.topLeft()).column() == SlotColumn ||
      indexAt(Rect.bottomRight()).column() == SlotColumn)
    Command |= QItemSelectionModel::Rows;
  QTableView::setSelection(Rect, Command);
}

void TItemTableView::commitData(QWidget* Editor) {
  if (Delegate_->LeavesNewItemUnnamed(Editor) || Delegate_->Problem(Editor).isEmpty())
    QTableView::commitData(Editor);
}

void TItemTableView::closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) {
  const QString Why = Delegate_->Problem(Editor);
  if (Hint != QAbstractItemDelegate::RevertModelCache && !Delegate_->LeavesNewItemUnnamed(Editor) &&
      !Why.isEmpty()) {
    emit Refused(Why);
    ReturnToEditor(Editor);
    return;
  }
  QTableView::closeEditor(Editor, Hint);
  emit EditorClosed();
  KeepCurrentCell();
}

void TItemTableView::ReturnToEditor(QWidget* Editor) {
  const QPersistentModelIndex Edited = Delegate_->EditedIndex();
  QTimer::singleShot(0, this, [this, Editor = QPointer<QWidget>(Editor), Edited] {
    // Not while a menu or another window has the keyboard: the user comes back to it.
    if (!Editor || QApplication::activePopupWidget() || !isActiveWindow()) return;
    if (Edited.isValid() && currentIndex() != Edited)
      selectionModel()->setCurrentIndex(
          Edited, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Editor->setFocus(Qt::OtherFocusReason);
  });
}

bool TItemTableView::CommitOpenEditor() {
  QWidget* Editor = Delegate_->OpenEditor();
  if (!Editor) return true;
  if (Delegate_->LeavesNewItemUnnamed(Editor)) {
    QTableView::closeEditor(Editor, QAbstractItemDelegate::RevertModelCache);
    emit EditorClosed();
    KeepCurrentCell();
    return true;
  }
  if (const QString Why = Delegate_->Problem(Editor); !Why.isEmpty()) {
    emit Refused(Why);
    Editor->setFocus(Qt::OtherFocusReason);
    return false;
  }
  QTableView::commitData(Editor);
  QTableView::closeEditor(Editor, QAbstractItemDelegate::NoHint);
  emit EditorClosed();
  KeepCurrentCell();
  return true;
}

void TItemTableView::KeepCurrentCell() {
  if (!model() || model()->rowCount() == 0 || currentIndex().isValid()) return;
  selectionModel()->setCurrentIndex(
      model()->index(0, NameColumn),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
