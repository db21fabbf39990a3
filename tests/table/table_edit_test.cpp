// Editing cells in place: each editor's refusals, what an edit changes (that field's bytes and
// nothing else), a value outside its list kept, and the changed marks.
#include <QComboBox>

#include "tests/table/table_fixture.h"

using namespace table_test;
using namespace table_test::user;

namespace {

// Slot 0 holds bytes without meaning: behind its name, in both gaps. Slot 2's class is
// outside the list. Slot 5 is empty, but not zero.
TBytes Base() {
  // Slot 0 is built field by field so that it can carry filler 0x5A after its three name
  // characters, a Gap1 of 0x11 and a Gap2 of 1, 2, 3. A save must write every one of those bytes
  // back unchanged.
  TBytes Bytes = FileOf(std::vector<TRecord>{
      RecordOf({.ItemClass = 13,
                .Grade = 5,
                .NameLength = 3,
                .NameChars = EncodeName(QStringLiteral("Меч")),
                .Filler = 0x5A,
                .Gap1 = 0x11,
                .Cry = 1500,
                .Price = 2215248,
                .Trade = 0,
                .Gap2 = {1, 2, 3}}),
      RecordOf(3, EncodeName(QStringLiteral("Лук")), 1, 10, 400, 1),
      RecordOf(200, EncodeName(QStringLiteral("Ёж")), 1, 10, 400, 0),
  });
  // Padded with zeros to the 1001 slots of a full file, 44044 bytes, so each comparison covers the
  // whole file a save writes.
  Bytes.resize(FullFileSize, 0);
  // Every byte of slot 5 becomes 0x77, and then only its name length is set back to 0; its
  // emptiness rests on that single byte.
  for (std::size_t At = 5 * RecordLength; At < 6 * RecordLength; ++At) Bytes[At] = 0x77;
  Bytes[5 * RecordLength + AtNameLength] = 0;
  return Bytes;
}

// The file is written before Start so the window opens on Base().
TTableWindow& StartOnBase(TTableFixture& Fixture) {
  WriteBytes(ItemsFile, Base());
  return Fixture.Start();
}

// EditRole gives the stored value, a uint for Cry and price, rather than the shown text, so
// comparisons see what the record holds.
QVariant Stored(const TTableWindow& Window, int Slot, int Column) {
  return CellOf(Window, Slot, Column).data(Qt::EditRole);
}

}  // namespace

// Each test starts its own fixture and window, edits by keys and clicks, and compares the saved
// file with Base() patched only where the edit should land.
class TableEditTest : public QObject {
  Q_OBJECT

