// The table window with other files: File > Import (refusals that change nothing, the plan,
// its modes, apply and undo), File > Export (the bytes of each choice, a failed write that
// leaves the old file), Tools > Check with F7 and Shift+F7, Tools > Compare with Another Base.
#include <QComboBox>
#include <QDockWidget>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>
#include <filesystem>

#include "table/export_dialog.h"
#include "table/file_tools.h"
#include "table/import_panel.h"
#include "table/listed_lines.h"
#include "table/problem_list.h"
#include "tests/support/seam_guard.h"
#include "tests/table/table_fixture.h"

using namespace table_test;
using namespace table_test::user;

namespace {

// The header and two rows below spell out exactly the two items of Two(), with CRLF line ends. So
// Header + SwordRow + BowRow is an input that changes nothing, and it is also the body expected
// from the plain CSV export.
const char Header[] = "slot,class,name,grade,cry,price,trade\r\n";
const char SwordRow[] = "0,Sword,Меч,S-Grade,1500,2215248,Продается\r\n";
const char BowRow[] = "1,Bow,Лук,D-Grade,10,400,Не продается\r\n";

// Item takes the name, class, grade, cry, price and trade in that order, as the rows above show:
// Sword is 13, S-Grade is 5, and trade 0 reads Продается while 1 reads Не продается.
std::vector<TItem> Two() {
  return {Item("Меч", 13, 5, 1500, 2215248, 0), Item("Лук", 3, 1, 10, 400, 1)};
}

// Copies the array's bytes without a terminator, so BytesOf("old") gives three bytes.
TBytes BytesOf(const QByteArray& Text) { return TBytes(Text.begin(), Text.end()); }

QByteArray TextOf(const TBytes& Bytes) {
  // The explicit size keeps zero bytes inside binary output such as a workbook; building the array
  // from the pointer alone would stop at the first zero.
  return QByteArray(reinterpret_cast<const char*>(Bytes.data()), qsizetype(Bytes.size()));
}

// The file each choice of a file gets, whatever is asked.
void ChooseFiles(TTableWindow& Window, std::string File) {
  // The chooser ignores both the kind of choice and the format, so an import and an export that
  // follow both use this one name.
  Window.FileTools()->SetChooseFile(
      [File](TFileTools::TChoice, TFormat) { return File; });
}

QStringList LinesOf(const TProblemList* List) {
  QStringList Lines;
  // Takes each line's text in list order, so comparisons also check the order of the problems.
  for (int Row = 0; Row < List->Count(); ++Row) Lines << List->LineText(Row);
  return Lines;
}

// A double-click on a line of the list, as the window system delivers it.
void DoubleClickLine(TTableWindow& Window, TProblemList* List, int Row) {
  QListWidget* Lines = List->List();
  // An empty rectangle means the row is not laid out or is scrolled away, where a click would miss
  // it.
  const QRect Rect = Lines->visualItemRect(Lines->item(Row));
  QVERIFY(!Rect.isEmpty());
  // Sent to the top-level window at a point mapped from the list's viewport, so the click reaches
  // the list through the window's normal event dispatch rather than being posted to the list
  // directly.
  QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {},
                     Lines->viewport()->mapTo(&Window, Rect.center()));
}

// A click on a push button's middle, or on the mark of a radio button or a check box, which
// alone takes a click when the button is wider than its text.
void Click(QAbstractButton* Button) {
  QVERIFY(Button->isVisible());
  // Anything that is not a push button is treated as having a mark at its left.
  const bool Mark = qobject_cast<QPushButton*>(Button) == nullptr;
  // For a non-push button the point is half the height in from the top-left corner, inside the
  // square where the mark sits; a 20-pixel-high radio button is clicked at (10, 10).
  const QPoint At = Mark ? QPoint(Button->height() / 2, Button->height() / 2) : Button->rect().center();
  QTest::mouseClick(Button, Qt::LeftButton, {}, At);
}

