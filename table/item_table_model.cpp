/*
 * Shows every used slot of an item table as one row of a Qt table model, mapping rows to slots
 * through an ascending vector. setData builds a changed copy of one record and hands it to Push,
 * which either wraps the changes in an undo command or applies them at once. Apply writes the
 * record images into the table and turns them into row removals, insertions and dataChanged runs.
 * Name sorting uses per-slot collation keys, cached by name bytes and ranked into integers again
 * after any name changes. A new item lives in a separate record, shown in its slot's row until its
 * name is stored.
 */
#include "table/item_table_model.h"

#include <QPainter>
#include <QPixmap>
#include <QUndoStack>

#include <algorithm>
#include <cstring>
#include <memory>

#include "item_text/code_page.h"
#include "table/column_text.h"
#include "table/name_order.h"
#include "table/name_validator.h"
#include "table/records_command.h"

namespace {

// Compares every byte of the struct, including name bytes past the name's length, so a change mark
// appears whenever any stored byte differs.
bool SameBytes(const TItem& A, const TItem& B) { return std::memcmp(&A, &B, sizeof(TItem)) == 0; }

// A small round mark: filled for a changed row, a ring for one the designed window does not
// list, both for a row that is both.
QIcon Mark(bool Filled, bool Ring) {
  // The pixmap is 12 by 12 pixels: the ring spans 10 with a margin of 1, and the dot spans 6,
  // centred inside it.
  QPixmap Picture(12, 12);
  Picture.fill(Qt::transparent);
  QPainter Painter(&Picture);
  Painter.setRenderHint(QPainter::Antialiasing);
  if (Ring) {
    Painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.5));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(QRectF(1, 1, 10, 10));
  }
  if (Filled) {
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0x2a, 0x6f, 0xd0));
    Painter.drawEllipse(QRectF(3, 3, 6, 6));
  }
  return QIcon(Picture);
}

}  // namespace

TItemTableModel::TItemTableModel(TItemTable& Table, const TItemTable& Saved, QObject* Parent)
    : QAbstractTableModel(Parent), Table_(Table), Saved_(Saved) {
  // Slots are visited in ascending order, so Slots_ starts sorted, as the binary searches over it
  // need.
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
    if (IsUsed(Table_[Slot])) Slots_.push_back(static_cast<std::uint16_t>(Slot));
  // NotListedRows subtracts this value from the used count, so it serves both as the first empty
  // slot and as the number of listed rows.
  ListedCount_ = FirstEmptySlot(Table_);
  // Ranking now spares the first sort by name. With no rows, RanksKnown_ stays false and SortKey
  // ranks later.
  if (!Slots_.empty()) RankNames();
  // Only the weight is set, so a cell's own font is kept otherwise.
  Bold_.setBold(true);
  ChangedMark_ = Mark(true, false);
  NotListedMark_ = Mark(false, true);
  BothMarks_ = Mark(true, true);
  // One text each, shared by every step that names it: 10,000 steps hold no copies.
  EditTexts_ = {QString(),      tr("Edit name"),  tr("Edit class"),      tr("Edit grade"),
                tr("Edit Cry"), tr("Edit price"), tr("Edit sale status")};
  AddText_ = tr("Add item");
}

int TItemTableModel::rowCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : int(Slots_.size());
}

int TItemTableModel::columnCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : ColumnCount;
}

int TItemTableModel::RowOfSlot(std::uint16_t Slot) const {
  const auto At = std::lower_bound(Slots_.begin(), Slots_.end(), Slot);
  // This is a binary search over the ascending Slots_; a slot that is not in the vector gives -1.
  return At != Slots_.end() && *At == Slot ? int(At - Slots_.begin()) : -1;
}

const TItem& TItemTableModel::RecordOfSlot(std::uint16_t Slot) const {
  // While an item is being added, its slot shows AddingRecord_ instead of the table's still-empty
  // record.
  return Adding_ && Slot == AddingSlot_ ? AddingRecord_ : Table_[Slot];
}

const TItem& TItemTableModel::RecordAt(int Row) const { return RecordOfSlot(SlotAt(Row)); }

const TItemTableModel::TNameKeys& TItemTableModel::KeysOfSlot(std::uint16_t Slot) const {
  const std::string_view Bytes = NameOf(RecordOfSlot(Slot));
  std::optional<TNameKeys>& Keys = Names_[Slot];
  // The cache entry is rebuilt whenever the record's name bytes differ from those it was made for,
  // so edits and undos never need to clear it.
  if (!Keys || Keys->Bytes != Bytes) {
    const QString Name = DecodeName(Bytes);
    Keys = TNameKeys{std::string(Bytes), SearchFolded(Name), NameCollator().sortKey(Name)};
  }
  return *Keys;
}

