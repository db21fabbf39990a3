// The floor for the table window's start: a bare QMainWindow with a QTableView over a plain
// model of the same texts, so that nothing the table window does to start can take less.
//
//   table_floor [--size WIDTHxHEIGHT] [FILE]
//
// Reads the items file (data/vdmitems.dat in the current folder by default) in one call, makes
// the seven texts of each used slot as the table window shows them (slot, name, class, grade,
// Cry, price, sale status), and shows them at the given size (the table window's own first
// size by default) until it is closed.
#include <fcntl.h>
#include <unistd.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QMainWindow>
#include <QStringList>
#include <QTableView>

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "item_base/item_table.h"
#include "item_text/code_page.h"
#include "item_text/item_lists.h"

namespace {

constexpr int ColumnCount = 7;

// A list entry, or its number when the list has none at that place.
QString Entry(const QStringList& List, std::uint8_t Position) {
  return Position < List.size() ? List[Position] : QString::number(Position);
}

// Seven texts a row, nothing more: what any table of these items has to hold.
class TFloorModel : public QAbstractTableModel {
 public:
  explicit TFloorModel(QList<QString> Texts) : Texts_(std::move(Texts)) {}

  int rowCount(const QModelIndex& Parent) const override {
    return Parent.isValid() ? 0 : int(Texts_.size() / ColumnCount);
  }
  int columnCount(const QModelIndex& Parent) const override {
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
    return QString::fromLatin1(Titles[Section]);
  }

 private:
  QList<QString> Texts_;
};

QList<QString> TextsOf(const char* FileName) {
  static TItemTable Table;
  const int Fd = ::open(FileName, O_RDONLY | O_CLOEXEC);
  if (Fd >= 0) {
    if (::read(Fd, Table.data(), sizeof Table) < 0) std::perror(FileName);
    ::close(Fd);
  } else {
    std::perror(FileName);
  }
  QList<QString> Texts;
  Texts.reserve(SlotCount * ColumnCount);
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    Texts << QString::number(Slot) << DecodeName(NameOf(Item)) << Entry(ClassList, Item.ItemClass)
          << Entry(GradeList, Item.Grade) << QString::number(Item.Cry)
          << QString::number(Item.Price) << Entry(TradeList, Item.Trade);
  }
  return Texts;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  int Width = 900, Height = 600;
  const char* FileName = "data/vdmitems.dat";
  for (int At = 1; At < argc; ++At) {
    if (std::strcmp(argv[At], "--size") == 0 && At + 1 < argc) {
      if (std::sscanf(argv[++At], "%dx%d", &Width, &Height) != 2) return 2;
    } else {
      FileName = argv[At];
    }
  }
  TFloorModel Model(TextsOf(FileName));
  QMainWindow Window;
  Window.setWindowTitle(QStringLiteral("table floor"));
  auto* View = new QTableView(&Window);
  View->setModel(&Model);
  Window.setCentralWidget(View);
  Window.resize(Width, Height);
  Window.show();
  const int Status = Application.exec();
  // The view goes before its model.
  delete Window.takeCentralWidget();
  return Status;
}
