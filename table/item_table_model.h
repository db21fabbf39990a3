// The table window's rows: one per used slot, in slot order, over the table of an editing
// session. Shown text in DisplayRole, the stored value in EditRole, an integer sort key in
// SortKeyRole. Every change goes through Apply, as few row signals as its runs of rows need
// and never a reset, so views keep their current cell.
#pragma once

#include <QAbstractTableModel>
#include <QCollatorSortKey>
#include <QFont>
#include <QIcon>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "item_base/item_table.h"
#include "table/record_change.h"
#include "table/table_column.h"

class QUndoStack;

class TItemTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TRole { SortKeyRole = Qt::UserRole + 1, ChangedRole, NotListedRole, AddingRole };

  // Table is what the rows show and edits change; Saved the bytes as last loaded or saved,
  // which the changed marks compare with. Both outlive the model.
  TItemTableModel(TItemTable& Table, const TItemTable& Saved, QObject* Parent = nullptr);

  int rowCount(const QModelIndex& Parent = {}) const override;
  int columnCount(const QModelIndex& Parent = {}) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation,
                      int Role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  // Changes one field of the record as one undo step (the new item's name: the step that adds
  // it). A value the field cannot hold is refused.
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;

  // Where edits go as undo steps; without one they are applied at once.
  void SetUndoStack(QUndoStack* Stack) { Stack_ = Stack; }
  // Applies the changes as one undo step named Text.
  void Push(const QString& Text, TRecordChanges Changes);

  std::uint16_t SlotAt(int Row) const { return Slots_[std::size_t(Row)]; }
  // The row of a used slot, or -1.
  int RowOfSlot(std::uint16_t Slot) const;
  // The record a row shows (the new item's, while it is being added).
  const TItem& RecordAt(int Row) const;
  // Numbers as numbers, list values by their position, names by their rank in the name order.
  std::uint64_t SortKey(int Row, int Column) const;
  const QString& FoldedName(int Row) const;
  const QCollatorSortKey& NameKey(int Row) const;
  // The row's bytes differ from the saved ones.
  bool IsChanged(int Row) const;
  // The designed window lists the row: no empty slot comes before it.
  bool IsListed(int Row) const;
  int ChangedRows() const;
  int NotListedRows() const;
  int UsedSlots() const;

  // Writes the records' images (After, or Before for an undo).
  void Apply(const TRecordChanges& Changes, bool Forward);
  // Around a load that replaces the whole table: the rows go, then come back.
  void BeginReload();
  void EndReload();
  // The saved bytes changed (a save): the changed marks are told again.
  void SavedChanged();

  // Shows a row for a new item in the first empty slot, with the lists' first entries and 0, 0,
  // whose name is still to come; its row, or -1 when the base is full.
  int StartAdd();
  bool IsAdding(int Row) const { return Adding_ && SlotAt(Row) == AddingSlot_; }
  bool Adding() const { return Adding_; }
  // Drops the new item's row: nothing was added.
  void CancelAdd();

 signals:
  // Records changed through Apply or a load.
  void RecordsChanged();

 private:
  const TItem& RecordOfSlot(std::uint16_t Slot) const;
  QString ShownText(int Row, int Column) const;
  void ForgetCaches(std::uint16_t Slot);
  void EmitRowRuns(std::vector<int> Rows);

  TItemTable& Table_;
  const TItemTable& Saved_;
  QUndoStack* Stack_ = nullptr;
  std::vector<std::uint16_t> Slots_;  // row -> slot, ascending
  std::uint16_t ListedCount_ = 0;  // the first empty slot: the designed window lists those before
  bool Adding_ = false;
  std::uint16_t AddingSlot_ = 0;
  TItem AddingRecord_{};

  mutable std::array<std::optional<QString>, SlotCount> Folded_;
  mutable std::array<std::optional<QCollatorSortKey>, SlotCount> Keys_;
  mutable std::array<std::uint16_t, SlotCount> Ranks_{};
  mutable bool RanksKnown_ = false;

  QFont Bold_;
  QIcon ChangedMark_, NotListedMark_, BothMarks_;
  std::array<QString, ColumnCount> EditTexts_;
  QString AddText_;
};