const QString& TItemTableModel::FoldedName(int Row) const { return KeysOfSlot(SlotAt(Row)).Folded; }

const QCollatorSortKey& TItemTableModel::NameKey(int Row) const {
  return *KeysOfSlot(SlotAt(Row)).Key;
}

void TItemTableModel::CheckRank(std::uint16_t Slot, const TItem& Record) {
  // A slot with no rank, or whose name differs from the one it was ranked with, marks all ranks
  // unknown. SortKey then ranks again on its next use.
  if (RanksKnown_ && (!RankedNames_[Slot] || *RankedNames_[Slot] != NameOf(Record)))
    RanksKnown_ = false;
}

void TItemTableModel::RankNames() const {
  // Ranks once after a change of names, so that a sort compares integers, not collation keys.
  std::vector<int> Order(Slots_.size());
  for (std::size_t At = 0; At < Order.size(); ++At) Order[At] = int(At);
  // Order holds row numbers; sorting them by collation key gives the name order.
  std::sort(Order.begin(), Order.end(),
            [this](int A, int B) { return NameKey(A).compare(NameKey(B)) < 0; });
  // The stored names are cleared first, so a slot that became empty keeps no ranked name for
  // CheckRank to match.
  for (auto& Name : RankedNames_) Name.reset();
  std::uint16_t Rank = 0;
  for (std::size_t At = 0; At < Order.size(); ++At) {
    // Equal names share the rank of the first of them: names A, B, B, C get ranks 0, 1, 1, 3.
    if (At > 0 && NameKey(Order[At - 1]).compare(NameKey(Order[At])) != 0)
      Rank = static_cast<std::uint16_t>(At);
    const std::uint16_t Slot = SlotAt(Order[At]);
    Ranks_[Slot] = Rank;
    RankedNames_[Slot] = std::string(NameOf(RecordOfSlot(Slot)));
  }
  RanksKnown_ = true;
}

std::uint64_t TItemTableModel::SortKey(int Row, int Column) const {
  const TItem& Item = RecordAt(Row);
  switch (Column) {
    case NameColumn:
      // RankNames is const and works on mutable caches, so a sort can trigger it from here after
      // names changed.
      if (!RanksKnown_) RankNames();
      return Ranks_[SlotAt(Row)];
    case ClassColumn:
      return Item.ItemClass;
    case GradeColumn:
      return Item.Grade;
    case CryColumn:
      return Item.Cry;
    case PriceColumn:
      return Item.Price;
    case TradeColumn:
      return Item.Trade;
    default:
      return SlotAt(Row);
  }
}

bool TItemTableModel::IsChanged(int Row) const {
  const std::uint16_t Slot = SlotAt(Row);
  // The row being added is never marked changed, since its table record stays as loaded until the
  // name is stored.
  return !IsAdding(Row) && !SameBytes(Table_[Slot], Saved_[Slot]);
}

// Because of <=, the row being added, which sits in the first empty slot, also counts as listed.
bool TItemTableModel::IsListed(int Row) const { return SlotAt(Row) <= ListedCount_; }

int TItemTableModel::ChangedRows() const {
  int Count = 0;
  for (int Row = 0; Row < rowCount(); ++Row) Count += IsChanged(Row);
  return Count;
}

int TItemTableModel::UsedSlots() const { return int(Slots_.size()) - (Adding_ ? 1 : 0); }

int TItemTableModel::NotListedRows() const { return UsedSlots() - ListedCount_; }

QString TItemTableModel::ShownText(int Row, int Column) const {
  return Column == SlotColumn ? QString::number(SlotAt(Row)) : ColumnText(RecordAt(Row), Column);
}