// The slot and column of the table's current cell.
std::pair<int, int> CurrentCell(const TTableWindow& Window) {
  const QModelIndex Cell = Window.View()->currentIndex();
  // The slot is read from the slot column of the current row, not taken from the row number, so it
  // stays right when the shown rows and the slots differ.
  return {Cell.siblingAtColumn(SlotColumn).data().toInt(), Cell.column()};
}

void ImportFile(TTableWindow& Window, const std::string& File) {
  // The chooser is set first so the menu's file choice returns this name.
  ChooseFiles(Window, File);
  ChooseInMenu(Window, Say("File", "Файл"), Say("Import", "Импорт"));
}

// A write that puts half of what it is given, then finds the disk full.
ssize_t WriteHalfThenFull(int Fd, const void* Buffer, std::size_t Count) {
  // The flag persists between calls and flips on each one, so calls alternate: one partial write,
  // then one failure.
  static bool Failed;
  Failed = !Failed;
  // Every second call fails with ENOSPC and writes nothing.
  if (!Failed) {
    errno = ENOSPC;
    return -1;
  }
  // Writes just over half of what it is given, so the file really grows before the failure: a
  // 100-byte buffer puts 51 bytes, and a 1-byte buffer still puts 1.
  return ::write(Fd, Buffer, Count / 2 + 1);
}

}  // namespace

class TableIoTest : public QObject {
  Q_OBJECT

 private slots:
  // Each refusal lists why, and leaves the table, the file and the undo steps as they were,
  // even when Apply is clicked.
  void importRefusalsChangeNothing_data() {
    // File names both the file to write and the name the chooser returns, so the listed messages
    // carry it.
    QTest::addColumn<QString>("File");
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<QString>("Mode");
    QTest::addColumn<QString>("Told");
    // Each row builds its input from these parts, changing a single field or row so that exactly
    // one refusal is caused.
    const QByteArray Head(Header), Sword(SwordRow), Bow(BowRow);
    // The second line of the file, the Sword row, is the one with the bad price.
    QTest::newRow("a price that is no number")
        << "items.csv" << Head + "0,Sword,Меч,S-Grade,1500,lots,Продается\r\n" + Bow << ""
        << Say("items.csv:2: price \"lots\" is not a whole number from 0 to 4294967295",
               "items.csv:2: price \"lots\" — не целое число от 0 до 4294967295");
    QTest::newRow("a class not in its list")
        << "items.csv" << Head + Sword + "1,Jewelry,Лук,D-Grade,10,400,Не продается\r\n"
        << ""
        << Say("items.csv:3: class \"Jewelry\" is not in the class list",
               "items.csv:3: class \"Jewelry\" нет в списке «Класс»");
    QTest::newRow("a slot repeated")
        << "items.csv" << Head + Sword + "0,Bow,Лук,D-Grade,10,400,Не продается\r\n"
        << ""
        << Say("items.csv:3: slot 0 is repeated (first at items.csv:2)",
               "items.csv:3: слот 0 повторяется (впервые в items.csv:2)");
    // Only the start of the message is fixed here; the rest after "items.csv:1: " is not compared.
    QTest::newRow("a header that names nothing")
        << "items.csv" << QByteArray("a,b\r\n1,2\r\n") << "" << "items.csv:1: ";
    // The JSON stops inside the array, so only the file name is checked as a prefix.
    QTest::newRow("JSON that is not whole") << "base.json" << QByteArray("{\"items\": [") << ""
                                            << "base.json:";
    // With the default mode, an input that holds only slot 0 would drop slot 1 of the table's two
    // items.
    QTest::newRow("an item of the table missing")
        << "items.csv" << Head + Sword << ""
        << Say("would lose 1 of its 2 items", "потеряла бы 1 из своих 2 предметов");
    // Under the update mode, slots 0 and 1 are kept and slot 5 is added, which would leave slots 2
    // to 4 empty; the first of them is named.
    QTest::newRow("an item behind an empty slot")
        << "items.csv" << Head + "5,Boots,Сапоги,NO-Grade,0,50,Продается\r\n"
        << "UpdateImport" << Say("Slot 2 would be empty", "Ячейка 2 осталась бы пустой");
    // The input is the table itself, so the plan is empty and that is reported instead of a
    // problem.
    QTest::newRow("nothing to change") << "items.csv" << Head + Sword + Bow << ""
                                       << Say("The input changes nothing in the table.",
                                              "Входной файл ничего не меняет в таблице.");
  }
  void importRefusalsChangeNothing() {
    QFETCH(QString, File);
    QFETCH(QByteArray, Input);
    QFETCH(QString, Mode);
    QFETCH(QString, Told);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    WriteBytes(File.toStdString(), BytesOf(Input));
    // The file and the table are taken before the import so they can be compared byte for byte
    // afterwards.
    const TBytes File0 = Fixture.FileBytes(), Table0 = TableBytes(Window);
    ImportFile(Window, File.toStdString());
    TImportPanel* Panel = Window.FileTools()->ImportPanel();
    QVERIFY(Panel->isVisible());
    // An empty Mode keeps whatever mode the panel starts with.
    if (!Mode.isEmpty()) Click(Panel->findChild<QRadioButton*>(Mode));
    // The problem lines and the summary are joined so that Told is found in either of them.
    const QString Listed = LinesOf(Panel->Lines()).join(u'\n') + u'\n' + Panel->Summary()->text();
    QVERIFY2(Listed.contains(Told), qPrintable(Listed));
    QVERIFY(!Panel->ApplyButton()->isEnabled());
    // Clicked directly, with no visibility check, to show that a disabled Apply ignores even a
    // real click.
    QTest::mouseClick(Panel->ApplyButton(), Qt::LeftButton);
    QCOMPARE(TableBytes(Window), Table0);
    QCOMPARE(Fixture.FileBytes(), File0);
    QVERIFY(!Window.isWindowModified());
    // A disabled undo action shows that no undo step was pushed.
    QVERIFY(!Window.findChild<QAction*>("UndoAction")->isEnabled());
  }

