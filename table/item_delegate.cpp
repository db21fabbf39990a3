/*
 * Gives each table cell an editor: a combo box for a column with a list of entries, else a
 * frameless line. The line's validator, for names or for whole numbers, refuses bad input and
 * reports it through Refused. The delegate remembers the one open editor and its cell, so Problem
 * and LeavesNewItemUnnamed can judge the text before it is stored. Its event filter takes Enter
 * and Tab itself: it checks the text, commits at once and then closes the editor. TakesLineKeys
 * keeps Ctrl+D and Ctrl+Y for the line, both here and in the filter bar.
 */
#include "table/item_delegate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "table/item_table_model.h"
#include "table/name_validator.h"
#include "table/table_column.h"
#include "table/whole_number_validator.h"

namespace {

QString ColumnTitle(const QModelIndex& Index) {
  return Index.model()->headerData(Index.column(), Qt::Horizontal).toString();
}

}  // namespace

// Accepting the ShortcutOverride makes Qt deliver the key to the line as a KeyPress instead of
// firing the window's shortcut; that press then deletes the next character or redoes, and is
// eaten. Any other key is left alone.
bool TakesLineKeys(QLineEdit* Line, QEvent* Event) {
  if (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress) return false;
  auto* Key = static_cast<QKeyEvent*>(Event);
  const bool DeleteNext = Key->key() == Qt::Key_D && Key->modifiers() == Qt::ControlModifier;
  const bool Redo = Key->key() == Qt::Key_Y && Key->modifiers() == Qt::ControlModifier;
  if (!DeleteNext && !Redo) return false;
  if (Event->type() == QEvent::ShortcutOverride) {
    Key->accept();  // the line's own, not the window's Clone or Redo
    return false;
  }
  if (DeleteNext)
    Line->del();
  else
    Line->redo();
  return true;
}

QWidget* TItemDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem&,
                                     const QModelIndex& Index) const {
  const int Column = Index.column();
  const QString Title = ColumnTitle(Index);
  QWidget* Editor = nullptr;
  if (const QStringList* List = ListOfColumn(Column)) {
    auto* Choice = new QComboBox(Parent);
    Choice->addItems(*List);
    Editor = Choice;
  } else {
    auto* Line = new QLineEdit(Parent);
    Line->setFrame(false);
    if (Column == NameColumn) {
      auto* Validator = new TNameValidator(Line);
      Line->setValidator(Validator);
      connect(Line, &QLineEdit::inputRejected, this, [this, Validator, Title] {
        emit Refused(tr("%1: %2").arg(Title, Validator->LastProblem()));
      });
    } else {
      auto* Validator = new TWholeNumberValidator(
          Column == CryColumn ? std::uint32_t{65535} : std::uint32_t{4294967295u}, Line);
      Line->setValidator(Validator);
      connect(Line, &QLineEdit::inputRejected, this, [this, Validator, Title] {
        emit Refused(tr("%1: %2").arg(Title, Validator->LastProblem()));
      });
    }
    Editor = Line;
  }
  Editor->setAccessibleName(Title);
  Editor->setAccessibleDescription(tr("Editor of the cell; Enter or Tab takes it, Escape cancels"));
  // Remembered for Problem and LeavesNewItemUnnamed; destroyEditor forgets them again.
  Editor_ = Editor;
  Edited_ = Index;
  return Editor;
}

void TItemDelegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const {
  const QVariant Value = Index.data(Qt::EditRole);
  if (auto* Choice = qobject_cast<QComboBox*>(Editor)) {
    const int Position = Value.toInt();
    const qsizetype Entries = ListOfColumn(Index.column())->size();
    // A value outside the list is offered as its number, so that leaving the editor keeps it.
    while (Choice->count() > Entries) Choice->removeItem(Choice->count() - 1);
    if (Position >= Entries) Choice->addItem(QString::number(Position), Position);
    Choice->setCurrentIndex(Position < Entries ? Position : Choice->count() - 1);
    return;
  }
  if (auto* Line = qobject_cast<QLineEdit*>(Editor)) Line->setText(Value.toString());
}

