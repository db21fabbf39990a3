// Copy and paste as tab-separated text, as spreadsheets take and give cells: what Ctrl+C puts
// on the clipboard, every refusal of a paste listed with the table left as it was, a paste
// and its undo, rows with a header added or changed by slot as an import does, and an open
// line editor's own Ctrl+C and Ctrl+V.
#include <QDockWidget>
#include <QListWidget>

#include "table/problem_list.h"
#include "tests/table/table_fixture.h"

using namespace table_test;
using namespace table_test::user;

namespace {

std::vector<TItem> ThreeItems() {
  return {Item("Iron Sword", 13, 2, 5, 100, 0), Item("Bow \"Dawn\"", 3, 0, 10, 200, 1),
          Item("Посох", 12, 5, 65535, 4294967295u, 0)};
}

void Select(TTableWindow& Window, int FromSlot, int FromColumn, int ToSlot, int ToColumn) {
  ClickCell(Window, FromSlot, FromColumn);
  if (ToSlot != FromSlot || ToColumn != FromColumn)
    ClickCell(Window, ToSlot, ToColumn, Qt::ShiftModifier);
}

void PasteText(TTableWindow& Window, const QString& Text) {
  QApplication::clipboard()->setText(Text);
  QTest::keyClick(Window.View(), Qt::Key_V, Qt::ControlModifier);
}

QStringList ListedRefusals(const TTableWindow& Window) {
  QStringList Lines;
  const auto* Dock = Window.findChild<QDockWidget*>(QStringLiteral("PasteDock"));
  if (!Dock || Dock->isHidden()) return Lines;
  const auto* List = Dock->findChild<TProblemList*>();
  for (int Row = 0; Row < List->Count(); ++Row) Lines << List->LineText(Row);
  return Lines;
}

const QString Header = QStringLiteral("slot\tname\tclass\tgrade\tcry\tprice\ttrade\n");

}  // namespace

class TablePasteTest : public QObject {
  Q_OBJECT

