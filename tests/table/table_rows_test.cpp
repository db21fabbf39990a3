// Adding, cloning, deleting and closing gaps through the keys and the menus, with the slots
// that move, each one undo step undone and redone to the byte.
#include <QUndoStack>

#include "tests/table/table_fixture.h"

using namespace table_test;
using namespace table_test::user;

namespace {

// Items named by the letters, each with bytes of its own in its gaps, so that a record moved
// or brought back whole is told from one rebuilt.
std::vector<TItem> Letters(const char* Names) {
  // Each character of Names gives one slot: '_' an empty one, any other a used item named by that
  // letter, so "AB_D" is four slots with slot 2 empty, and an empty string gives none.
  std::vector<TItem> Items;
  for (const char* Name = Names; *Name; ++Name) {
    if (*Name == '_') {
      Items.push_back(Empty());
      continue;
    }
    // The letter's character code and 100 times it go into the item, so 'A' gives 65 and 6500 and
    // no two letters' records are equal.
    TItem Made = Item(std::string(1, *Name).c_str(), 1, 2, std::uint16_t(*Name), 100u * *Name, 1);
    Made.Gap1 = std::uint8_t(*Name);
    // Gap2 holds the letter, 0xEE and the letter again, e.g. 65, 0xEE, 65 for A, so each record's
    // gap bytes are its own.
    Made.Gap2 = {std::uint8_t(*Name), 0xEE, std::uint8_t(*Name)};
    Items.push_back(Made);
  }
  return Items;
}

// The names by slot, "" for an empty slot, up to the last used one.
QStringList Names(const TTableWindow& Window) {
  const TItemTable& Table = Window.Session().Table();
  QStringList Out;
  for (const TItem& One : Table) Out << (IsUsed(One) ? DecodeName(NameOf(One)) : QString());
  while (!Out.isEmpty() && Out.back().isEmpty()) Out.pop_back();
  return Out;
}

// The first slot is clicked plainly to replace any selection and each later one with Ctrl to add
// to it, so {4, 0} clicks slot 4 and then adds slot 0.
void SelectSlots(TTableWindow& Window, const QList<int>& Slots) {
  for (qsizetype At = 0; At < Slots.size(); ++At)
    ClickCell(Window, Slots[At], NameColumn, At == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

// The action is found by object name and its '&' mnemonic markers are removed, so the text
// compares with a plain label such as Undo Add item.
QString EditMenuEntry(TTableWindow& Window, const char* Name) {
  return Window.findChild<QAction*>(QLatin1String(Name))->text().remove(u'&');
}

}  // namespace

class TableRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void add_data() {
    QTest::addColumn<QKeySequence>("Keys");
    QTest::newRow("Insert") << QKeySequence(Qt::Key_Insert);
    QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N);
  }
  // A new item in the first empty slot, with the lists' first entries and 0, 0, as the
  // designed window stores it: the bytes behind its name and in the gaps stay.
  void add() {
    QFETCH(QKeySequence, Keys);
    TTableFixture Fixture;
    // Slot 2 is empty, its length byte 0, but keeps old name bytes, gap bytes and field values, so
    // the test can see which bytes an add overwrites.
    TRecord Left = RecordOf({.ItemClass = 9,
                             .Grade = 4,
                             .NameLength = 0,
                             .NameChars = "oldname",
                             .Gap1 = 0x33,
                             .Cry = 5,
                             .Price = 6,
                             .Trade = 1,
                             .Gap2 = {4, 5, 6}});
    std::vector<TItem> Items = Letters("AB");
    Items.push_back(ItemOf(Left));
    Items.push_back(Letters("D")[0]);
    // The base is A, B, the empty record in slot 2 and D in slot 3; Before keeps its bytes for the
    // undo check.
    TTableWindow& Window = Fixture.StartWith(Items);
    const TBytes Before = TableBytes(Window);
    QTest::keySequence(Window.View(), Keys);
    // The key opens a name editor on slot 2, the first empty slot, and its row is shown before any
    // name is typed.
    auto* Editor = qobject_cast<QLineEdit*>(OpenEditor(Window));
    QVERIFY(Editor);
    QCOMPARE(Window.View()->currentIndex(), CellOf(Window, 2, NameColumn));
    // Before the name is committed the row already shows class Blunt and price 0, matching the
    // zeros Added stores.
    QCOMPARE(CellOf(Window, 2, ClassColumn).data().toString(), QStringLiteral("Blunt"));
    QCOMPARE(CellOf(Window, 2, PriceColumn).data().toString(), QStringLiteral("0"));
    Type(Editor, QStringLiteral("Щит"));
    QTest::keyClick(Editor, Qt::Key_Return);
    // Only the three name bytes are written over: "old" becomes the encoded name and "name" stays
    // from "oldname", as do Gap1 0x33 and Gap2 4, 5, 6, while class, grade, Cry, price and trade
    // go from 9, 4, 5, 6, 1 to 0.
    const TRecord Added = RecordOf({.ItemClass = 0,
                                    .Grade = 0,
                                    .NameLength = 3,
                                    .NameChars = EncodeName(QStringLiteral("Щит")) + "name",
                                    .Gap1 = 0x33,
                                    .Cry = 0,
                                    .Price = 0,
                                    .Trade = 0,
                                    .Gap2 = {4, 5, 6}});
    QCOMPARE(RecordOf(Window.Session().Table()[2]), Added);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3}));
    // The add and its name form one step, named in the Edit menu's undo entry.
    QCOMPARE(EditMenuEntry(Window, "UndoAction"),
             Say("Undo Add item", "Отменить: Добавление предмета"));
    QVERIFY(Window.isWindowModified());

    // One Ctrl+Z takes back the name and the add together: every byte as loaded, slot 2 hidden
    // again and the window unmodified.
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TableBytes(Window), Before);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 3}));
    QVERIFY(!Window.isWindowModified());
    // Ctrl+Shift+Z redoes; the step is then undone once more so that Ctrl+Y, the other redo key,
    // has a step to redo.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(RecordOf(Window.Session().Table()[2]), Added);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(RecordOf(Window.Session().Table()[2]), Added);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3}));
  }

  // Four ways to leave the new row's editor with no name; each must leave the base as it was.
  void addLeftWithoutANameAddsNothing_data() {
    QTest::addColumn<QString>("Leaving");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("a click elsewhere") << "click";
    QTest::newRow("a name typed and erased") << "erased";
  }
  void addLeftWithoutANameAddsNothing() {
    QFETCH(QString, Leaving);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Letters("ABC"));
    // Insert opens the editor on slot 3, the first empty slot after A, B and C, and its row is
    // shown while the editor is open.
    Press(Qt::Key_Insert);
    auto* Editor = qobject_cast<QLineEdit*>(OpenEditor(Window));
    QVERIFY(Editor);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3}));
    if (Leaving == QStringLiteral("Escape")) {
      QTest::keyClick(Editor, Qt::Key_Escape);
    } else if (Leaving == QStringLiteral("Enter")) {
      QTest::keyClick(Editor, Qt::Key_Return);
    } else if (Leaving == QStringLiteral("click")) {
      ClickCell(Window, 0, PriceColumn);
    } else {
      // Typing and erasing two characters leaves the editor empty again before Return.
      Type(Editor, QStringLiteral("ab"));
      QTest::keyClick(Editor, Qt::Key_Backspace);
      QTest::keyClick(Editor, Qt::Key_Backspace);
      QTest::keyClick(Editor, Qt::Key_Return);
    }
    // QTRY_VERIFY re-checks while events are processed, until the editor is gone or the wait times
    // out.
    QTRY_VERIFY(!OpenEditor(Window));
    // The row for slot 3 is gone, the bytes equal a freshly saved A, B, C, no undo step exists and
    // the current index still points at a row.
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2}));
    QCOMPARE(TableBytes(Window), SavedFile(Letters("ABC")));
    QVERIFY(!Window.findChild<QAction*>(QStringLiteral("UndoAction"))->isEnabled());
    QVERIFY(!Window.isWindowModified());
    QVERIFY(Window.View()->currentIndex().isValid());
  }

  void addAndCloneInAFullBaseSaySoAndChangeNothing() {
    TTableFixture Fixture;
    std::vector<TItem> Full;
    for (std::size_t Slot = 0; Slot < Slots; ++Slot)
      Full.push_back(Item(("I" + std::to_string(Slot)).c_str()));
    TTableWindow& Window = Fixture.StartWith(Full);
    // With every slot used, Insert opens no editor and the status bar says the base is full.
    Press(Qt::Key_Insert);
    QVERIFY(!OpenEditor(Window));
    QVERIFY(StatusText(Window).contains(Say("The base is full", "База заполнена")));
    // Ctrl+D on the current row is refused with the same message.
    Press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(StatusText(Window).contains(Say("The base is full", "База заполнена")));
    // The row count stays 1001, one per used slot, and nothing is marked modified.
    QCOMPARE(Window.View()->model()->rowCount(), 1001);
    QVERIFY(!Window.isWindowModified());
  }

  // Copies of every byte into the first empty slots in slot order.
  void clone() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Letters("AB_DE"));
    const TBytes Before = TableBytes(Window);
    // Slot 4 is selected before slot 0, but the copies go by slot order: A, from slot 0, into 2,
    // then E, from slot 4, into 5, the next empty slot after 4.
    SelectSlots(Window, {4, 0});
    Press(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Names(Window), QStringList({"A", "B", "A", "D", "E", "E"}));
    // The copies are byte for byte the letters' own records, gaps included.
    QCOMPARE(RecordOf(Window.Session().Table()[2]), RecordOf(Letters("A")[0]));
    QCOMPARE(RecordOf(Window.Session().Table()[5]), RecordOf(Letters("E")[0]));
    QVERIFY2(StatusText(Window).contains(
                 Say("Cloned 2 items into slots 2, 5", "Клонированы 2 предмета в ячейки 2, 5")),
             qPrintable(StatusText(Window)));
    QCOMPARE(EditMenuEntry(Window, "UndoAction"),
             Say("Undo Clone 2 items", "Отменить: Клонирование 2 предметов"));
    QList<int> Selected;
    // The first column's text of each selected row is read as a number, showing the selection has
    // moved to the new copies.
    for (const QModelIndex& Row : Window.View()->selectionModel()->selectedRows())
      Selected << Row.data().toInt();
    // Sorted so the check does not depend on the order in which selectedRows lists them.
    std::sort(Selected.begin(), Selected.end());
    QCOMPARE(Selected, QList<int>({2, 5}));
    Press(Qt::Key_Z, Qt::ControlModifier);
    // Undo clears slots 2 and 5 back to their loaded bytes and hides their rows.
    QCOMPARE(TableBytes(Window), Before);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 3, 4}));
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Names(Window), QStringList({"A", "B", "A", "D", "E", "E"}));
  }

  void cloneWithFewerFreeSlotsThanAskedDoesNothing() {
    TTableFixture Fixture;
    std::vector<TItem> Items;
    // All but one slot hold an item, leaving exactly one free.
    for (std::size_t Slot = 0; Slot + 1 < Slots; ++Slot) Items.push_back(Item("X"));
    TTableWindow& Window = Fixture.StartWith(Items);
    SelectSlots(Window, {0, 1});
    // Two clones are asked for with one slot free: the whole request is refused rather than done
    // in part, and the status bar says how many are free.
    Press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY2(StatusText(Window).contains(Say("but only 1 slot free", "а свободна только 1 ячейка")),
             qPrintable(StatusText(Window)));
    // 1000 rows, one per used slot, so no copy was made.
    QCOMPARE(Window.View()->model()->rowCount(), 1000);
    QVERIFY(!Window.isWindowModified());
  }

  // As the designed window deletes one by one from the highest slot down: the last listed
  // item moves into each freed slot.
  void deleteKey_data() {
    // The traces go from the highest selected slot down: in "the first two", deleting slot 1 moves
    // E from 4 to 1, then deleting slot 0 moves D, now the last listed, from 3 to 0. In AB_D, D
    // lies behind the empty slot 2, so it is emptied where it is and only B moves, 1 to 0.
    QTest::addColumn<QString>("Base");
    QTest::addColumn<QList<int>>("Selected");
    QTest::addColumn<QStringList>("After");
    QTest::addColumn<QString>("Said");
    QTest::newRow("one") << "ABCDE" << QList<int>{1} << QStringList{"A", "E", "C", "D"}
                         << Say("Deleted 1 item; moved: slot 4 to 1",
                                "Удалён 1 предмет; перемещены: из ячейки 4 в 1");
    QTest::newRow("the last") << "ABCDE" << QList<int>{4} << QStringList{"A", "B", "C", "D"}
                              << Say("Deleted 1 item", "Удалён 1 предмет");
    QTest::newRow("the first two")
        << "ABCDE" << QList<int>{0, 1} << QStringList{"D", "E", "C"}
        << Say("Deleted 2 items; moved: slot 3 to 0, slot 4 to 1",
               "Удалено 2 предмета; перемещены: из ячейки 3 в 0, из ячейки 4 в 1");
    QTest::newRow("behind a gap and listed")
        << "AB_D" << QList<int>{3, 0} << QStringList{"B"}
        << Say("Deleted 2 items; moved: slot 1 to 0",
               "Удалено 2 предмета; перемещены: из ячейки 1 в 0");
  }
  void deleteKey() {
    QFETCH(QString, Base);
    QFETCH(QList<int>, Selected);
    QFETCH(QStringList, After);
    QFETCH(QString, Said);
    TTableFixture Fixture;
    // Base holds plain ASCII letters, so toLatin1 passes them to Letters as typed.
    TTableWindow& Window = Fixture.StartWith(Letters(Base.toLatin1().constData()));
    const TBytes Before = TableBytes(Window);
    SelectSlots(Window, Selected);
    Press(Qt::Key_Delete);
    QCOMPARE(Names(Window), After);
    QVERIFY2(StatusText(Window).contains(Said), qPrintable(StatusText(Window)));
    QVERIFY(Window.View()->currentIndex().isValid());
    // Only used slots are shown, so the row count equals the names left after deleting.
    QCOMPARE(Window.View()->model()->rowCount(), int(After.size()));
    // One undo restores every deleted and moved byte; Ctrl+Shift+Z then redoes the whole delete.
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TableBytes(Window), Before);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Names(Window), After);
  }

  // Rows a step brings back are filtered as they come: the status bar says when one is hidden.
  void rowsBroughtBackUnderAFilterAreToldWhenHidden() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Letters("ABCDE"));
    ClickCell(Window, 0, NameColumn);
    // Ctrl+F focuses the filter of the current cell's column, the name; "!e" keeps only names
    // without e, case ignored, hiding E in slot 4.
    Press(Qt::Key_F, Qt::ControlModifier);
    Type(QApplication::focusWidget(), QStringLiteral("!e"));
    Press(Qt::Key_Return);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3}));
    ClickCell(Window, 3, NameColumn);
    Press(Qt::Key_Delete);  // E moves into slot 3, where the row stays until asked
    QCOMPARE(Names(Window), QStringList({"A", "B", "C", "E"}));
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3}));
    // The order note is shown while a row stays that the filter would now hide.
    QVERIFY(Window.OrderNote()->isVisible());
    Press(Qt::Key_Z, Qt::ControlModifier);  // D comes back to slot 3, E to slot 4: hidden
    QCOMPARE(Names(Window), QStringList({"A", "B", "C", "D", "E"}));
    // Slot 4 is used again but its row is not added, since E fails the filter.
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3}));
    QVERIFY2(StatusText(Window).contains(Say("; 1 row back but hidden by the filters",
                                             "; вернулась 1 строка, но скрыта фильтрами")),
             qPrintable(StatusText(Window)));
  }

  // In an open line editor Delete, Ctrl+D, Ctrl+Z and Ctrl+Y are the editor's own.
  void anOpenEditorKeepsItsKeys() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Letters("AB"));
    QLineEdit* Editor = EditCell(Window, 0, NameColumn, QStringLiteral("xyz"));
    // The editor on slot 0's name holds xyz; Home puts the cursor before x.
    QTest::keyClick(Editor, Qt::Key_Home);
    // Delete removes x in the editor rather than deleting the selected row.
    Press(Qt::Key_Delete);
    QCOMPARE(Editor->text(), QStringLiteral("yz"));
    // Ctrl+D is the line editor's delete to the right, removing y, rather than a clone.
    Press(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Editor->text(), QStringLiteral("z"));
    Press(Qt::Key_Z, Qt::ControlModifier);  // the line's undo takes both deletions back
    QCOMPARE(Editor->text(), QStringLiteral("xyz"));
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Editor->text(), QStringLiteral("z"));
    // The base is untouched and the same editor is still open: none of these keys reached the
    // window.
    QCOMPARE(Names(Window), QStringList({"A", "B"}));
    QCOMPARE(OpenEditor(Window), Editor);
  }

  void closeGaps() {
    TTableFixture Fixture;
    // Slots 1, 3 and 4 are empty, with C, F and G lying after the first gap.
    TTableWindow& Window = Fixture.StartWith(Letters("A_C__FG"));
    const TBytes Before = TableBytes(Window);
    ChooseInMenu(Window, Say("Edit", "Правка"), Say("Close Gaps", "Убрать пропуски"));
    // Items move in slot order into the lowest free slots: C from 2 to 1, F from 5 to 2, G from 6
    // to 3, each move listed in the status line.
    QCOMPARE(Names(Window), QStringList({"A", "C", "F", "G"}));
    QVERIFY2(
        StatusText(Window) ==
            Say("Gaps closed; moved: slot 2 to 1, slot 5 to 2, slot 6 to 3",
                "Пропуски убраны; перемещены: из ячейки 2 в 1, из ячейки 5 в 2, из ячейки 6 в 3"),
        qPrintable(StatusText(Window)));
    QCOMPARE(RecordOf(Window.Session().Table()[2]), RecordOf(Letters("F")[0]));
    // With no gap left, the counts report no unlisted items.
    QVERIFY(!Window.Counts()->text().contains(Say("not listed", "не показаны")));
    ChooseInMenu(Window, Say("Edit", "Правка"),
                 Say("Undo Close gaps", "Отменить: Удаление пропусков"));
    QCOMPARE(TableBytes(Window), Before);
    // Back with the gaps, the counts again say 3 not listed: C, F and G, the items after the first
    // empty slot.
    QVERIFY(Window.Counts()->text().endsWith(Say(" · 3 not listed by the Items Base window",
                                                 " · не показаны в окне «База предметов»: 3")));
  }

  // The window is unmodified exactly when the bytes are as last loaded or saved, whatever
  // the undo history.
  void unmodifiedBackAtTheSavedBytes() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Letters("AB"));
    // Setting slot 0's Cry to 7 makes the window modified and names the step Edit Cry.
    QTest::keyClick(EditCell(Window, 0, CryColumn, QStringLiteral("7")), Qt::Key_Return);
    QCOMPARE(EditMenuEntry(Window, "UndoAction"), Say("Undo Edit Cry", "Отменить: Правка Cry"));
    QVERIFY(Window.isWindowModified());
    // Undoing from the menu brings back the loaded bytes, so the window is unmodified with a step
    // left to redo.
    ChooseInMenu(Window, Say("Edit", "Правка"), Say("Undo Edit Cry", "Отменить: Правка Cry"));
    QVERIFY(!Window.isWindowModified());
    QCOMPARE(EditMenuEntry(Window, "RedoAction"), Say("Redo Edit Cry", "Повторить: Правка Cry"));
    // Redo and then save: the bytes with Cry 7 become the saved ones.
    Press(Qt::Key_Y, Qt::ControlModifier);
    Press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Window.isWindowModified());
    // Undo now leads away from the saved bytes, so the window is modified even though the stack
    // went back a step.
    Press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Window.isWindowModified());
    // A new edit, not the redo, puts Cry back to 7; the bytes equal the saved ones again, so the
    // window is unmodified.
    QTest::keyClick(EditCell(Window, 0, CryColumn, QStringLiteral("7")), Qt::Key_Return);
    QVERIFY(!Window.isWindowModified());
  }

  // A step over every row undone and redone as one, the current cell kept.
  void aStepOverAFullBase() {
    TTableFixture Fixture;
    std::vector<TItem> Full;
    // Each item gets its slot number as a value, so every record differs and a wrong restore shows
    // in the bytes.
    for (std::size_t Slot = 0; Slot < Slots; ++Slot)
      Full.push_back(Item(("I" + std::to_string(Slot)).c_str(), 0, 0, 0, std::uint32_t(Slot)));
    TTableWindow& Window = Fixture.StartWith(Full);
    const TBytes Before = TableBytes(Window);
    Window.View()->selectAll();
    // Deleting every slot is a single step: one Ctrl+Z brings back all 1001 rows byte for byte,
    // and one Ctrl+Y empties them again.
    Press(Qt::Key_Delete);
    QCOMPARE(Window.View()->model()->rowCount(), 0);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Window.View()->model()->rowCount(), 1001);
    QCOMPARE(TableBytes(Window), Before);
    // The current index still points at a row after all rows went and came back.
    QVERIFY(Window.View()->currentIndex().isValid());
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Window.View()->model()->rowCount(), 0);
  }
};

TABLE_TEST_MAIN(TableRowsTest)
#include "table_rows_test.moc"
