// Edit > Change Selected…: one column of the selected rows set to one value, or Cry and price
// changed by a percentage or an amount, rounded half away from zero and kept within the
// column's range, the count said before and after; one undo step.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoStack>

#include "table/bulk_change_dialog.h"
#include "tests/table/table_fixture.h"

using namespace table_test;
using namespace table_test::user;

namespace {

// Selects the rows of the slots by their slot cells: a click, then a Shift+click.
void SelectRows(TTableWindow& Window, int First, int Last) {
  // The click makes First current and selected, and the Shift+click extends the selection to Last,
  // so rows First to Last inclusive are selected; the dialog's "3 items selected" rests on that.
  ClickCell(Window, First, SlotColumn);
  ClickCell(Window, Last, SlotColumn, Qt::ShiftModifier);
}

// Moves a drop-down list to the entry with the arrow keys, as a user does.
void Choose(QComboBox* Box, const QString& Entry) {
  // Key clicks reach only the focused box. Home starts the walk from the first entry, whatever was
  // chosen before.
  Box->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Box, Qt::Key_Home);
  // Steps at most count() times, so an entry that is not listed ends the loop and fails the
  // QCOMPARE below instead of spinning.
  for (int Step = 0; Step < Box->count() && Box->currentText() != Entry; ++Step)
    QTest::keyClick(Box, Qt::Key_Down);
  QCOMPARE(Box->currentText(), Entry);
}

// Returns null when the menu opened no dialog under the window or it never became exposed; callers
// QVERIFY the result.
TBulkChangeDialog* OpenDialog(TTableWindow& Window) {
  ChooseInMenu(Window, Say("Edit", "Правка"), Say("Change Selected", "Изменить выбранные"));
  auto* Dialog = Window.findChild<TBulkChangeDialog*>();
  if (Dialog && !QTest::qWaitForWindowExposed(Dialog)) return nullptr;
  return Dialog;
}

// The label that states, before anything is applied, how many rows are selected and how many would
// be changed and limited.
QString OutcomeText(TBulkChangeDialog* Dialog) {
  return Dialog->findChild<QLabel*>(QStringLiteral("BulkOutcome"))->text();
}

}  // namespace