 private slots:
  void copy_data() {
    QTest::addColumn<QList<int>>("From");  // slot, column
    QTest::addColumn<QList<int>>("To");
    QTest::addColumn<QString>("Copied");
    QTest::newRow("one cell") << QList<int>{1, PriceColumn} << QList<int>{1, PriceColumn}
                              << "200\n";
    // A quote in a field is quoted and doubled, as spreadsheets read it.
    QTest::newRow("a block of cells")
        << QList<int>{0, NameColumn} << QList<int>{1, CryColumn}
        << "Iron Sword\tSword\tC-Grade\t5\n\"Bow \"\"Dawn\"\"\"\tBow\tNO-Grade\t10\n";
    QTest::newRow("rows with their header")
        << QList<int>{1, SlotColumn} << QList<int>{2, SlotColumn}
        << Header +
               "1\t\"Bow \"\"Dawn\"\"\"\tBow\tNO-Grade\t10\t200\tНе продается\n"
               "2\tПосох\tPolearm\tS-Grade\t65535\t4294967295\tПродается\n";
  }
  void copy() {
    QFETCH(QList<int>, From);
    QFETCH(QList<int>, To);
    QFETCH(QString, Copied);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(ThreeItems());
    QApplication::clipboard()->clear();
    Select(Window, From[0], From[1], To[0], To[1]);
    QTest::keyClick(Window.View(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Copied);
  }

  // Copied rows pasted back are the rows they were: nothing changes, nothing is refused.
  void copy_and_paste_back() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(ThreeItems());
    const TBytes Read = TableBytes(Window);
    Window.View()->setFocus();
    QTest::keyClick(Window.View(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Window.View(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(Window.View(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ListedRefusals(Window), QStringList());
    QCOMPARE(TableBytes(Window), Read);
    QVERIFY(!Window.findChild<QAction*>(QStringLiteral("UndoAction"))->isEnabled());
  }

  void refusals_data() {
    QTest::addColumn<QList<int>>("At");  // the cell the paste starts from: slot, column
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QStringList>("Refused");  // each listed refusal holds its text
    const QString Thirty(30, u'я');
    QTest::newRow("name of 31") << QList<int>{0, NameColumn} << Thirty + QStringLiteral("я\n")
                                << QStringList{
                                       Say("Slot 0, Name: A name holds at most 30 characters",
                                           "Ячейка 0, Название: В названии не больше 30 символов")};
    QTest::newRow("not Windows-1251")
        << QList<int>{0, NameColumn} << "aΩb"
        << QStringList{Say("Slot 0, Name: \"Ω\" cannot be stored",
                           "Ячейка 0, Название: «Ω» нельзя записать")};
    QTest::newRow("a control character")
        << QList<int>{0, NameColumn}
        << "a\x01"
           "b"
        << QStringList{Say("Slot 0, Name: A name cannot hold the control character U+0001",
                           "Ячейка 0, Название: В названии не может быть управляющего символа "
                           "U+0001")};
    QTest::newRow("not an entry") << QList<int>{1, ClassColumn} << "Axe"
                                  << QStringList{Say("Slot 1, Class: \"Axe\" is not an entry",
                                                     "Ячейка 1, Класс: «Axe» нет в списке")};
    QTest::newRow("Cry above 65535, price below 0")
        << QList<int>{0, CryColumn} << "65536\t-1\n"
        << QStringList{Say("Slot 0, Cry: A whole number from 0 to 65535",
                           "Ячейка 0, Cry: Целое число от 0 до 65535"),
                       Say("Slot 0, Price: A whole number from 0 to 4294967295",
                           "Ячейка 0, Цена: Целое число от 0 до 4294967295")};
    QTest::newRow("digits grouped, price past its range, one good value between")
        << QList<int>{0, PriceColumn} << "1 000\n300\n4294967296\n"
        << QStringList{Say("Slot 0, Price: A whole number from 0 to 4294967295, in digits only",
                           "Ячейка 0, Цена: Целое число от 0 до 4294967295, только цифры"),
                       Say("Slot 2, Price: A whole number from 0 to 4294967295, in digits only",
                           "Ячейка 2, Цена: Целое число от 0 до 4294967295, только цифры")};
    QTest::newRow("past the last row")
        << QList<int>{2, CryColumn} << "1\n2\n"
        << QStringList{Say("reaches past the table's last row", "выходит за последнюю строку")};
    QTest::newRow("an unclosed quote") << QList<int>{0, NameColumn} << "\"Sword\n"
                                       << QStringList{Say("Line 1: a quoted field is not closed",
                                                          "Строка 1: поле в кавычках не закрыто")};
    QTest::newRow("rows: a value the import refuses")
        << QList<int>{0, NameColumn} << Header + "1\tBow\tBow\tNO-Grade\t70000\t1\tПродается\n"
        << QStringList{Say("clipboard:2: ", "буфер обмена:2: ")};
    QTest::newRow("rows: a slot that would be hidden")
        << QList<int>{0, NameColumn} << Header + "5\tBow\tBow\tNO-Grade\t7\t1\tПродается\n"
        << QStringList{
               Say("clipboard: slot 3 would be empty", "буфер обмена: ячейка 3 окажется пустой")};
  }
  // Nothing changes while any value is refused, and every refusal is listed.
  void refusals() {
    QFETCH(QList<int>, At);
    QFETCH(QString, Text);
    QFETCH(QStringList, Refused);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(ThreeItems());
    const TBytes Read = TableBytes(Window);
    ClickCell(Window, At[0], At[1]);
    PasteText(Window, Text);
    const QStringList Listed = ListedRefusals(Window);
    QCOMPARE(Listed.size(), Refused.size());
    for (qsizetype Line = 0; Line < Refused.size(); ++Line)
      QVERIFY2(Listed[Line].contains(Refused[Line]), qPrintable(Listed[Line]));
    QVERIFY2(StatusText(Window).startsWith(Say("Nothing pasted", "Ничего не вставлено")),
             qPrintable(StatusText(Window)));
    QCOMPARE(TableBytes(Window), Read);
    QVERIFY(!Window.findChild<QAction*>(QStringLiteral("UndoAction"))->isEnabled());
  }

  // A double-click on a refused value's line goes to its cell.
  void refusal_goes_to_its_cell() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(ThreeItems());
    ClickCell(Window, 0, PriceColumn);
    PasteText(Window, QStringLiteral("1\n2\nx\n"));
    QListWidget* List = Window.findChild<QListWidget*>(QStringLiteral("PasteRefusals"));
    QCOMPARE(List->count(), 1);
    QTRY_VERIFY(List->isVisible() && List->viewport()->height() > 0);
    const QPoint At =
        List->viewport()->mapTo(&Window, List->visualItemRect(List->item(0)).center());
    QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, At);
    QCOMPARE(Window.View()->currentIndex(), CellOf(Window, 2, PriceColumn));
  }

  void paste_data() {
    QTest::addColumn<QList<int>>("From");  // the cells selected: slot, column, slot, column
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QList<uint>>("Cry");  // in slots 0, 1, 2 after the paste
    QTest::addColumn<QList<uint>>("Price");
    QTest::newRow("a column from one cell")
        << QList<int>{1, PriceColumn, 1, PriceColumn} << "150\n250\n"
        << QList<uint>{5, 10, 65535} << QList<uint>{100, 150, 250};
    QTest::newRow("a block from one cell")
        << QList<int>{0, CryColumn, 0, CryColumn} << "1\t2\n3\t4\n"
        << QList<uint>{1, 3, 65535} << QList<uint>{2, 4, 4294967295u};
    QTest::newRow("one value into every cell selected")
        << QList<int>{0, CryColumn, 2, CryColumn} << "7" << QList<uint>{7, 7, 7}
        << QList<uint>{100, 200, 4294967295u};
    QTest::newRow("a column into the current column of whole rows")
        << QList<int>{0, SlotColumn, 1, SlotColumn} << "8\n9\n"
        << QList<uint>{8, 9, 65535} << QList<uint>{100, 200, 4294967295u};
  }
  // Checked values, one undo step, undone to the byte.
  void paste() {
    QFETCH(QList<int>, From);
    QFETCH(QString, Text);
    QFETCH(QList<uint>, Cry);
    QFETCH(QList<uint>, Price);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(ThreeItems());
    const TBytes Read = TableBytes(Window);
    Select(Window, From[0], From[1], From[2], From[3]);
    if (From[1] == SlotColumn)  // whole rows take the text from the current cell's column
      Window.View()->selectionModel()->setCurrentIndex(CellOf(Window, From[2], CryColumn),
                                                       QItemSelectionModel::NoUpdate);
    PasteText(Window, Text);
    QCOMPARE(ListedRefusals(Window), QStringList());
    const TItemTable& Table = Window.Session().Table();
    for (int Slot = 0; Slot < 3; ++Slot) {
      QCOMPARE(uint(Table[Slot].Cry), Cry[Slot]);
      QCOMPARE(uint(Table[Slot].Price), Price[Slot]);
    }
    QVERIFY(Window.isWindowModified());
    QTest::keyClick(Window.View(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TableBytes(Window), Read);
  }

  // Rows under a header change the slots they name and add the next ones; the other items
  // stay, every byte. The header may name the columns by the table's own titles, in any order.
  void paste_rows_data() {
    QTest::addColumn<QString>("Text");
    QTest::newRow("the import's names") << Header +
                                               "1\tNew Bow\tBook\tA-Grade\t3\t30\tПродается\n"
                                               "3\tAdded\tBoots\tD-Grade\t4\t40\tНе продается\n";
    QTest::newRow("the table's titles, another order")
        << Say("Name\tSlot\tPrice\tCry\tGrade\tClass\tSale status\r\n",
               "Название\tНомер\tЦена\tCry\tГрейд\tКласс\tПродажа\r\n") +
               QStringLiteral(
                   "New Bow\t1\t30\t3\tA-Grade\tBook\tПродается\r\n"
                   "Added\t3\t40\t4\tD-Grade\tBoots\tНе продается\r\n");
  }
  void paste_rows() {
    QFETCH(QString, Text);
    TTableFixture Fixture;
    std::vector<TItem> Items = ThreeItems();
    Items[1].Gap2 = {1, 2, 3};
    TTableWindow& Window = Fixture.StartWith(Items);
    const TBytes Read = TableBytes(Window);
    ClickCell(Window, 2, NameColumn);
    PasteText(Window, Text);
    QCOMPARE(ListedRefusals(Window), QStringList());
    QCOMPARE(StatusText(Window), Say("Pasted 2 rows: 1 changed, 1 added",
                                     "Вставлены 2 строки: изменено 1, добавлено 1"));
    const TItemTable& Table = Window.Session().Table();
    QVERIFY(SameRecord(Table[0], Items[0]));
    QVERIFY(SameRecord(Table[2], Items[2]));
    QVERIFY(SameRecord(Table[1], Item("New Bow", 1, 4, 3, 30, 0)));
    QVERIFY(SameRecord(Table[3], Item("Added", 2, 1, 4, 40, 1)));
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3}));
    QTest::keyClick(Window.View(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TableBytes(Window), Read);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2}));
  }

  // An open line editor keeps Ctrl+C and Ctrl+V: its own text, not the table's cells.
  void line_editor_keeps_its_keys() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(ThreeItems());
    const TBytes Read = TableBytes(Window);
    QLineEdit* Line = EditCell(Window, 0, NameColumn, QStringLiteral("Axe"));
    QVERIFY(Line);
    QTest::keyClick(Line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Axe"));
    QTest::keyClick(Line, Qt::Key_End);
    QTest::keyClick(Line, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Line->text(), QStringLiteral("AxeAxe"));
    QCOMPARE(TableBytes(Window), Read);
    QTest::keyClick(Line, Qt::Key_Return);
    QCOMPARE(DecodeName(NameOf(Window.Session().Table()[0])), QStringLiteral("AxeAxe"));
  }
};

TABLE_TEST_MAIN(TablePasteTest)
#include "table_paste_test.moc"
