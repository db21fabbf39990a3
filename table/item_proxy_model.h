// The table window's view of the rows: sorted by one column with ties by slot, so that an
// order never depends on what came before, and filtered by every column at once. It follows
// edits only when asked (Refresh, a sort, a filter change), so a row never jumps away while
// the user works on it.
#pragma once

#include <QSortFilterProxyModel>

#include <array>
#include <bitset>
#include <optional>

#include "table/column_filter.h"
#include "table/table_column.h"

class TItemTableModel;

class TItemProxyModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  // The positions a list column's filter lets pass; a value outside the list passes by its own
  // position too.
  using TListFilter = std::bitset<256>;

  explicit TItemProxyModel(TItemTableModel* Source, QObject* Parent = nullptr);

  // Takes effect at the next Refresh.
  void SetTextFilter(int Column, TColumnFilter Filter);
  void SetListFilter(int Column, std::optional<TListFilter> Allowed);
  bool Filtering() const;
  // Filters and sorts every row again.
  void Refresh();
  // Rows changed since the view last sorted and filtered, so it may no longer follow its order.
  bool Stale() const { return Stale_; }

  void sort(int Column, Qt::SortOrder Order = Qt::AscendingOrder) override;

 signals:
  void StaleChanged(bool Stale);

 protected:
  bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
  bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

 private:
  void SetStale(bool Stale);
  // Whether the changed source rows still pass the filters and lie in the view's order.
  bool StillInOrder(int FirstRow, int LastRow) const;

  TItemTableModel* Source_;
  std::array<TColumnFilter, ColumnCount> TextFilters_;
  std::array<std::optional<TListFilter>, ColumnCount> ListFilters_;
  bool Stale_ = false;
};
