// The table window's floor: a plain model of the seven texts of each used slot, as the table
// window shows them (slot, name, class, grade, Cry, price, sale status), and nothing more.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <cstdio>
#include <utility>

#include "item_base/item_table.h"
#include "item_text/code_page.h"
#include "item_text/item_lists.h"

class TFloorModel : public QAbstractTableModel {
 public:
  static constexpr int ColumnCount = 7;

  explicit TFloorModel(QList<QString> Texts) : Texts_(std::move(Texts)) {}

  int rowCount(const QModelIndex& Parent = {}) const override {
    return Parent.isValid() ? 0 : int(Texts_.size() / ColumnCount);
  }
  int columnCount(const QModelIndex& Parent = {}) const override {
    return Parent.isValid() ? 0 : ColumnCount;
  }
  QVariant data(const QModelIndex& Index, int Role) const override {
    if (Role != Qt::DisplayRole) return {};
    return Texts_[Index.row() * ColumnCount + Index.column()];
  }
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override {
    static const std::array<const char*, ColumnCount> Titles = {
        "Slot", "Name", "Class", "Grade", "Cry", "Price", "Sale status"};
    if (Role != Qt::DisplayRole || Orientation != Qt::Horizontal)
      return QAbstractTableModel::headerData(Section, Orientation, Role);
    return QString::fromLatin1(Titles[std::size_t(Section)]);
  }

 private:
  QList<QString> Texts_;
};

// The texts of the items file's used slots, read in one call; a list entry that the list lacks
// as its number.
inline QList<QString> FloorTexts(const char* FileName) {
  static TItemTable Table;
  Table = {};
  const int Fd = ::open(FileName, O_RDONLY | O_CLOEXEC);
  if (Fd >= 0) {
    if (::read(Fd, Table.data(), sizeof Table) < 0) std::perror(FileName);
    ::close(Fd);
  } else {
    std::perror(FileName);
  }
  const auto Entry = [](const QStringList& List, std::uint8_t Position) {
    return Position < List.size() ? List[Position] : QString::number(Position);
  };
  QList<QString> Texts;
  Texts.reserve(qsizetype(SlotCount) * TFloorModel::ColumnCount);
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    Texts << QString::number(Slot) << DecodeName(NameOf(Item)) << Entry(ClassList, Item.ItemClass)
          << Entry(GradeList, Item.Grade) << QString::number(Item.Cry)
          << QString::number(Item.Price) << Entry(TradeList, Item.Trade);
  }
  return Texts;
}