  // An input that cannot be read is said above the table; nothing else happens.
  void anUnreadableInputIsSaid() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    // gone.csv is never written, so reading it fails.
    ImportFile(Window, "gone.csv");
    QVERIFY2(Window.MessageBar()->text().startsWith(
                 Say("gone.csv could not be read: ", "Не удалось прочитать gone.csv: ")),
             qPrintable(Window.MessageBar()->text()));
    const auto* Panel = Window.FileTools()->ImportPanel();
    // The panel may never have been created, so a null panel passes as well as a hidden one.
    QVERIFY(!Panel || !Panel->isVisible());
    QVERIFY(!Window.isWindowModified());
  }

  // Every problem is listed as the tool lists it, each row's leading to its cell, in CSV
  // (a line) and JSON (an element of items).
  void aProblemGoesToItsCell_data() {
    QTest::addColumn<QString>("File");
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<QStringList>("Problems");
    // Each problem is in the slot equal to its row, so only the column is listed.
    QTest::addColumn<QList<int>>("Columns");  // of each problem's cell, in slots 0, 1, ...
    // The Sword row has a bad price and the Bow row has a cry above 65535, one problem per row.
    QTest::newRow("CSV")
        << "items.csv"
        << QByteArray(Header) + "0,Sword,Меч,S-Grade,1500,lots,Продается\r\n" +
               "1,Bow,Лук,D-Grade,70000,400,Не продается\r\n"
        << QStringList{Say("items.csv:2: price \"lots\" is not a whole number from 0 to "
                           "4294967295",
                           "items.csv:2: price \"lots\" — не целое число от 0 до 4294967295"),
                       Say("items.csv:3: cry \"70000\" is not a whole number from 0 to 65535",
                           "items.csv:3: cry \"70000\" — не целое число от 0 до 65535")}
        << QList<int>{PriceColumn, CryColumn};
    // Worded in Russian with the field's name elsewhere than first.
    QTest::newRow("CSV: an empty name, a sale status missing")
        << "items.csv"
        << QByteArray(Header) + "0,Sword,,S-Grade,1500,5,Продается\r\n" +
               "1,Bow,Лук,D-Grade,10,400,\r\n"
        << QStringList{Say("items.csv:2: name is empty", "items.csv:2: пустое название (name)"),
                       Say("items.csv:3: trade is missing", "items.csv:3: поле trade не заполнено")}
        << QList<int>{NameColumn, TradeColumn};
    // The same two faults as JSON elements; only the prefixes naming the element and the field are
    // checked, so the rest of the wording can vary.
    QTest::newRow("JSON")
        << "base.json"
        << QByteArray(
               "{\"version\": 1, \"items\": [\n"
               "{\"slot\": 0, \"class\": \"Sword\", \"name\": \"Меч\", \"grade\": "
               "\"S-Grade\", \"cry\": 1500, \"price\": \"lots\", \"trade\": \"Продается\"},\n"
               "{\"slot\": 1, \"class\": \"Bow\", \"name\": \"Лук\", \"grade\": "
               "\"D-Grade\", \"cry\": 70000, \"price\": 400, \"trade\": \"Не продается\"}]}\n")
        << QStringList{"base.json: items[0]: price ", "base.json: items[1]: cry "}
        << QList<int>{PriceColumn, CryColumn};
  }
  void aProblemGoesToItsCell() {
    QFETCH(QString, File);
    QFETCH(QByteArray, Input);
    QFETCH(QStringList, Problems);
    QFETCH(QList<int>, Columns);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    WriteBytes(File.toStdString(), BytesOf(Input));
    ImportFile(Window, File.toStdString());
    TProblemList* Lines = Window.FileTools()->ImportPanel()->Lines();
    const QStringList Listed = LinesOf(Lines);
    // Problems are compared by count and by prefix at each position, so extra or reordered lines
    // fail.
    QCOMPARE(Listed.size(), Problems.size());
    for (qsizetype At = 0; At < Listed.size(); ++At)
      QVERIFY2(Listed[At].startsWith(Problems[At]), qPrintable(Listed[At]));
    // From the last, so that each line moves the current cell.
    for (int Row = int(Listed.size()) - 1; Row >= 0; --Row) {
      DoubleClickLine(Window, Lines, Row);
      // The row is also the slot, because the problem at row N is in slot N.
      QCOMPARE(CurrentCell(Window), std::make_pair(Row, Columns[Row]));
    }
  }

  // A sheet's row is told by its number whatever the column: its slot was read from one cell,
  // its problems lie in others. A problem of the whole input leads nowhere.
  void aSheetsProblemLeadsToItsRow() {
    TImport Import;
    // Ties slot 3 to sheet row 4; a place on any other row has no slot.
    Import.Sources[3] = 4;
    // PlaceOf always names column A, yet the errors below name F and C on row 4, and they still
    // resolve to slot 3 by their row.
    Import.PlaceOf = [](qint64 Row) { return QStringLiteral("items.xlsx: Items!A%1").arg(Row); };
    // F is the sheet's price column, in the header's order slot, class, name, grade, cry, price,
    // trade, so this problem leads to slot 3's price.
    Import.Errors.Add(QStringLiteral("items.xlsx: Items!F4: price \"x\" is not a whole number"));
    Import.Errors.Add(
        Say("items.xlsx: Items!C4: name is empty", "items.xlsx: Items!C4: пустое название (name)"));
    // Row 40 has no slot in Sources, so this line leads nowhere.
    Import.Errors.Add(QStringLiteral("items.xlsx: Items!F40: price \"x\" is not a whole number"));
    // A place with no column letter belongs to the whole input and leads nowhere.
    Import.Errors.Add(QStringLiteral("items.xlsx: Items!1: the header names no known column"));
    QList<std::optional<std::pair<int, int>>> Targets;
    for (const TListedLine& Line : ImportProblemLines(Import))
      Targets << (Line.Target ? std::optional(std::make_pair(int(Line.Target->Slot), Line.Target->Column))
                              : std::nullopt);
    const QList<std::optional<std::pair<int, int>>> Expected = {
        std::make_pair(3, int(PriceColumn)), std::make_pair(3, int(NameColumn)), std::nullopt,
        std::nullopt};
    QCOMPARE(Targets, Expected);
  }

  // The plan of a valid input, slot by slot as import --dry-run tells it; Apply is one step,
  // saved only by Save.
  void aValidImportShowsItsPlanThenAppliesAsOneStep() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    // Slot 0's price changes, the Bow row is the same, and slot 2 is new; the unchanged row gets
    // no line in the plan.
    WriteBytes("items.csv",
               BytesOf(QByteArray(Header) + "0,Sword,Меч,S-Grade,1500,2300000,Продается\r\n" +
                       BowRow + "2,Boots,Сапоги,NO-Grade,0,50,Продается\r\n"));
    const TBytes File0 = Fixture.FileBytes(), Table0 = TableBytes(Window);
    ImportFile(Window, "items.csv");
    TImportPanel* Panel = Window.FileTools()->ImportPanel();
    QCOMPARE(LinesOf(Panel->Lines()),
             QStringList({"slot 0: price 2215248 -> 2300000",
                          Say("slot 2: added class Boots, name \"Сапоги\", grade NO-Grade, cry 0, "
                              "price 50, trade Продается",
                              "slot 2: добавлен class Boots, name \"Сапоги\", grade NO-Grade, "
                              "cry 0, price 50, trade Продается")}));
    QVERIFY2(Panel->Summary()->text().contains(
                 Say("1 changed, 1 added, 0 removed", "изменено 1, добавлено 1, удалено 0")),
             qPrintable(Panel->Summary()->text()));
    // Showing the plan alone leaves the table unchanged.
    QCOMPARE(TableBytes(Window), Table0);
    Click(Panel->ApplyButton());
    // Apply closes the panel.
    QVERIFY(!Panel->isVisible());
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2}));
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("2300000"));
    QVERIFY(Window.isWindowModified());
    // Apply changes only the table; the file stays as it was until Save.
    QCOMPARE(Fixture.FileBytes(), File0);
    // The mnemonic ampersand is removed so the text can be compared whatever letter it marks.
    QCOMPARE(QString(Window.findChild<QAction*>("UndoAction")->text()).remove(u'&'),
             Say("Undo Import items.csv", "Отменить: Импорт items.csv"));
    // A single undo brings the table back and clears the modified mark, which shows that the whole
    // import was one step.
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TableBytes(Window), Table0);
    QVERIFY(!Window.isWindowModified());
    // Redo puts the import back so that Save writes it.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_S, Qt::ControlModifier);
    // Boots is class 2, and NO-Grade with trade Продается are both 0 in Item's arguments.
    QCOMPARE(Fixture.FileBytes(), SavedFile({Item("Меч", 13, 5, 1500, 2300000, 0),
                                             Item("Лук", 3, 1, 10, 400, 1),
                                             Item("Сапоги", 2, 0, 0, 50, 0)}));
  }

  // A workbook the window exported comes back through the xlsx reader: imported over an edit,
  // it takes the edit back.
  void aWorkbookComesBack() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    const TBytes Table0 = TableBytes(Window);
    ChooseFiles(Window, "items.xlsx");
    ChooseInMenu(Window, Say("File", "Файл"), Say("Export", "Экспорт"));
    // Three steps down from the first entry of the format list selects the workbook, as the export
    // data rows also show.
    for (int Down = 0; Down < 3; ++Down)
      QTest::keyClick(Window.FileTools()->ExportDialog()->FormatChoice(), Qt::Key_Down);
    Click(Window.FileTools()->ExportDialog()->findChild<QPushButton*>("ExportButton"));
    // An edit made after the export, so the workbook still holds the old price.
    QLineEdit* Editor = EditCell(Window, 0, PriceColumn, QStringLiteral("5"));
    QVERIFY(Editor);
    QTest::keyClick(Editor, Qt::Key_Return);
    // The chooser still returns items.xlsx, so the import reads the workbook just exported.
    ChooseInMenu(Window, Say("File", "Файл"), Say("Import", "Импорт"));
    TImportPanel* Panel = Window.FileTools()->ImportPanel();
    // The plan goes from the edited table back to the exported value.
    QCOMPARE(LinesOf(Panel->Lines()), QStringList({"slot 0: price 5 -> 2215248"}));
    Click(Panel->ApplyButton());
    QCOMPARE(TableBytes(Window), Table0);
    // The table again matches what was saved, so the window is not marked modified.
    QVERIFY(!Window.isWindowModified());
  }

  // The tool's options: --update keeps what the input lacks, --replace makes the base the
  // input, --renumber takes the rows as slots 0, 1, 2, ...
  void theImportsModes_data() {
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<QStringList>("Choices");
    QTest::addColumn<QStringList>("Names");
    QTest::addColumn<QList<int>>("Prices");
    const QByteArray Head(Header);
    // Update keeps slots 0 and 2 as they are and takes only slot 1's new price: 100, 999, 300.
    QTest::newRow("update") << Head + "1,Bow,Лук,D-Grade,10,999,Не продается\r\n"
                            << QStringList{"UpdateImport"} << QStringList{"Меч", "Лук", "Щит"}
                            << QList<int>{100, 999, 300};
    // Replace keeps only what the input holds, here slot 0 at price 100.
    QTest::newRow("replace") << Head + "0,Sword,Меч,S-Grade,0,100,Продается\r\n"
                             << QStringList{"ReplaceImport"} << QStringList{"Меч"}
                             << QList<int>{100};
    // The input has no slot column, so with renumbering its two rows become slots 0 and 1 in file
    // order, and replace drops the old third item.
    QTest::newRow("renumber and replace")
        << QByteArray("class,name,grade,cry,price,trade\r\nBow,Щит,NO-Grade,0,7,Продается\r\n"
                      "Bow,Меч,NO-Grade,0,8,Продается\r\n")
        << QStringList{"RenumberImport", "ReplaceImport"} << QStringList{"Щит", "Меч"}
        << QList<int>{7, 8};
  }
  void theImportsModes() {
    QFETCH(QByteArray, Input);
    QFETCH(QStringList, Choices);
    QFETCH(QStringList, Names);
    QFETCH(QList<int>, Prices);
    TTableFixture Fixture;
    TTableWindow& Window =
        Fixture.StartWith({Item("Меч", 13, 5, 0, 100, 0), Item("Лук", 3, 1, 10, 200, 1),
                           Item("Щит", 3, 0, 0, 300, 0)});
    const TBytes Table0 = TableBytes(Window);
    WriteBytes("items.csv", BytesOf(Input));
    ImportFile(Window, "items.csv");
    TImportPanel* Panel = Window.FileTools()->ImportPanel();
    // Looked up as QAbstractButton because a mode may be a check box as well as a radio button;
    // clicked in the listed order.
    for (const QString& Choice : Choices) Click(Panel->findChild<QAbstractButton*>(Choice));
    Click(Panel->ApplyButton());
    QStringList ShownNames;
    QList<int> ShownPrices;
    for (const int Slot : ShownSlots(Window)) {
      ShownNames << CellOf(Window, Slot, NameColumn).data().toString();
      ShownPrices << CellOf(Window, Slot, PriceColumn).data().toInt();
    }
    QCOMPARE(ShownNames, Names);
    QCOMPARE(ShownPrices, Prices);
    // Undo through the menu must restore the whole table in one step, whatever the mode.
    ChooseInMenu(Window, Say("Edit", "Правка"), Say("Undo", "Отменить"));
    QCOMPARE(TableBytes(Window), Table0);
  }

  // The bytes of each choice: CSV as the tool writes it, the pair for Excel under a Russian
  // locale, a workbook, JSON.
  void exportWritesTheChosenBytes_data() {
    QTest::addColumn<int>("Downs");
    QTest::addColumn<QByteArray>("Start");
    // Downs is how many times Down is pressed in the format list, starting from the first entry.
    QTest::newRow("CSV") << 0
                         << QByteArray("\xEF\xBB\xBF") + Header + SwordRow + BowRow;
    QTest::newRow("CSV for Excel under a Russian locale")
        << 1
        << QByteArray("slot;class;name;grade;cry;price;trade\r\n"
                      "0;Sword;\xCC\xE5\xF7;S-Grade;1500;2215248;\xCF\xF0\xEE\xE4\xE0\xE5\xF2\xF1\xFF\r\n"
                      "1;Bow;\xCB\xF3\xEA;D-Grade;10;400;\xCD\xE5 \xEF\xF0\xEE\xE4\xE0\xE5\xF2\xF1\xFF\r\n");
    // The workbook and JSON rows give only the leading bytes; the rest is not compared.
    QTest::newRow("xlsx") << 3 << QByteArray("PK\x03\x04");
    QTest::newRow("JSON") << 4 << QByteArray("{");
  }
  void exportWritesTheChosenBytes() {
    QFETCH(int, Downs);
    QFETCH(QByteArray, Start);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    ChooseFiles(Window, "items.out");
    ChooseInMenu(Window, Say("File", "Файл"), Say("Export", "Экспорт"));
    TExportDialog* Dialog = Window.FileTools()->ExportDialog();
    // Waits until the dialog is shown so the key presses reach its format list.
    QVERIFY(Dialog && QTest::qWaitForWindowExposed(Dialog));
    for (int Down = 0; Down < Downs; ++Down) QTest::keyClick(Dialog->FormatChoice(), Qt::Key_Down);
    Click(Dialog->findChild<QPushButton*>("ExportButton"));
    const QByteArray Written = TextOf(ReadBytes("items.out"));
    // Downs 3 and 4 are the rows checked by prefix; the two CSV choices must match in full. The
    // hex dump is printed on failure.
    QVERIFY2(Downs == 3 || Downs == 4 ? Written.startsWith(Start) : Written == Start,
             Written.toHex(' ').constData());
    QCOMPARE(StatusText(Window),
             Say("Exported 2 items to items.out", "Экспортировано 2 предмета в items.out"));
  }

  // A write that fails leaves the file there as it was, and no part of the new one.
  void aFailedExportLeavesTheOldFile() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    // A three-byte file that the export would replace.
    WriteBytes("items.csv", BytesOf("old"));
    ChooseFiles(Window, "items.csv");
    {
      // The block limits the guard to the export, so the checks below run with the write seam as
      // the guard leaves it.
      const TSeamGuard Seam;
      // Every file write during the export goes through the half-then-full function: the first
      // call writes part of the data, the next fails.
      FileSeam.Write = WriteHalfThenFull;
      ChooseInMenu(Window, Say("File", "Файл"), Say("Export", "Экспорт"));
      Click(Window.FileTools()->ExportDialog()->findChild<QPushButton*>("ExportButton"));
    }
    QVERIFY2(Window.MessageBar()->text().startsWith(
                 Say("items.csv was not written: ", "items.csv не записан: ")),
             qPrintable(Window.MessageBar()->text()));
    // The old bytes survive even though part of the new file was already written.
    QCOMPARE(ReadBytes("items.csv"), BytesOf("old"));
    QStringList Left;
    for (const auto& Entry : std::filesystem::directory_iterator("."))
      Left << QString::fromStdString(Entry.path().filename().string());
    Left.sort();
    // Only the data folder and the old file remain, so no partial or temporary file is left in the
    // folder.
    QCOMPARE(Left, QStringList({"data", "items.csv"}));
  }

  // The problems check reports, of the table as it stands; F7 and Shift+F7 walk them.
  void checkListsTheProblemsAndF7WalksThem() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(
        {Item("Меч"), Item("A", 20), Empty(), Item("Щит")});
    ChooseInMenu(Window, Say("Tools", "Инструменты"), Say("Check", "Проверить"));
    TProblemList* Problems = Window.FileTools()->CheckList();
    const QString ClassOutside =
        Say("data/vdmitems.dat: slot 1: class 20 is outside the class list (0 to 14)",
            "data/vdmitems.dat: slot 1: класс 20 вне списка «Класс» (от 0 до 14)");
    QVERIFY(Problems->isVisible());
    QCOMPARE(LinesOf(Problems),
             QStringList({ClassOutside,
                          Say("data/vdmitems.dat: slot 3: used, but behind the empty slot 2: it "
                              "is stored and saved, but the window neither lists nor reaches it",
                              "data/vdmitems.dat: slot 3: занят, но находится за пустым слотом 2: "
                              "он хранится и записывается, но окно его не показывает и до него "
                              "не доходит")}));
    // F7 walks the problems in list order: the class cell of slot 1, then the slot cell of slot 3,
    // then wraps around to the first.
    Press(Qt::Key_F7);
    QCOMPARE(CurrentCell(Window), std::make_pair(1, int(ClassColumn)));
    Press(Qt::Key_F7);
    QCOMPARE(CurrentCell(Window), std::make_pair(3, int(SlotColumn)));
    Press(Qt::Key_F7);
    QCOMPARE(CurrentCell(Window), std::make_pair(1, int(ClassColumn)));
    // Shift+F7 from the first problem wraps back to the last.
    Press(Qt::Key_F7, Qt::ShiftModifier);
    QCOMPARE(CurrentCell(Window), std::make_pair(3, int(SlotColumn)));
    DoubleClickLine(Window, Problems, 0);
    QCOMPARE(CurrentCell(Window), std::make_pair(1, int(ClassColumn)));
    // Mended in the table, the problem leaves the list.
    ChooseInMenu(Window, Say("Edit", "Правка"), Say("Close Gaps", "Убрать пропуски"));
    // Closing the gaps moves slot 3 down and ends the second problem; the list is refreshed
    // without running Check again.
    QCOMPARE(LinesOf(Problems), QStringList({ClassOutside}));
  }

  // The differences from the table to another base, slot by slot and field by field as diff
  // tells them; a double-click goes to the slot.
  void compareListsTheDifferences() {
    TTableFixture Fixture;
    // other.dat differs from the table in slot 0's price and has a third item, Щит, in slot 2.
    WriteBytes("other.dat", FileOf({Item("Меч", 13, 5, 1500, 47500, 0), Item("Лук", 3, 1, 10, 400, 1),
                                    Item("Щит", 3, 0, 0, 300, 0)}));
    TTableWindow& Window = Fixture.StartWith(Two());
    ChooseFiles(Window, "other.dat");
    ChooseInMenu(Window, Say("Tools", "Инструменты"), Say("Compare", "Сравнить"));
    TProblemList* Differences = Window.FileTools()->CompareList();
    QCOMPARE(LinesOf(Differences),
             QStringList({"slot 0: price 2215248 -> 47500",
                          Say("slot 2: added class Bow, name \"Щит\", grade NO-Grade, cry 0, "
                              "price 300, trade Продается",
                              "slot 2: добавлен class Bow, name \"Щит\", grade NO-Grade, cry 0, "
                              "price 300, trade Продается")}));
    // The current cell is moved elsewhere first, so the jump to slot 0's price can be seen.
    ClickCell(Window, 1, NameColumn);
    DoubleClickLine(Window, Differences, 0);
    QCOMPARE(CurrentCell(Window), std::make_pair(0, int(PriceColumn)));
    // Slot 2 exists only in the other base, so the double-click reports it in the status bar
    // instead of moving.
    DoubleClickLine(Window, Differences, 1);
    QVERIFY2(StatusText(Window).startsWith(
                 Say("Slot 2 is not in the table", "Ячейки 2 нет среди показанных строк")),
             qPrintable(StatusText(Window)));
    // Comparing reads the other base and never changes the table.
    QVERIFY(!Window.isWindowModified());
  }
};

TABLE_TEST_MAIN(TableIoTest)
#include "table_io_test.moc"