 private slots:
  // Held shows the editor filtering as it types: characters that cannot be stored are dropped at
  // once, while a value that is only out of range is held whole so that Enter can refuse it.
  void refusals_data() {
    QTest::addColumn<int>("Column");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Held");    // what the editor holds after the typing
    QTest::addColumn<QString>("Said");    // in the status bar
    QTest::addColumn<QVariant>("Taken");  // by Enter; invalid: refused, the editor stays
    const QString Thirty(30, u'я');
    // The 31st character is dropped while typing, so 30 are held and Enter takes them.
    QTest::newRow("name of 31") << int(NameColumn) << Thirty + u'я' << Thirty
                                << Say("at most 30 characters", "не больше 30 символов")
                                << QVariant(Thirty);
    QTest::newRow("name with omega")
        << int(NameColumn) << "aΩb"
        << "ab" << Say("cannot be stored", "нельзя записать") << QVariant("ab");
    QTest::newRow("name with an ideograph")
        << int(NameColumn) << "a日"
        << "a" << Say("of the Windows-1251 code page", "кодовой страницы Windows-1251")
        << QVariant("a");
    QTest::newRow("name with a control")
        << int(NameColumn) << "a\x01z"
        << "az" << Say("control character U+0001", "управляющего символа U+0001") << QVariant("az");
    // The euro sign is held and taken with no message, so Said is empty.
    QTest::newRow("name, euro sign taken") << int(NameColumn) << "€5"
                                           << "€5"
                                           << "" << QVariant("€5");
    // An empty name is refused on Enter, and the editor stays open.
    QTest::newRow("empty name") << int(NameColumn) << ""
                                << "" << Say("cannot be empty", "не может быть пустым")
                                << QVariant();
    QTest::newRow("Cry 65536") << int(CryColumn) << "65536"
                               << "65536" << Say("from 0 to 65535", "от 0 до 65535") << QVariant();
    // The minus is dropped as a non-digit, leaving 1, which is then taken.
    QTest::newRow("Cry -1") << int(CryColumn) << "-1"
                            << "1" << Say("digits only", "только цифры") << QVariant(1u);
    // Only the digits 1 and 3 survive, so 1e3 becomes 13, not 1000.
    QTest::newRow("Cry 1e3") << int(CryColumn) << "1e3"
                             << "13" << Say("digits only", "только цифры") << QVariant(13u);
    QTest::newRow("empty Cry") << int(CryColumn) << ""
                               << "" << Say("from 0 to 65535", "от 0 до 65535") << QVariant();
    // One past the 32-bit maximum: all ten digits are held and refused on Enter, while the maximum
    // itself in the next row is taken.
    QTest::newRow("price 4294967296")
        << int(PriceColumn) << "4294967296"
        << "4294967296" << Say("from 0 to 4294967295", "от 0 до 4294967295") << QVariant();
    QTest::newRow("price 4294967295") << int(PriceColumn) << "4294967295"
                                      << "4294967295"
                                      << "" << QVariant(4294967295u);
    QTest::newRow("price -1") << int(PriceColumn) << "-1"
                              << "1" << Say("digits only", "только цифры") << QVariant(1u);
  }
  void refusals() {
    QFETCH(int, Column);
    QFETCH(QString, Typed);
    QFETCH(QString, Held);
    QFETCH(QString, Said);
    QFETCH(QVariant, Taken);
    TTableFixture Fixture;
    TTableWindow& Window = StartOnBase(Fixture);
    // Slot 1 holds ordinary values; Before is what a refused edit must leave stored.
    const QVariant Before = Stored(Window, 1, Column);
    QLineEdit* Editor = EditCell(Window, 1, Column, Typed);
    QVERIFY(Editor);
    QCOMPARE(Editor->text(), Held);
    // For a taken value, any message must already have appeared while typing, before Enter. An
    // empty Said expects none.
    if (!Said.isEmpty() && Taken.isValid())
      QVERIFY2(StatusText(Window).contains(Said), qPrintable(StatusText(Window)));
    QTest::keyClick(Editor, Qt::Key_Return);
    // A taken value closes the editor and stores the held text, not the typed one.
    if (Taken.isValid()) {
      QVERIFY(!OpenEditor(Window));
      QCOMPARE(Stored(Window, 1, Column), Taken);
      return;
    }
    // A refused value keeps the same editor open and the stored value unchanged. Escape then
    // discards it, and the window stays unmodified.
    QCOMPARE(OpenEditor(Window), Editor);
    QVERIFY2(StatusText(Window).contains(Said), qPrintable(StatusText(Window)));
    QCOMPARE(Stored(Window, 1, Column), Before);
    QTest::keyClick(Editor, Qt::Key_Escape);
    QVERIFY(!OpenEditor(Window));
    QCOMPARE(Stored(Window, 1, Column), Before);
    QVERIFY(!Window.isWindowModified());
  }