QVariant TItemTableModel::data(const QModelIndex& Index, int Role) const {
  if (!Index.isValid() || Index.row() >= rowCount()) return {};
  const int Row = Index.row(), Column = Index.column();
  const TItem& Item = RecordAt(Row);
  switch (Role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return ShownText(Row, Column);
    case Qt::EditRole:
      switch (Column) {
        case NameColumn:
          return DecodeName(NameOf(Item));
        case ClassColumn:
          return int(Item.ItemClass);
        case GradeColumn:
          return int(Item.Grade);
        case CryColumn:
          return unsigned(Item.Cry);
        case PriceColumn:
          return unsigned(Item.Price);
        case TradeColumn:
          return int(Item.Trade);
        default:
          return int(SlotAt(Row));
      }
    case SortKeyRole:
      return qulonglong(SortKey(Row, Column));
    case ChangedRole:
      return IsChanged(Row);
    case NotListedRole:
      return !IsListed(Row);
    case AddingRole:
      return IsAdding(Row);
    case Qt::FontRole:
      return IsChanged(Row) ? QVariant(Bold_) : QVariant();
    case Qt::TextAlignmentRole:
      return IsNumberColumn(Column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::DecorationRole:
      if (Column != SlotColumn) return {};
      // A row that is both changed and unlisted gets both marks; a changed row gets only the dot,
      // and an unlisted row only the ring.
      if (IsChanged(Row)) return IsListed(Row) ? ChangedMark_ : BothMarks_;
      return IsListed(Row) ? QVariant() : QVariant(NotListedMark_);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
      QStringList Says;
      if (IsChanged(Row))
        Says << (Role == Qt::ToolTipRole ? tr("Changed since the file was last read or saved")
                                         : tr("changed"));
      if (!IsListed(Row))
        Says << (Role == Qt::ToolTipRole
                     ? tr("Not listed by the Items Base window: an empty slot comes before it")
                     : tr("not listed by the Items Base window"));
      if (const QStringList* List = ListOfColumn(Column)) {
        const std::uint8_t Position = Column == ClassColumn   ? Item.ItemClass
                                      : Column == GradeColumn ? Item.Grade
                                                              : Item.Trade;
        // A list column whose stored position lies past the end of its list is reported; for
        // example, position 9 in a list of 6 entries.
        if (Position >= List->size()) Says << tr("%1 is not an entry of the list").arg(Position);
      }
      if (Says.isEmpty()) return {};
      return Says.join(Role == Qt::ToolTipRole ? QStringLiteral("\n") : QStringLiteral(", "));
    }
    default:
      return {};
  }
}

QVariant TItemTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Orientation != Qt::Horizontal)
    return QAbstractTableModel::headerData(Section, Orientation, Role);
  if (Role == Qt::InitialSortOrderRole) return int(Qt::AscendingOrder);
  if (Role != Qt::DisplayRole) return {};
  switch (Section) {
    case SlotColumn:
      return tr("Slot");
    case NameColumn:
      return tr("Name");
    case ClassColumn:
      return tr("Class");
    case GradeColumn:
      return tr("Grade");
    case CryColumn:
      return tr("Cry");
    case PriceColumn:
      return tr("Price");
    case TradeColumn:
      return tr("Sale status");
  }
  return {};
}

Qt::ItemFlags TItemTableModel::flags(const QModelIndex& Index) const {
  if (!Index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags Flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // The new item takes its name first: until then there is no item to edit.
  const bool Editable =
      Index.column() != SlotColumn && (!IsAdding(Index.row()) || Index.column() == NameColumn);
  return Editable ? Flags | Qt::ItemIsEditable : Flags;
}

bool TItemTableModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  // Checking flags here refuses the slot column and the new item's non-name cells, just as a view
  // would.
  if (Role != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable)) return false;
  const int Row = Index.row(), Column = Index.column();
  const std::uint16_t Slot = SlotAt(Row);
  const bool NewItem = IsAdding(Row);
  TItem After = RecordAt(Row);
  bool Taken = false;
  // Number reads the value as an unsigned 64-bit integer. It refuses text that is no number, and
  // any value above Most, such as 300 for a class, grade or sale status.
  const auto Number = [&](std::uint64_t Most) -> std::optional<std::uint64_t> {
    const std::uint64_t Got = Value.toULongLong(&Taken);
    if (!Taken || Got > Most) return std::nullopt;
    return Got;
  };
  switch (Column) {
    case NameColumn: {
      const QString Text = Value.toString();
      // An empty name for the new item means there is no item: its row is removed and the edit
      // counts as handled.
      if (NewItem && Text.isEmpty()) {
        CancelAdd();
        return true;
      }
      if (!NameProblem(Text).isEmpty()) return false;
      // This is dereferenced only after NameProblem has returned empty for the same text.
      const std::string Bytes = *EncodeNameExactly(Text);
      if (NewItem) {
        // Added as the designed window adds: its store, with the lists' first entries and 0, 0.
        auto Scratch = std::make_unique<TItemTable>(Table_);
        StoreItem(*Scratch, Slot, 0, Bytes, 0, 0, 0, 0);
        After = (*Scratch)[Slot];
      } else {
        // Only the name changes; the bytes behind its new length stay, as a store leaves them.
        std::memcpy(After.Name.Chars.data(), Bytes.data(), Bytes.size());
        After.Name.Length = static_cast<std::uint8_t>(Bytes.size());
      }
      break;
    }
    case ClassColumn:
    case GradeColumn:
    case TradeColumn: {
      const auto Position = Number(255);
      if (!Position) return false;
      std::uint8_t& Field = Column == ClassColumn   ? After.ItemClass
                            : Column == GradeColumn ? After.Grade
                                                    : After.Trade;
      Field = static_cast<std::uint8_t>(*Position);
      break;
    }
    case CryColumn: {
      const auto Cry = Number(UINT16_MAX);
      if (!Cry) return false;
      After.Cry = static_cast<std::uint16_t>(*Cry);
      break;
    }
    case PriceColumn: {
      const auto Price = Number(UINT32_MAX);
      if (!Price) return false;
      After.Price = static_cast<std::uint32_t>(*Price);
      break;
    }
    default:
      return false;
  }
  if (SameBytes(After, Table_[Slot])) return true;  // the value it had: no step
  // EditTexts_ is indexed by column. The slot column's entry is empty and never used, because that
  // column is not editable.
  Push(NewItem ? AddText_ : EditTexts_[std::size_t(Column)], {{Slot, Table_[Slot], After}});
  return true;
}

