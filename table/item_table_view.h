// The table of the table window: a QTableView that keeps an editor open while its input
// cannot be stored (Qt would drop it when the focus leaves), and keeps a current cell
// whenever there are rows (Qt 6.4's accessible table fails without one).
#pragma once

#include <QTableView>

class TItemDelegate;

class TItemTableView : public QTableView {
  Q_OBJECT

 public:
  explicit TItemTableView(QWidget* Parent = nullptr);
  TItemDelegate* Delegate() const { return Delegate_; }

  // Takes what the open editor holds and closes it. False, with Refused said and the editor
  // left open, when its input cannot be stored.
  bool CommitOpenEditor();
  // A current cell in a shown row, the first row's when there is none.
  void KeepCurrentCell();

 signals:
  void Refused(const QString& Why);
  // An editor closed, its input taken or not.
  void EditorClosed();

 protected:
  void setSelection(const QRect& Rect, QItemSelectionModel::SelectionFlags Command) override;

 protected slots:
  void commitData(QWidget* Editor) override;
  void closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) override;

 private:
  // Returns to the editor that kept its input, once the event that left it is over.
  void ReturnToEditor(QWidget* Editor);

  TItemDelegate* Delegate_;
};