// Drives the bulk-change dialog by keys and clicks, then checks the table in memory, the status
// bar and the single undo step.
class TableBulkTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives slots 0 to 2's values in the chosen column, the mode, the typed text, the
  // values expected after, and the counts that both the dialog and the status bar must end with.
  void change_data() {
    QTest::addColumn<QList<uint>>("Before");  // the column's values in slots 0, 1, 2
    QTest::addColumn<QString>("Column");
    QTest::addColumn<QString>("Mode");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QList<uint>>("After");
    QTest::addColumn<QString>("Counts");
    const QString Percent = Say("Change by a percentage", "Изменить на процент");
    const QString Amount = Say("Change by an amount", "Изменить на величину");
    const QString Set = Say("Set to one value", "Задать одно значение");
    const QString Price = Say("Price", "Цена"), Cry = Say("Cry", "Cry");
    // 5 × 1.10 = 5.5, which rounds half away from zero to 6 on every slot, so all three are
    // counted as changed.
    QTest::newRow("+10% on 5 is 5.5, so 6")
        << QList<uint>{5, 5, 5} << Price << Percent << "10" << QList<uint>{6, 6, 6}
        << Say("changed 3, limited 0", "изменено 3, ограничено 0");
    // 5 × 0.9 = 4.5 rounds to 5, its old value, so slot 0 is not counted as changed. 15 gives
    // 13.5, rounded to 14, and 25 gives 22.5, rounded to 23.
    QTest::newRow("-10% on 5 is 4.5, so 5, half away from zero")
        << QList<uint>{5, 15, 25} << Cry << Percent << "-10" << QList<uint>{5, 14, 23}
        << Say("changed 2, limited 0", "изменено 2, ограничено 0");
    // The comma is read as the decimal mark here: 4 × 1.125 = 4.5 rounds to 5, and 8 × 1.125 = 9
    // exactly.
    QTest::newRow("12,5% on 4 is 4.5, so 5")
        << QList<uint>{4, 4, 8} << Cry << Percent << "12,5" << QList<uint>{5, 5, 9}
        << Say("changed 3, limited 0", "изменено 3, ограничено 0");
    // 65535 × 1.1 and 60000 × 1.1 = 66000 both pass 65535 and are held there as limited, even the
    // one that ends where it began; only slot 0 counts as changed.
    QTest::newRow("+10% past Cry's 65535")
        << QList<uint>{5, 65535, 60000} << Cry << Percent << "+10" << QList<uint>{6, 65535, 65535}
        << Say("changed 1, limited 2", "изменено 1, ограничено 2");
    // 5 becomes −2.5 and 100 becomes −50, and both are limited to 0 rather than counted as changed
    // although they moved. 0 stays 0, neither changed nor limited.
    QTest::newRow("-150% below 0")
        << QList<uint>{5, 0, 100} << Price << Percent << "-150" << QList<uint>{0, 0, 0}
        << Say("changed 0, limited 2", "изменено 0, ограничено 2");
    // Both sums pass the price's maximum and stop at 4294967295 instead of wrapping. 1 + 1000 =
    // 1001 is the one change.
    QTest::newRow("price plus an amount past 4294967295")
        << QList<uint>{4294967000u, 1, 4294967295u} << Price << Amount << "+1000"
        << QList<uint>{4294967295u, 1001, 4294967295u}
        << Say("changed 1, limited 2", "изменено 1, ограничено 2");
    // 50 − 100 is limited at 0, while 150 − 100 = 50 and 100 − 100 = 0 land within range, so 0
    // reached exactly is not counted as limited.
    QTest::newRow("Cry minus an amount below 0")
        << QList<uint>{50, 150, 100} << Cry << Amount << "-100" << QList<uint>{0, 50, 0}
        << Say("changed 2, limited 1", "изменено 2, ограничено 1");
    // The typed maximum is within range, so every row differs from it and nothing is limited.
    QTest::newRow("price set") << QList<uint>{1, 2, 3} << Price << Set << "4294967295"
                               << QList<uint>{4294967295u, 4294967295u, 4294967295u}
                               << Say("changed 3, limited 0", "изменено 3, ограничено 0");
  }
  // Slots 0 to 2 selected of four; slot 3 keeps its value.
  void change() {
    QFETCH(QList<uint>, Before);
    QFETCH(QString, Column);
    QFETCH(QString, Mode);
    QFETCH(QString, Typed);
    QFETCH(QList<uint>, After);
    QFETCH(QString, Counts);
    const bool Cry = Column == u"Cry";  // the same title in both languages
    std::vector<TItem> Items;
    for (int Slot = 0; Slot < 4; ++Slot) {
      // Slot 3 lies outside the selection and holds 77 so that any spill past the selected rows
      // shows.
      const uint Value = Slot < 3 ? Before[Slot] : 77;
      // The column not being changed holds 9 in every slot, and the loop below checks that it
      // stays 9.
      Items.push_back(Item("Меч", 13, 1, Cry ? std::uint16_t(Value) : 9, Cry ? 9 : Value, 0));
    }
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Items);
    // The bytes as read, which the undo at the end must restore exactly.
    const TBytes Read = TableBytes(Window);
    SelectRows(Window, 0, 2);
    TBulkChangeDialog* Dialog = OpenDialog(Window);
    QVERIFY(Dialog);
    Choose(Dialog->findChild<QComboBox*>(QStringLiteral("BulkColumn")), Column);
    Choose(Dialog->findChild<QComboBox*>(QStringLiteral("BulkMode")), Mode);
    auto* Value = Dialog->findChild<QLineEdit*>(QStringLiteral("BulkValue"));
    Value->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(Value, Typed);
    // Said before: in the dialog, as it is typed.
    QCOMPARE(OutcomeText(Dialog), Say("3 items selected: ", "Выбрано 3 предмета: ") + Counts);
    // Return accepts the dialog. QTRY_VERIFY polls until it is no longer found under the window.
    QTest::keyClick(Value, Qt::Key_Return);
    QTRY_VERIFY(!Window.findChild<TBulkChangeDialog*>());
    // And after, in the status bar.
    QVERIFY2(StatusText(Window).endsWith(Counts), qPrintable(StatusText(Window)));
    const TItemTable& Table = Window.Session().Table();
    for (int Slot = 0; Slot < 4; ++Slot) {
      const uint Want = Slot < 3 ? After[Slot] : 77;
      // Cry is a 16-bit field, so both fields are widened to uint to compare with the row's
      // expected values.
      QCOMPARE(Cry ? uint(Table[Slot].Cry) : uint(Table[Slot].Price), Want);
      QCOMPARE(Cry ? Table[Slot].Price : Table[Slot].Cry, 9u);
    }
    // One step, undone to the byte.
    ChooseInMenu(Window, Say("Edit", "Правка"), Say("Undo", "Отменить"));
    QCOMPARE(TableBytes(Window), Read);
    // Undoing to the read bytes also clears the modified mark.
    QVERIFY(!Window.isWindowModified());
  }

  // A list column takes one of its entries; every other byte of the record stays.
  void set_list_entry() {
    TTableFixture Fixture;
    TItem First = Item("Лук", 0, 1, 10, 400, 0);
    // Gap2 means nothing to the table; giving it non-zero bytes shows that a bulk change copies it
    // through untouched.
    First.Gap2 = {7, 8, 9};
    TTableWindow& Window = Fixture.StartWith({First, Item("Ёж", 13, 1, 10, 400, 0)});
    SelectRows(Window, 0, 1);
    TBulkChangeDialog* Dialog = OpenDialog(Window);
    QVERIFY(Dialog);
    Choose(Dialog->findChild<QComboBox*>(QStringLiteral("BulkColumn")), Say("Class", "Класс"));
    // A list column offers a single mode, choosing an entry, and no arithmetic modes.
    QCOMPARE(Dialog->findChild<QComboBox*>(QStringLiteral("BulkMode"))->count(), 1);
    // Class entries are compared untranslated, so "Bow" is chosen in either language.
    Choose(Dialog->findChild<QComboBox*>(QStringLiteral("BulkEntry")), QStringLiteral("Bow"));
    QCOMPARE(OutcomeText(Dialog), Say("2 items selected: changed 2, limited 0",
                                      "Выбрано 2 предмета: изменено 2, ограничено 0"));
    QTest::mouseClick(Dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    TItem Want = First;
    Want.ItemClass = 3;  // Bow
    // After the change the table in memory still has its full size in slots.
    QCOMPARE(TableBytes(Window).size(), sizeof(TItemTable));
    QVERIFY(SameRecord(Window.Session().Table()[0], Want));
    QCOMPARE(Window.Session().Table()[0].Gap2, First.Gap2);
    QCOMPARE(Window.Session().Table()[1].ItemClass, 3);
    // Ampersands mark mnemonics in action text and are removed before the comparison.
    QCOMPARE(Window.findChild<QAction*>(QStringLiteral("UndoAction"))->text().remove(u'&'),
             Say("Undo Change Class of 2 items", "Отменить: Изменение «Класс» у 2 предметов"));
  }

  // Cancel, or a value that is not one, changes nothing.
  void refused_and_cancelled() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith({Item("Лук", 0, 1, 10, 400, 0)});
    const TBytes Read = TableBytes(Window);
    SelectRows(Window, 0, 0);
    TBulkChangeDialog* Dialog = OpenDialog(Window);
    QVERIFY(Dialog);
    Choose(Dialog->findChild<QComboBox*>(QStringLiteral("BulkColumn")), Say("Cry", "Cry"));
    auto* Value = Dialog->findChild<QLineEdit*>(QStringLiteral("BulkValue"));
    Value->setFocus(Qt::OtherFocusReason);
    // 65536 is one past Cry's maximum, so the outcome names 65535 and Ok is disabled.
    QTest::keyClicks(Value, QStringLiteral("65536"));
    QVERIFY2(OutcomeText(Dialog).contains(u"65535"), qPrintable(OutcomeText(Dialog)));
    QVERIFY(!Dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    // Return on a refused value must not accept the dialog; only Escape then closes it.
    QTest::keyClick(Value, Qt::Key_Return);
    QTest::keyClick(Value, Qt::Key_Escape);
    QTRY_VERIFY(!Window.findChild<TBulkChangeDialog*>());
    QCOMPARE(TableBytes(Window), Read);
    // No undo step was pushed, so the Undo action stays disabled.
    QVERIFY(!Window.findChild<QAction*>(QStringLiteral("UndoAction"))->isEnabled());
  }
};

// Supplies main for this QObject test. The .moc include below is needed because a Q_OBJECT class
// is declared in this .cpp.
TABLE_TEST_MAIN(TableBulkTest)
#include "table_bulk_test.moc"
