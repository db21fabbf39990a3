// Sorting and filtering the table window through its header and its filters: the slots
// shown, in their order, never changing the base.
#include <QListWidget>
#include <QToolButton>

#include "tests/table/table_fixture.h"

using namespace table_test;
using namespace table_test::user;

namespace {

// Names in Russian with ё and case to order, ties in every column, a class outside its list.
std::vector<TItem> Base() {
  return {
      Item("Меч", 13, 5, 1500, 2215248, 0),     // 0
      Item("лук", 3, 1, 10, 400, 1),            // 1
      Item("Ёж", 200, 1, 10, 400, 0),           // 2
      Item("Еж", 0, 0, 65535, 4294967295u, 1),  // 3
      Item("Ель", 13, 2, 9, 5000, 0),           // 4
      Item("ёлка", 1, 3, 100, 0, 0),            // 5
      Item("Меч", 3, 1, 10, 400, 1),            // 6
  };
}

}  // namespace

class TableViewTest : public QObject {
  Q_OBJECT

 private slots:
  void startsInSlotOrderOnTheFirstName() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(QApplication::focusWidget(), Window.View());
    QCOMPARE(Window.View()->currentIndex(), CellOf(Window, 0, NameColumn));
    QCOMPARE(Window.Counts()->text(),
             Say("7 of 1001 slots used · shown 7 of 7 · 0 changed",
                 "Занято ячеек: 7 из 1001 · показано 7 из 7 · изменено 0"));
  }

  void headerClicks_data() {
    QTest::addColumn<int>("Column");
    QTest::addColumn<int>("Clicks");
    QTest::addColumn<QList<int>>("Slots");
    QTest::newRow("slot, reversed") << int(SlotColumn) << 1 << QList<int>{6, 5, 4, 3, 2, 1, 0};
    // Еж, Ёж, ёлка, Ель, лук, Меч, Меч: ё beside е, case ignored, the tie by slot.
    QTest::newRow("name") << int(NameColumn) << 1 << QList<int>{3, 2, 5, 4, 1, 0, 6};
    QTest::newRow("name, reversed") << int(NameColumn) << 2 << QList<int>{0, 6, 1, 4, 5, 2, 3};
    // Blunt, Book, Bow, Bow, Sword, Sword, then 200 outside the list.
    QTest::newRow("class") << int(ClassColumn) << 1 << QList<int>{3, 5, 1, 6, 0, 4, 2};
    // NO-Grade, D-Grade x3, C-Grade, B-Grade, S-Grade.
    QTest::newRow("grade") << int(GradeColumn) << 1 << QList<int>{3, 1, 2, 6, 4, 5, 0};
    // 9, 10, 10, 10, 100, 1500, 65535: as numbers, not as text.
    QTest::newRow("Cry") << int(CryColumn) << 1 << QList<int>{4, 1, 2, 6, 5, 0, 3};
    QTest::newRow("price") << int(PriceColumn) << 1 << QList<int>{5, 1, 2, 6, 4, 0, 3};
    QTest::newRow("price, reversed") << int(PriceColumn) << 2 << QList<int>{3, 0, 4, 1, 2, 6, 5};
    // Продается before Не продается, as the list has them.
    QTest::newRow("sale status") << int(TradeColumn) << 1 << QList<int>{0, 2, 4, 5, 1, 3, 6};
    QTest::newRow("sale status, reversed")
        << int(TradeColumn) << 2 << QList<int>{1, 3, 6, 0, 2, 4, 5};
    QTest::newRow("three clicks") << int(CryColumn) << 3 << QList<int>{4, 1, 2, 6, 5, 0, 3};
  }
  void headerClicks() {
    QFETCH(int, Column);
    QFETCH(int, Clicks);
    QFETCH(QList<int>, Slots);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    for (int Click = 0; Click < Clicks; ++Click) ClickHeader(Window, Column);
    QCOMPARE(ShownSlots(Window), Slots);
    QVERIFY(Window.View()->currentIndex().isValid());
    QCOMPARE(Fixture.FileBytes(), FileOf(Base()));
    QVERIFY(!Window.isWindowModified());
  }

  // Ties fall by slot whatever was sorted or filtered before.
  void orderNeverDependsOnWhatCameBefore() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    ClickHeader(Window, NameColumn);
    ClickHeader(Window, NameColumn);
    ClickCell(Window, 0, PriceColumn);
    Press(Qt::Key_F, Qt::ControlModifier);
    Type(QApplication::focusWidget(), QStringLiteral(">100"));
    Press(Qt::Key_Escape);
    ClickHeader(Window, CryColumn);
    QCOMPARE(ShownSlots(Window), QList<int>({4, 1, 2, 6, 5, 0, 3}));
  }

  void textFilters_data() {
    QTest::addColumn<int>("Column");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QList<int>>("Slots");
    QTest::newRow("name, case and ё ignored") << int(NameColumn) << "ЕЖ" << QList<int>{2, 3};
    QTest::newRow("name with ё or е") << int(NameColumn) << "ёл" << QList<int>{4, 5};
    QTest::newRow("name without") << int(NameColumn) << "!меч" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("name equal") << int(NameColumn) << "=меч" << QList<int>{0, 6};
    QTest::newRow("name range") << int(NameColumn) << "е..ж" << QList<int>{2, 3, 4, 5};
    QTest::newRow("Cry contains") << int(CryColumn) << "10" << QList<int>{1, 2, 5, 6};
    QTest::newRow("Cry at least") << int(CryColumn) << ">=100" << QList<int>{0, 3, 5};
    QTest::newRow("price range") << int(PriceColumn) << "400..5000" << QList<int>{1, 2, 4, 6};
    QTest::newRow("price below") << int(PriceColumn) << "<1" << QList<int>{5};
    QTest::newRow("slot not equal") << int(SlotColumn) << "!=0" << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("slot range") << int(SlotColumn) << "2..4" << QList<int>{2, 3, 4};
    QTest::newRow("not a number: not applied")
        << int(PriceColumn) << ">1e3" << QList<int>{0, 1, 2, 3, 4, 5, 6};
  }
  // Typed into the filter of the current cell's column, reached with Ctrl+F.
  void textFilters() {
    QFETCH(int, Column);
    QFETCH(QString, Typed);
    QFETCH(QList<int>, Slots);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    ClickCell(Window, 1, Column);
    Press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), Window.Filters()->TextFilter(Column));
    Type(QApplication::focusWidget(), Typed);
    QCOMPARE(ShownSlots(Window), Slots);
    QVERIFY2(Window.Counts()->text().contains(
                 Say("shown %1 of 7", "показано %1 из 7").arg(Slots.size())),
             qPrintable(Window.Counts()->text()));
    if (Slots.size() == 7)
      QVERIFY(StatusText(Window).contains(
          Say("The Price filter is not applied: ", "Фильтр «Цена» не применён: ")));
    QVERIFY(Window.View()->currentIndex().isValid());
    // Escape clears the filter; a second one goes back to the table.
    Press(Qt::Key_Escape);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3, 4, 5, 6}));
    Press(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), Window.View());
    QCOMPARE(Fixture.FileBytes(), FileOf(Base()));
  }

  void columnsCombine() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    ClickCell(Window, 0, NameColumn);
    Press(Qt::Key_F, Qt::ControlModifier);
    Type(QApplication::focusWidget(), QStringLiteral("е"));
    Press(Qt::Key_Return);
    ClickCell(Window, 2, PriceColumn);
    Press(Qt::Key_F, Qt::ControlModifier);
    Type(QApplication::focusWidget(), QStringLiteral(">0"));
    QCOMPARE(ShownSlots(Window), QList<int>({0, 2, 3, 4, 6}));
  }

  // The operators come from a menu, for keyboards without < and >.
  void operatorMenuInsertsIntoTheFilter() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    TFilterBar* Filters = Window.Filters();
    Filters->TextFilter(CryColumn)->setFocus();
    Type(Filters->TextFilter(CryColumn), QStringLiteral("100"));
    QTest::mouseClick(Filters->OperatorButton(CryColumn), Qt::LeftButton);
    QMenu* Menu = Filters->OperatorMenu(CryColumn);
    QVERIFY(QTest::qWaitForWindowExposed(Menu));
    QAction* AtLeast = nullptr;
    for (QAction* Action : Menu->actions())
      if (Action->text().startsWith(QStringLiteral(">=\t"))) AtLeast = Action;
    QVERIFY(AtLeast);
    QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(AtLeast).center());
    QCOMPARE(Filters->TextFilter(CryColumn)->text(), QStringLiteral(">=100"));
    QCOMPARE(ShownSlots(Window), QList<int>({0, 3, 5}));
  }

  // A list column's filter is a checkable list of its entries, checked with Space.
  void listFilters() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    QToolButton* Button = Window.Filters()->ListButton(ClassColumn);
    QTest::mouseClick(Button, Qt::LeftButton);
    QListWidget* List = Window.Filters()->ListEntries(ClassColumn);
    QVERIFY(QTest::qWaitForWindowExposed(Window.Filters()->ListMenu(ClassColumn)));
    QStringList Entries;
    for (int Row = 0; Row < List->count(); ++Row) Entries << List->item(Row)->text();
    QCOMPARE(Entries, QStringList({Say("All", "Все"), "Blunt", "Book", "Boots", "Bow", "Dagger",
                                   "Dual Sword", "Fist", "Full Body", "Gloves", "Helmet",
                                   "Jewellery", "Lower Body", "Polearm", "Sword", "Upper Body",
                                   Say("Other values", "Другие значения")}));
    const auto Toggle = [List](int Row) {
      List->setCurrentRow(Row);
      QTest::keyClick(List, Qt::Key_Space);
    };
    Toggle(0);  // none
    QCOMPARE(ShownSlots(Window), QList<int>());
    Toggle(14);  // Sword
    QCOMPARE(ShownSlots(Window), QList<int>({0, 4}));
    Toggle(16);  // a class outside the list
    QCOMPARE(ShownSlots(Window), QList<int>({0, 2, 4}));
    QCOMPARE(List->item(0)->checkState(), Qt::PartiallyChecked);
    Window.Filters()->ListMenu(ClassColumn)->close();
    QVERIFY(Window.Counts()->text().contains(Say("shown 3 of 7", "показано 3 из 7")));
    // Escape on the filter shows every entry again.
    Button->setFocus();
    QTest::keyClick(Button, Qt::Key_Escape);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3, 4, 5, 6}));
  }

  // An edited row stays where it is until the user asks for the order again.
  void editedRowStaysUntilAsked() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    ClickHeader(Window, PriceColumn);
    QCOMPARE(ShownSlots(Window), QList<int>({5, 1, 2, 6, 4, 0, 3}));
    QVERIFY(!Window.OrderNote()->isVisible());
    QLineEdit* Editor = EditCell(Window, 5, PriceColumn, QStringLiteral("3000000"));
    QVERIFY(Editor);
    QTest::keyClick(Editor, Qt::Key_Return);
    QCOMPARE(ShownSlots(Window), QList<int>({5, 1, 2, 6, 4, 0, 3}));
    QVERIFY(Window.OrderNote()->isVisible());
    Press(Qt::Key_F5);
    QCOMPARE(ShownSlots(Window), QList<int>({1, 2, 6, 4, 0, 5, 3}));
    QVERIFY(!Window.OrderNote()->isVisible());

    // Filtered, an edit that fails the filter keeps the row until F5.
    ClickCell(Window, 1, CryColumn);
    Press(Qt::Key_F, Qt::ControlModifier);
    Type(QApplication::focusWidget(), QStringLiteral("=10"));
    QCOMPARE(ShownSlots(Window), QList<int>({1, 2, 6}));
    Editor = EditCell(Window, 2, CryColumn, QStringLiteral("11"));
    QTest::keyClick(Editor, Qt::Key_Tab);
    QCOMPARE(ShownSlots(Window), QList<int>({1, 2, 6}));
    QVERIFY(Window.OrderNote()->isVisible());
    Press(Qt::Key_Escape);             // the price editor Tab opened
    ClickHeader(Window, PriceColumn);  // a sort re-filters too
    QCOMPARE(ShownSlots(Window), QList<int>({1, 6}));
  }
};

TABLE_TEST_MAIN(TableViewTest)
#include "table_view_test.moc"