  // Qt drops invalid input when the focus leaves an editor; here it stays, and says why.
  void invalidInputKeepsItsEditorWhenTheFocusLeaves() {
    TTableFixture Fixture;
    TTableWindow& Window = StartOnBase(Fixture);
    QLineEdit* Editor = EditCell(Window, 1, CryColumn, QStringLiteral("70000"));
    // Clicking another cell moves the focus away, and the focus must return to the refused editor.
    ClickCell(Window, 0, NameColumn);
    QTRY_COMPARE(QApplication::focusWidget(), Editor);
    QCOMPARE(OpenEditor(Window), Editor);
    QCOMPARE(Editor->text(), QStringLiteral("70000"));
    QVERIFY(StatusText(Window).contains(Say("from 0 to 65535", "от 0 до 65535")));
    // The current cell stays on the refused one, so the user is not moved away from it.
    QCOMPARE(Window.View()->currentIndex(), CellOf(Window, 1, CryColumn));
    // Nor does a save or a sort take it.
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Fixture.FileBytes(), Base());
    // Sorting by Cry would put slot 0 (1500) after slots 1 and 2 (10 each); the order staying 0,
    // 1, 2 shows that the header click was refused.
    ClickHeader(Window, CryColumn);
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2}));
    QCOMPARE(OpenEditor(Window), Editor);
    // Backspace turns 70000 into 7000, which is within range, so Return takes it.
    QTest::keyClick(Editor, Qt::Key_Backspace);
    QTest::keyClick(Editor, Qt::Key_Return);
    QCOMPARE(Stored(Window, 1, CryColumn), QVariant(7000u));
  }

  // Ctrl+S in an open editor takes its input first, then saves.
  void savingTakesTheOpenEditorFirst() {
    TTableFixture Fixture;
    TTableWindow& Window = StartOnBase(Fixture);
    QLineEdit* Editor = EditCell(Window, 1, CryColumn, QStringLiteral("258"));
    QVERIFY(Editor);
    // Ctrl+S pressed inside the editor must commit 258 before it saves.
    QTest::keyClick(Editor, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!OpenEditor(Window));
    TBytes Expected = Base();
    // 258 is 0x0102, stored little-endian at slot 1's Cry offset: 2, then 1.
    Expected[RecordLength + AtCry] = 2;
    Expected[RecordLength + AtCry + 1] = 1;
    QCOMPARE(Fixture.FileBytes(), Expected);
    QVERIFY(!Window.isWindowModified());
  }

  void editorsOpenAsTableEditorsOpenThem() {
    TTableFixture Fixture;
    TTableWindow& Window = StartOnBase(Fixture);
    // A double-click.
    DoubleClickCell(Window, 1, NameColumn);
    auto* Editor = qobject_cast<QLineEdit*>(OpenEditor(Window));
    QVERIFY(Editor);
    QCOMPARE(Editor->text(), QStringLiteral("Лук"));
    QCOMPARE(Editor->accessibleName(), Say("Name", "Название"));
    QTest::keyClick(Editor, Qt::Key_Escape);
    QVERIFY(!OpenEditor(Window));
    // Typing replaces the cell's text; Tab takes it and goes on to the next cell's editor.
    ClickCell(Window, 1, CryColumn);
    // A printable key on a current cell opens its editor with that key as its text, replacing 10,
    // so 4 and then 2 give 42.
    Press(Qt::Key_4);
    Editor = qobject_cast<QLineEdit*>(OpenEditor(Window));
    QVERIFY(Editor);
    Type(Editor, QStringLiteral("2"));
    QTest::keyClick(Editor, Qt::Key_Tab);
    QCOMPARE(Stored(Window, 1, CryColumn), QVariant(42u));
    auto* Next = qobject_cast<QLineEdit*>(OpenEditor(Window));
    QVERIFY(Next);
    // Tab moves to the price cell of the same row and opens its editor at once. Escape there
    // leaves 400 stored.
    QCOMPARE(Window.View()->currentIndex(), CellOf(Window, 1, PriceColumn));
    QTest::keyClick(Next, Qt::Key_Escape);
    QCOMPARE(Stored(Window, 1, PriceColumn), QVariant(400u));
  }

  // An edit stores only its field, as the designed window's store does; a save then writes
  // exactly those bytes, the ones without meaning as they were.
  void anEditChangesOnlyItsField_data() {
    QTest::addColumn<int>("Column");
    QTest::addColumn<QString>("Typed");  // for a list: the key that moves its choice
    QTest::addColumn<int>("Offset");
    QTest::addColumn<QByteArray>("Bytes");
    // Offset 2 is the length byte, followed by the encoded characters; the 0x5A filler beyond them
    // stays as read.
    QTest::newRow("name") << int(NameColumn) << "Ключ" << 2
                          << QByteArray::fromStdString("\x04" + EncodeName(QStringLiteral("Ключ")));
    // Only the length and one character are written, so Меч's old second and third characters
    // remain behind the new length, as stored.
    QTest::newRow("shorter name") << int(NameColumn) << "Я" << 2
                                  << QByteArray::fromStdString("\x01" +
                                                               EncodeName(QStringLiteral("Я")));
    QTest::newRow("Cry") << int(CryColumn) << "258" << 34 << QByteArray("\x02\x01", 2);
    // 16909060 is 0x01020304, written little-endian as 04 03 02 01.
    QTest::newRow("price") << int(PriceColumn) << "16909060" << 36
                           << QByteArray("\x04\x03\x02\x01", 4);
    // Class 13 moves up one entry to 12, and grade 5 likewise moves to 4.
    QTest::newRow("class, Sword up to Polearm")
        << int(ClassColumn) << "up" << 0 << QByteArray("\x0c", 1);
    QTest::newRow("grade, S up to A") << int(GradeColumn) << "up" << 1 << QByteArray("\x04", 1);
    // Sale status 0 moves down one entry to 1.
    QTest::newRow("sale status, down to Не продается")
        << int(TradeColumn) << "down" << 40 << QByteArray("\x01", 1);
  }
  void anEditChangesOnlyItsField() {
    QFETCH(int, Column);
    QFETCH(QString, Typed);
    QFETCH(int, Offset);
    QFETCH(QByteArray, Bytes);
    TTableFixture Fixture;
    TTableWindow& Window = StartOnBase(Fixture);
    // List columns open a combo box with F2 and move by one entry; the other columns take typed
    // text in a line editor.
    if (ListOfColumn(Column)) {
      ClickCell(Window, 0, Column);
      QTest::keyClick(Window.View(), Qt::Key_F2);
      auto* Choice = qobject_cast<QComboBox*>(OpenEditor(Window));
      QVERIFY(Choice);
      QTest::keyClick(Choice, Typed == QStringLiteral("up") ? Qt::Key_Up : Qt::Key_Down);
      QTest::keyClick(Choice, Qt::Key_Return);
      QTRY_VERIFY(!OpenEditor(Window));
    } else {
      QLineEdit* Editor = EditCell(Window, 0, Column, Typed);
      QVERIFY(Editor);
      QTest::keyClick(Editor, Qt::Key_Return);
    }
    QVERIFY(Window.isWindowModified());
    Press(Qt::Key_S, Qt::ControlModifier);
    TBytes Expected = Base();
    // Only the bytes at Offset are patched into Base, so a change to any other byte of the saved
    // file fails the comparison.
    for (qsizetype At = 0; At < Bytes.size(); ++At)
      Expected[std::size_t(Offset + At)] = std::uint8_t(Bytes[At]);
    QCOMPARE(Fixture.FileBytes(), Expected);
    QVERIFY(!Window.isWindowModified());
  }

  // Class 200 from the file is shown as its number and kept, byte for byte, unless that cell
  // is given another value.
  void aValueOutsideItsListIsKept() {
    TTableFixture Fixture;
    TTableWindow& Window = StartOnBase(Fixture);
    QCOMPARE(CellOf(Window, 2, ClassColumn).data().toString(), QStringLiteral("200"));
    ClickCell(Window, 2, ClassColumn);
    QTest::keyClick(Window.View(), Qt::Key_F2);
    auto* Choice = qobject_cast<QComboBox*>(OpenEditor(Window));
    QVERIFY(Choice);
    // 200 is no list entry, yet the box shows it as current. Accepting it unchanged must not mark
    // the window modified.
    QCOMPARE(Choice->currentText(), QStringLiteral("200"));
    QTest::keyClick(Choice, Qt::Key_Return);
    QTRY_VERIFY(!OpenEditor(Window));
    QVERIFY(!Window.isWindowModified());
    // Another field of the same row is edited and saved, and the class byte must still be written
    // as 200.
    QLineEdit* Editor = EditCell(Window, 2, PriceColumn, QStringLiteral("5"));
    QTest::keyClick(Editor, Qt::Key_Return);
    Press(Qt::Key_S, Qt::ControlModifier);
    TBytes Expected = Base();
    // 5 as LE32 is 05 00 00 00. Base's 400 is 0x190, whose fourth byte is already 0, so three
    // bytes are patched.
    Expected[2 * RecordLength + AtPrice] = 5;
    Expected[2 * RecordLength + AtPrice + 1] = 0;
    Expected[2 * RecordLength + AtPrice + 2] = 0;
    QCOMPARE(Fixture.FileBytes(), Expected);
    QCOMPARE(int(Fixture.FileBytes()[2 * RecordLength + AtClass]), 200);
  }

  void changedRowsAreMarkedUntilEditedBack() {
    TTableFixture Fixture;
    TTableWindow& Window = StartOnBase(Fixture);
    // Returns 1 or 0 when the description, the bold font and the slot decoration agree, and −1
    // when they disagree, so one compare checks all three marks.
    const auto Marked = [&Window](int Slot) {
      const QModelIndex Cell = CellOf(Window, Slot, NameColumn);
      const bool Said = Cell.data(Qt::AccessibleDescriptionRole)
                            .toString()
                            .split(QStringLiteral(", "))
                            .contains(Say("changed", "изменён"));
      const bool Bold = Cell.data(Qt::FontRole).value<QFont>().bold();
      const bool Mark = !CellOf(Window, Slot, SlotColumn).data(Qt::DecorationRole).isNull();
      if (Said != Bold || Said != Mark) return -1;
      return int(Said);
    };
    QCOMPARE(Marked(1), 0);
    QTest::keyClick(EditCell(Window, 1, PriceColumn, QStringLiteral("401")), Qt::Key_Return);
    QCOMPARE(Marked(1), 1);
    QCOMPARE(Marked(0), 0);
    QVERIFY(Window.isWindowModified());
    QVERIFY(Window.windowTitle().endsWith(Say("data/vdmitems.dat[*] — Items Base Table",
                                              "data/vdmitems.dat[*] — Таблица базы предметов")));
    QVERIFY(Window.Counts()->text().endsWith(Say(" · 1 changed", " · изменено 1")));
    // Setting the price back to its read value clears the row's mark and the window's modified
    // state, so a row counts as changed only while it differs from what was read.
    QTest::keyClick(EditCell(Window, 1, PriceColumn, QStringLiteral("400")), Qt::Key_Return);
    QCOMPARE(Marked(1), 0);
    QVERIFY(!Window.isWindowModified());
    QVERIFY(Window.Counts()->text().endsWith(Say(" · 0 changed", " · изменено 0")));
  }

  // F6 and Shift+F6 go round the changed rows in the view's order.
  void nextAndPreviousChanged() {
    TTableFixture Fixture;
    WriteBytes(ItemsFile, FileOf(std::vector<TItem>{Item("A"), Item("B"), Item("C"), Item("D")}));
    TTableWindow& Window = Fixture.Start();
    // Slots 1 and 3 are changed. From slot 0, F6 visits 1, then 3, then wraps to 1, and Shift+F6
    // from 1 wraps back to 3.
    QTest::keyClick(EditCell(Window, 1, CryColumn, QStringLiteral("1")), Qt::Key_Return);
    QTest::keyClick(EditCell(Window, 3, CryColumn, QStringLiteral("1")), Qt::Key_Return);
    ClickCell(Window, 0, NameColumn);
    // Reads the slot number from the current row's slot cell, so it names the record whatever row
    // the view shows it in.
    const auto CurrentSlot = [&Window] {
      return Window.View()->currentIndex().siblingAtColumn(SlotColumn).data().toInt();
    };
    Press(Qt::Key_F6);
    QCOMPARE(CurrentSlot(), 1);
    Press(Qt::Key_F6);
    QCOMPARE(CurrentSlot(), 3);
    Press(Qt::Key_F6);
    QCOMPARE(CurrentSlot(), 1);
    Press(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(CurrentSlot(), 3);
  }

  void rowsBehindAGapAreMarkedNotListed() {
    TTableFixture Fixture;
    // The empty slot 1 leaves slot 2 behind a gap. The table still shows slot 2 but marks it as a
    // record the other window would not list.
    WriteBytes(ItemsFile, FileOf(std::vector<TItem>{Item("A"), Empty(), Item("C")}));
    TTableWindow& Window = Fixture.Start();
    QCOMPARE(ShownSlots(Window), QList<int>({0, 2}));
    const QModelIndex Behind = CellOf(Window, 2, NameColumn);
    QVERIFY(Behind.data(Qt::AccessibleDescriptionRole)
                .toString()
                .contains(Say("not listed by the Items Base window",
                              "не показан в окне «База предметов»")));
    QVERIFY(Behind.data(Qt::ToolTipRole)
                .toString()
                .contains(Say("not listed by the Items Base window",
                              "не показан в окне «База предметов»"),
                          Qt::CaseInsensitive));
    QVERIFY(!CellOf(Window, 2, SlotColumn).data(Qt::DecorationRole).isNull());
    // Slot 0, before the gap, carries no description at all.
    QVERIFY(CellOf(Window, 0, NameColumn).data(Qt::AccessibleDescriptionRole).isNull());
    QVERIFY(Window.Counts()->text().endsWith(Say(" · 1 not listed by the Items Base window",
                                                 " · не показаны в окне «База предметов»: 1")));
  }
};

// Supplies main for this test class; the .moc include below builds its Q_OBJECT code.
TABLE_TEST_MAIN(TableEditTest)
#include "table_edit_test.moc"