void TItemTableModel::Push(const QString& Text, TRecordChanges Changes) {
  if (Changes.empty()) return;
  if (Stack_)
    Stack_->push(new TRecordsCommand(this, Text, std::move(Changes)));
  else
    Apply(Changes, true);
}

void TItemTableModel::EmitRowRuns(std::vector<int> Rows) {
  // Sorting and removing duplicates lets callers collect rows in any order. Each run of
  // consecutive rows then gets one dataChanged over all columns; for example, rows 4, 2, 3, 9, 3
  // give 2..4 and 9.
  std::sort(Rows.begin(), Rows.end());
  Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
  for (std::size_t Start = 0; Start < Rows.size();) {
    std::size_t End = Start;
    while (End + 1 < Rows.size() && Rows[End + 1] == Rows[End] + 1) ++End;
    emit dataChanged(index(Rows[Start], 0), index(Rows[End], ColumnCount - 1));
    Start = End + 1;
  }
}

void TItemTableModel::Apply(const TRecordChanges& Changes, bool Forward) {
  const auto New = [Forward](const TRecordChange& Change) -> const TItem& {
    return Forward ? Change.After : Change.Before;
  };
  // This runs before the table changes. A change that stores a used record in the new item's slot
  // turns the new row into the item's row; that row is already in Slots_, so it is neither
  // inserted nor removed below. Any other change, such as an undo, first drops the new row.
  if (Adding_) {
    const bool Adds = std::any_of(Changes.begin(), Changes.end(), [&](const TRecordChange& C) {
      return C.Slot == AddingSlot_ && IsUsed(New(C));
    });
    if (Adds)
      Adding_ = false;  // the new item's row becomes the item's
    else
      CancelAdd();
  }
  // The old value is kept to find the rows whose listed mark flips when the first empty slot
  // moves.
  const std::uint16_t ListedBefore = ListedCount_;
  for (const TRecordChange& Change : Changes) {
    Table_[Change.Slot] = New(Change);
    // Emptying a slot leaves the other ranks in a valid order, so only used records need checking.
    if (IsUsed(New(Change))) CheckRank(Change.Slot, New(Change));
  }
  ListedCount_ = FirstEmptySlot(Table_);

  // Rows that go, from the last: one signal per run of rows.
  std::vector<int> Gone;
  for (const TRecordChange& Change : Changes)
    if (!IsUsed(New(Change)))
      if (const int Row = RowOfSlot(Change.Slot); Row >= 0) Gone.push_back(Row);
  // Runs are removed in descending order, so taking a higher run first keeps the lower row numbers
  // valid: rows 7, 6, 5, 2 go as 5..7, then 2.
  std::sort(Gone.rbegin(), Gone.rend());
  for (std::size_t Start = 0; Start < Gone.size();) {
    std::size_t End = Start;
    while (End + 1 < Gone.size() && Gone[End + 1] == Gone[End] - 1) ++End;
    beginRemoveRows({}, Gone[End], Gone[Start]);
    Slots_.erase(Slots_.begin() + Gone[End], Slots_.begin() + Gone[Start] + 1);
    endRemoveRows();
    Start = End + 1;
  }

  // Rows that come, in slot order: a run is the new slots with no present slot between them.
  std::vector<std::uint16_t> Coming;  // ascending, as the changes are
  for (const TRecordChange& Change : Changes)
    if (IsUsed(New(Change)) && RowOfSlot(Change.Slot) < 0) Coming.push_back(Change.Slot);
  for (std::size_t Start = 0; Start < Coming.size();) {
    const auto At = std::lower_bound(Slots_.begin(), Slots_.end(), Coming[Start]);
    const int Row = int(At - Slots_.begin());
    std::size_t End = Start;
    while (End + 1 < Coming.size() && (At == Slots_.end() || *At > Coming[End + 1])) ++End;
    beginInsertRows({}, Row, Row + int(End - Start));
    Slots_.insert(At, Coming.begin() + std::ptrdiff_t(Start),
                  Coming.begin() + std::ptrdiff_t(End) + 1);
    endInsertRows();
    Start = End + 1;
  }

  // Rows that stay: their records, and the listed mark of those the first empty slot passed.
  std::vector<int> Changed;
  for (const TRecordChange& Change : Changes)
    if (IsUsed(New(Change)) && !std::binary_search(Coming.begin(), Coming.end(), Change.Slot))
      Changed.push_back(RowOfSlot(Change.Slot));
  // Slots between the old and the new first empty slot, both ends included, have changed their
  // listed mark.
  const std::uint16_t From = std::min(ListedBefore, ListedCount_);
  const std::uint16_t To = std::max(ListedBefore, ListedCount_);
  for (auto At = std::lower_bound(Slots_.begin(), Slots_.end(), From);
       At != Slots_.end() && *At <= To; ++At)
    Changed.push_back(int(At - Slots_.begin()));
  EmitRowRuns(std::move(Changed));
  // This is emitted after all row signals, once the model matches the table.
  emit RecordsChanged();
}

