// The row of filters above the table, one under each column's header: a line for slot, name,
// Cry and price with a menu of the operators beside it (a Russian keyboard layout has no < or
// >), and a checkable list of the entries for class, grade and sale status.
#pragma once

#include <QWidget>

#include <array>
#include <bitset>
#include <optional>

#include "table/table_column.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTableView;
class QToolButton;

class TFilterBar : public QWidget {
  Q_OBJECT

 public:
  // Follows the sections of the view's header as they are resized and scrolled.
  explicit TFilterBar(QTableView* View, QWidget* Parent = nullptr);

  // The column's filter widget takes the focus.
  void FocusFilter(int Column);
  // The line of a column of numbers or names, else nullptr.
  QLineEdit* TextFilter(int Column) const { return Lines_[std::size_t(Column)]; }
  // The button and the list of a list column, else nullptr.
  QToolButton* ListButton(int Column) const { return Buttons_[std::size_t(Column)]; }
  QListWidget* ListEntries(int Column) const { return Lists_[std::size_t(Column)]; }
  QToolButton* OperatorButton(int Column) const { return Operators_[std::size_t(Column)]; }
  QMenu* OperatorMenu(int Column) const { return OperatorMenus_[std::size_t(Column)]; }
  QMenu* ListMenu(int Column) const { return ListMenus_[std::size_t(Column)]; }
  // Shows why the column's text is not taken as a filter; empty text: it is taken.
  void SetProblem(int Column, const QString& Problem);

  QSize sizeHint() const override;

 signals:
  void TextFilterChanged(int Column, const QString& Text);
  // The positions let pass; nothing when every value passes.
  void ListFilterChanged(int Column, const std::optional<std::bitset<256>>& Allowed);
  // Enter, or Escape on an empty filter: back to the table.
  void Done();

 protected:
  bool eventFilter(QObject* Object, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void MakeTextFilter(int Column, const QString& Title);
  void MakeListFilter(int Column, const QString& Title, const QStringList& Entries);
  void ListChecked(int Column, QListWidgetItem* Item);
  void TellListFilter(int Column);
  void InsertOperator(int Column, const QString& Operator);
  void Place();

  QTableView* View_;
  std::array<QLineEdit*, ColumnCount> Lines_{};
  std::array<QToolButton*, ColumnCount> Operators_{};
  std::array<QMenu*, ColumnCount> OperatorMenus_{};
  std::array<QToolButton*, ColumnCount> Buttons_{};
  std::array<QMenu*, ColumnCount> ListMenus_{};
  std::array<QListWidget*, ColumnCount> Lists_{};
};
