// Edit > Change Selected…: one column of the selected items set to one value, or Cry or price
// changed by a percentage or an amount. It says, as the user types, how many values would
// change and how many the column's range would limit. Opened with open(), never exec(): the
// window and its tests go on while it is up, and its answer comes through Chosen.
#pragma once

#include <QDialog>

#include <vector>

#include "item_base/item_table.h"
#include "table/bulk_change.h"

class QAbstractItemModel;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class TBulkChangeDialog : public QDialog {
  Q_OBJECT

 public:
  // Titles names the columns as the table does; Slots in slot order; Column the one offered
  // first. Table outlives the dialog.
  TBulkChangeDialog(const QAbstractItemModel& Titles, const TItemTable& Table,
                    std::vector<std::uint16_t> Slots, int Column, QWidget* Parent = nullptr);

  const std::vector<std::uint16_t>& Slots() const { return Slots_; }

 signals:
  // The change asked for and what it does, when the user takes it.
  void Chosen(const TBulkChange& Change, const TBulkOutcome& Outcome);

 private:
  void ColumnChosen();
  void Update();
  // The change the boxes spell, or why they spell none.
  std::optional<TBulkChange> Asked(QString& Problem) const;
  int Column() const;
  TBulkMode Mode() const;

  const TItemTable& Table_;
  std::vector<std::uint16_t> Slots_;
  QComboBox* Column_;
  QComboBox* Mode_;
  QLineEdit* Value_;
  QComboBox* Entry_;
  QLabel* ValueLabel_;
  QLabel* Outcome_;
  QDialogButtonBox* Buttons_;
  std::optional<TBulkChange> Change_;
  TBulkOutcome Planned_;
};