void TItemTableModel::BeginReload() {
  // BeginReload is called before the table is replaced, so views drop every row while the old
  // records are still in place. EndReload must follow once the new table is loaded.
  if (Slots_.empty()) return;
  beginRemoveRows({}, 0, int(Slots_.size()) - 1);
  Slots_.clear();
  // Dropping the rows ends any add; AddingRecord_ is left as it is but is no longer shown.
  Adding_ = false;
  endRemoveRows();
}

void TItemTableModel::EndReload() {
  // Any name may have changed, so ranks are computed again below, or at the next name sort if the
  // table is empty.
  RanksKnown_ = false;
  std::vector<std::uint16_t> Used;
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
    if (IsUsed(Table_[Slot])) Used.push_back(static_cast<std::uint16_t>(Slot));
  ListedCount_ = FirstEmptySlot(Table_);
  if (!Used.empty()) {
    beginInsertRows({}, 0, int(Used.size()) - 1);
    Slots_ = std::move(Used);
    endInsertRows();
    RankNames();  // here rather than at the first sort by name, which should take no longer
  }
  emit RecordsChanged();
}

void TItemTableModel::SavedChanged() {
  // Any row's changed mark may flip after a save, so every cell is reported.
  if (!Slots_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
  emit RecordsChanged();
}

int TItemTableModel::StartAdd() {
  // A second call returns the row already being added.
  if (Adding_) return RowOfSlot(AddingSlot_);
  const std::uint16_t Slot = FirstEmptySlot(Table_);
  if (Slot >= SlotCount) return -1;
  // The record starts from the empty slot's own bytes with the shown fields cleared; the name
  // characters stay, but a length of 0 hides them.
  AddingRecord_ = Table_[Slot];
  AddingRecord_.ItemClass = 0;
  AddingRecord_.Grade = 0;
  AddingRecord_.Name.Length = 0;
  AddingRecord_.Cry = 0;
  AddingRecord_.Price = 0;
  AddingRecord_.Trade = 0;
  const auto At = std::lower_bound(Slots_.begin(), Slots_.end(), Slot);
  const int Row = int(At - Slots_.begin());
  beginInsertRows({}, Row, Row);
  Slots_.insert(At, Slot);
  Adding_ = true;
  AddingSlot_ = Slot;
  // The empty slot has no ranked name, so this marks the ranks unknown and the next name sort
  // ranks again.
  CheckRank(Slot, AddingRecord_);
  endInsertRows();
  return Row;
}

void TItemTableModel::CancelAdd() {
  if (!Adding_) return;
  const int Row = RowOfSlot(AddingSlot_);
  beginRemoveRows({}, Row, Row);
  Slots_.erase(Slots_.begin() + Row);
  Adding_ = false;
  endRemoveRows();
}
