// The table window's cell editors: a line for the name, Cry and price, each with its
// validator, and a drop-down list for class, grade and sale status. What an editor refuses is
// said through Refused, never dropped silently.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;

// Gives a line the keys a line editor keeps on every platform, as X11's bindings give them:
// Ctrl+D deletes the next character and Ctrl+Y redoes, where the window would clone and redo.
// True when it handled the event.
bool TakesLineKeys(QLineEdit* Line, QEvent* Event);

class TItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TItemDelegate(QObject* Parent = nullptr) : QStyledItemDelegate(Parent) {}

  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                        const QModelIndex& Index) const override;
  void setEditorData(QWidget* Editor, const QModelIndex& Index) const override;
  void setModelData(QWidget* Editor, QAbstractItemModel* Model,
                    const QModelIndex& Index) const override;
  void updateEditorGeometry(QWidget* Editor, const QStyleOptionViewItem& Option,
                            const QModelIndex& Index) const override;
  void destroyEditor(QWidget* Editor, const QModelIndex& Index) const override;

  // The editor open now, and the cell it edits.
  QWidget* OpenEditor() const { return Editor_; }
  QModelIndex EditedIndex() const { return Edited_; }
  // Why the editor's input cannot be stored ("Cry: ..."); empty when it can.
  QString Problem(QWidget* Editor) const;
  // The new item's name editor left empty: closing it adds nothing.
  bool LeavesNewItemUnnamed(QWidget* Editor) const;

 signals:
  // Input not taken, and why.
  void Refused(const QString& Why) const;

 protected:
  bool eventFilter(QObject* Object, QEvent* Event) override;

 private:
  mutable QPointer<QWidget> Editor_;
  mutable QPersistentModelIndex Edited_;
};