void TItemDelegate::setModelData(QWidget* Editor, QAbstractItemModel* Model,
                                 const QModelIndex& Index) const {
  if (auto* Choice = qobject_cast<QComboBox*>(Editor)) {
    const QVariant Extra = Choice->currentData();
    // Only the extra item carries data, so a value beyond the list is stored back unchanged; a
    // listed entry is stored as its index.
    Model->setData(Index, Extra.isValid() ? Extra.toInt() : Choice->currentIndex());
    return;
  }
  auto* Line = qobject_cast<QLineEdit*>(Editor);
  if (!Line) return;
  // An empty name on the row being added is handed on as an empty string instead of being checked
  // as a name.
  if (LeavesNewItemUnnamed(Editor)) {
    Model->setData(Index, QString());  // adds nothing
    return;
  }
  if (!Problem(Editor).isEmpty()) return;  // never stored; the editor says why
  if (Index.column() == NameColumn)
    Model->setData(Index, Line->text());
  else
    Model->setData(Index, Line->text().toULongLong());
}

void TItemDelegate::updateEditorGeometry(QWidget* Editor, const QStyleOptionViewItem& Option,
                                         const QModelIndex&) const {
  Editor->setGeometry(Option.rect);
}

void TItemDelegate::destroyEditor(QWidget* Editor, const QModelIndex& Index) const {
  // Closed now, though Qt deletes it only later: it is no longer the open editor.
  if (Editor == Editor_) {
    Editor_ = nullptr;
    Edited_ = QPersistentModelIndex();
  }
  QStyledItemDelegate::destroyEditor(Editor, Index);
}

QString TItemDelegate::Problem(QWidget* Editor) const {
  auto* Line = qobject_cast<QLineEdit*>(Editor);
  // With no open edit there is no problem: text is judged only in the editor this delegate has
  // open.
  if (!Line || !Edited_.isValid()) return {};
  QString Why;
  if (qobject_cast<const TNameValidator*>(Line->validator()))
    Why = NameProblem(Line->text());
  else if (const auto* Number = qobject_cast<const TWholeNumberValidator*>(Line->validator()))
    Why = Number->Problem(Line->text());
  return Why.isEmpty() ? Why : tr("%1: %2").arg(ColumnTitle(Edited_), Why);
}

bool TItemDelegate::LeavesNewItemUnnamed(QWidget* Editor) const {
  auto* Line = qobject_cast<QLineEdit*>(Editor);
  // True only for the open line on the row being added, while it is still empty.
  return Line && Editor == Editor_ && Edited_.isValid() &&
         Edited_.data(TItemTableModel::AddingRole).toBool() && Line->text().isEmpty();
}

bool TItemDelegate::eventFilter(QObject* Object, QEvent* Event) {
  auto* Line = qobject_cast<QLineEdit*>(Object);
  if (Line && TakesLineKeys(Line, Event)) return true;
  if (Line && Event->type() == QEvent::KeyPress) {
    const auto* Key = static_cast<QKeyEvent*>(Event);
    const bool Enter = Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
    const bool Tab = Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab;
    // Only no modifier, or Shift alone, passes this test: masking with Shift leaves the modifiers
    // unchanged only then.
    if ((Enter || Tab) && Key->modifiers() == (Key->modifiers() & Qt::ShiftModifier)) {
      if (LeavesNewItemUnnamed(Line)) {
        // The row being added, left with no name, is closed with its edit reverted rather than
        // refused.
        emit closeEditor(Line, RevertModelCache);
        return true;
      }
      if (const QString Why = Problem(Line); !Why.isEmpty()) {
        emit Refused(Why);
        return true;
      }
      // Taken at once, not after the event loop's next turn as Qt takes a line's Enter.
      emit commitData(Line);
      const bool Back = Key->key() == Qt::Key_Backtab || Key->modifiers() != Qt::NoModifier;
      // Enter and Shift+Enter submit; Tab goes to the next cell, and Shift+Tab or Backtab to the
      // previous one.
      emit closeEditor(Line, Enter ? SubmitModelCache : Back ? EditPreviousItem : EditNextItem);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(Object, Event);
}
