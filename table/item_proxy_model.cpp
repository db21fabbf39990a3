/*
 * Sorts and filters the item table's rows for the table window without following edits by itself.
 * Dynamic sorting is off, so each dataChanged from the source only runs StillInOrder, which checks
 * whether the changed rows still pass the filters and sit between their neighbours, and raises the
 * stale mark when they do not. Refresh, or a sort while stale, runs filter and sort again and
 * clears the mark. lessThan compares integer keys taken from the source, with ties broken by slot.
 */
#include "table/item_proxy_model.h"

#include "table/item_table_model.h"

TItemProxyModel::TItemProxyModel(TItemTableModel* Source, QObject* Parent)
    : QSortFilterProxyModel(Parent), Source_(Source) {
  setDynamicSortFilter(false);
  setSourceModel(Source);
  // New rows find their place and their filter as they come; edited rows stay where they are.
  connect(Source, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& From, const QModelIndex& To) {
            // Once the view is stale, no further checks run until Refresh clears the mark.
            if (!Stale_ && !StillInOrder(From.row(), To.row())) SetStale(true);
          });
}

bool TItemProxyModel::StillInOrder(int FirstRow, int LastRow) const {
  const auto Before = [this](const QModelIndex& A, const QModelIndex& B) {
    // Whether B belongs before A in the view's order.
    return sortOrder() == Qt::AscendingOrder ? lessThan(B, A) : lessThan(A, B);
  };
  for (int Row = FirstRow; Row <= LastRow; ++Row) {
    // An unsorted view (sortColumn -1) still checks the row against the filters through column 0,
    // and skips the order checks below.
    const QModelIndex Source = Source_->index(Row, sortColumn() < 0 ? 0 : sortColumn());
    const QModelIndex Shown = mapFromSource(Source);
    if (!Shown.isValid()) {
      if (filterAcceptsRow(Row, {})) return false;  // hidden, but it passes now
      continue;
    }
    if (!filterAcceptsRow(Row, {})) return false;
    if (sortColumn() < 0) continue;
    // Before(A, B) asks whether B belongs ahead of A, so the row is out of order when it belongs
    // ahead of its upper neighbour, or when its lower neighbour belongs ahead of it.
    if (Shown.row() > 0 && Before(mapToSource(index(Shown.row() - 1, Source.column())), Source))
      return false;
    if (Shown.row() + 1 < rowCount() &&
        Before(Source, mapToSource(index(Shown.row() + 1, Source.column()))))
      return false;
  }
  return true;
}

void TItemProxyModel::SetTextFilter(int Column, TColumnFilter Filter) {
  TextFilters_[std::size_t(Column)] = std::move(Filter);
}

void TItemProxyModel::SetListFilter(int Column, std::optional<TListFilter> Allowed) {
  ListFilters_[std::size_t(Column)] = Allowed;
}

bool TItemProxyModel::Filtering() const {
  // A column counts as filtering if its text filter is anything but All, or if it has a list
  // filter at all.
  for (std::size_t Column = 0; Column < ColumnCount; ++Column)
    if (TextFilters_[Column].Kind != TColumnFilter::TKind::All || ListFilters_[Column]) return true;
  return false;
}

void TItemProxyModel::Refresh() {
  invalidate();
  SetStale(false);
}

void TItemProxyModel::sort(int Column, Qt::SortOrder Order) {
  QSortFilterProxyModel::sort(Column, Order);
  // Asked to sort, the view follows its filters again too.
  if (Stale_) Refresh();
}

void TItemProxyModel::SetStale(bool Stale) {
  if (Stale == Stale_) return;
  Stale_ = Stale;
  emit StaleChanged(Stale);
}

bool TItemProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex&) const {
  // The new item is shown until it has its name, whatever the filters say.
  if (Source_->IsAdding(SourceRow)) return true;
  const TItem& Item = Source_->RecordAt(SourceRow);
  for (int Column = 0; Column < ColumnCount; ++Column) {
    const TColumnFilter& Text = TextFilters_[std::size_t(Column)];
    if (Text.Kind != TColumnFilter::TKind::All) {
      // The name filter matches against the folded name and its collation key; every other column
      // matches against its integer sort key.
      const bool Passes = Column == NameColumn ? Matches(Text, Source_->FoldedName(SourceRow),
                                                         Source_->NameKey(SourceRow))
                                               : Matches(Text, Source_->SortKey(SourceRow, Column));
      if (!Passes) return false;
    }
    if (const auto& List = ListFilters_[std::size_t(Column)]) {
      const std::uint8_t Position = Column == ClassColumn   ? Item.ItemClass
                                    : Column == GradeColumn ? Item.Grade
                                                            : Item.Trade;
      if (!List->test(Position)) return false;
    }
  }
  return true;
}

bool TItemProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const {
  const int Column = Left.column();
  const std::uint64_t A = Source_->SortKey(Left.row(), Column);
  const std::uint64_t B = Source_->SortKey(Right.row(), Column);
  if (A != B) return A < B;
  // Ties by slot, ascending both ways: a descending sort asks lessThan(Right, Left).
  const std::uint16_t SlotA = Source_->SlotAt(Left.row()), SlotB = Source_->SlotAt(Right.row());
  // For example, take equal keys in slots 3 and 8, sorted descending: Qt asks lessThan(row of 8,
  // row of 3), which gives 8 > 3, true, so slot 3 still comes first.
  return sortOrder() == Qt::AscendingOrder ? SlotA < SlotB : SlotA > SlotB;
}
