// The table window and another program's changes of its file: the three-way merge that Save
// offers, the bar that a change by another process raises, and the numbered backups that the
// window's saves keep, with File > Backups.
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

#include "table/changed_file_bar.h"
#include "tests/table/table_fixture.h"

using namespace table_test;
using namespace table_test::user;

namespace {

QString MergeAnswer() { return Say("Merge…", "Объединить…"); }

// The base as the window reads it.
std::vector<TItem> Base() {
  return {Item("Меч", 13, 5, 1500, 2215248, 0), Item("Лук", 3, 1, 10, 400, 1),
          Item("Щит", 2, 2, 20, 3000, 0), Item("Шлем", 4, 3, 30, 5000, 1),
          Item("Кольцо", 5, 4, 40, 7000, 0)};
}

void EditPrice(TTableWindow& Window, int Slot, const QString& Price) {
  QLineEdit* Editor = EditCell(Window, Slot, PriceColumn, Price);
  QVERIFY(Editor);
  QTest::keyClick(Editor, Qt::Key_Return);
}

void EditName(TTableWindow& Window, int Slot, const char* Name) {
  QLineEdit* Editor = EditCell(Window, Slot, NameColumn, QString::fromUtf8(Name));
  QVERIFY(Editor);
  QTest::keyClick(Editor, Qt::Key_Return);
}

// Another process saves as programs save: a new file, renamed over the old one.
void AnotherProcessSaves(const std::vector<TItem>& Items) {
  WriteBytes("data/other.dat", FileOf(Items));
  QCOMPARE(QProcess::execute(QStringLiteral("mv"), {"data/other.dat", ItemsFile}), 0);
}

// The window's dialogs, shown but not modal; Script clicks in each, and the result is what
// its clicks left (closing it unanswered cancels).
struct TDialogs {
  explicit TDialogs(TTableWindow& Window) {
    Window.SetRunDialog([this, &Window](QDialog& Dialog) {
      ++Shown;
      Dialog.show();
      if (!QTest::qWaitForWindowExposed(&Dialog)) qWarning("the dialog was not shown");
      if (Script) Script(Dialog);
      Dialog.hide();
      // As the window system does when a dialog closes.
      QApplication::setActiveWindow(&Window);
      return Dialog.result();
    });
  }
  std::function<void(QDialog&)> Script;
  int Shown = 0;
};

// Where a user clicks a button: a radio button takes clicks only on its mark and its text,
// which may fill a part of its width.
QPoint ClickPoint(const QAbstractButton& Button) {
  if (!qobject_cast<const QRadioButton*>(&Button)) return Button.rect().center();
  QStyleOptionButton Option;
  Option.initFrom(&Button);
  Option.text = Button.text();
  Option.iconSize = Button.iconSize();
  return Button.style()->subElementRect(QStyle::SE_RadioButtonClickRect, &Option, &Button).center();
}

void Click(QDialog& Dialog, const char* Name) {
  auto* Button = Dialog.findChild<QAbstractButton*>(QLatin1String(Name));
  QVERIFY2(Button, Name);
  QVERIFY2(Button->isEnabled(), Name);
  QTest::mouseClick(Button, Qt::LeftButton, {}, ClickPoint(*Button));
}

QString TextOf(QDialog& Dialog, const char* Name) {
  auto* Button = Dialog.findChild<QAbstractButton*>(QLatin1String(Name));
  return Button ? Button->text() : QStringLiteral("(none)");
}

TChangedFileBar* Bar(const TTableWindow& Window) {
  return Window.findChild<TChangedFileBar*>(QStringLiteral("ChangedFileBar"));
}

QString BarButton(const TTableWindow& Window) { return Bar(Window)->Button()->text().remove(u'&'); }

std::vector<std::string> Sorted(std::vector<std::string> Names) {
  std::sort(Names.begin(), Names.end());
  return Names;
}

class TEnvironment {
 public:
  TEnvironment(const char* Name, const QByteArray& Value) : Name_(Name) { qputenv(Name, Value); }
  ~TEnvironment() { qunsetenv(Name_); }

 private:
  const char* Name_;
};

}  // namespace

class TableMergeTest : public QObject {
  Q_OBJECT

 private slots:
  // Ours changes slot 1 alone and slot 2 as theirs does; theirs changes slot 0 alone; both
  // change slots 3 and 4 differently. Each answer leaves these bytes in the file.
  void saveMergesWithTheFileAnotherProgramChanged_data() {
    QTest::addColumn<QStringList>("Clicks");
    QTest::addColumn<bool>("Merged");
    QTest::addColumn<QString>("Slot3");  // whose price 3 has: ours 9, theirs 8
    QTest::addColumn<QString>("Slot4");  // whose slot 4: ours a new name, theirs a new grade
    QTest::newRow("all ours") << QStringList{"AllOursButton", "MergeButton"} << true << "ours"
                              << "ours";
    QTest::newRow("all theirs") << QStringList{"AllTheirsButton", "MergeButton"} << true << "theirs"
                                << "theirs";
    QTest::newRow("each") << QStringList{"Ours3", "Theirs4", "MergeButton"} << true << "ours"
                          << "theirs";
    QTest::newRow("all ours, then one of theirs")
        << QStringList{"AllOursButton", "Theirs3", "MergeButton"} << true << "theirs"
        << "ours";
    QTest::newRow("cancel") << QStringList{"Ours3", "Theirs4", "CancelButton"} << false << ""
                            << "";
  }
  void saveMergesWithTheFileAnotherProgramChanged() {
    QFETCH(QStringList, Clicks);
    QFETCH(bool, Merged);
    QFETCH(QString, Slot3);
    QFETCH(QString, Slot4);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    TDialogs Dialogs(Window);
    QStringList Sides[2];
    bool MergeWaited = false;
    Dialogs.Script = [&](QDialog& Dialog) {
      Sides[0] = QStringList{TextOf(Dialog, "Ours3"), TextOf(Dialog, "Ours4")};
      Sides[1] = QStringList{TextOf(Dialog, "Theirs3"), TextOf(Dialog, "Theirs4")};
      auto* Merge = Dialog.findChild<QPushButton*>(QStringLiteral("MergeButton"));
      MergeWaited = !Merge->isEnabled();
      for (const QString& Name : Clicks) Click(Dialog, Name.toLatin1().constData());
    };
    std::vector<TItem> Theirs = Base();
    Theirs[0].Price = 50000;
    Theirs[2].Price = 777;
    Theirs[3].Price = 8;
    Theirs[4].Grade = 1;
    AnotherProcessSaves(Theirs);
    EditPrice(Window, 1, "450");
    EditPrice(Window, 2, "777");
    EditPrice(Window, 3, "9");
    EditName(Window, 4, "Перстень");
    std::vector<TItem> Ours = Base();
    Ours[1].Price = 450;
    Ours[2].Price = 777;
    Ours[3].Price = 9;
    Ours[4] = Item("Перстень", 5, 4, 40, 7000, 0);

    Fixture.Answers = {MergeAnswer()};
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Fixture.Questions, QStringList{ChangedQuestion()});
    QCOMPARE(Fixture.Answers_.back(), QStringList({MergeAnswer(), Say("Overwrite", "Перезаписать"),
                                                   Say("Cancel", "Отмена")}));
    QCOMPARE(Dialogs.Shown, 1);
    // Only the conflicting slots are asked about, their differing values side by side, and
    // none is chosen for the user.
    QCOMPARE(Sides[0],
             QStringList({Say("Price: 9", "Цена: 9"), Say("Name: Перстень\nGrade: A-Grade",
                                                          "Название: Перстень\nГрейд: A-Grade")}));
    QCOMPARE(Sides[1],
             QStringList({Say("Price: 8", "Цена: 8"), Say("Name: Кольцо\nGrade: D-Grade",
                                                          "Название: Кольцо\nГрейд: D-Grade")}));
    QVERIFY(MergeWaited);
    if (!Merged) {
      QCOMPARE(Fixture.FileBytes(), FileOf(Theirs));
      QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("2215248"));
      QCOMPARE(CellOf(Window, 4, NameColumn).data().toString(), QStringLiteral("Перстень"));
      QVERIFY(Window.isWindowModified());
      QVERIFY(!Window.findChild<QAction*>(QStringLiteral("UndoAction"))
                   ->text()
                   .contains(Say("Merge", "Объединение")));
      return;
    }
    std::vector<TItem> Expected = Base();
    Expected[0].Price = 50000;
    Expected[1].Price = 450;
    Expected[2].Price = 777;
    Expected[3] = Slot3 == u"ours" ? Ours[3] : Theirs[3];
    Expected[4] = Slot4 == u"ours" ? Ours[4] : Theirs[4];
    QCOMPARE(Fixture.FileBytes(), SavedFile(Expected));
    QVERIFY(!Window.isWindowModified());
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("50000"));
    // The merge is one step: undone, the table is ours again, unsaved.
    QCOMPARE(Window.findChild<QAction*>(QStringLiteral("UndoAction"))->text(),
             Say("&Undo Merge with the file", "&Отменить: Объединение с файлом"));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("2215248"));
    QCOMPARE(CellOf(Window, 3, PriceColumn).data().toString(), QStringLiteral("9"));
    QCOMPARE(CellOf(Window, 4, NameColumn).data().toString(), QStringLiteral("Перстень"));
    QVERIFY(Window.isWindowModified());
  }

  // Slots changed on one side only, or alike on both, merge without a question.
  void withoutConflictsTheMergeAsksNothingMore() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    TDialogs Dialogs(Window);
    std::vector<TItem> Theirs = Base();
    Theirs[0].Price = 50000;
    Theirs[2].Price = 777;
    Theirs.push_back(Item("Пояс", 1, 1, 1, 1, 1));
    AnotherProcessSaves(Theirs);
    EditPrice(Window, 1, "450");
    EditPrice(Window, 2, "777");
    Fixture.Answers = {MergeAnswer()};
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Dialogs.Shown, 0);
    std::vector<TItem> Expected = Theirs;
    Expected[1].Price = 450;
    QCOMPARE(Fixture.FileBytes(), SavedFile(Expected));
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2, 3, 4, 5}));
    QVERIFY(!Window.isWindowModified());
  }

  // Overwrite stays a plain choice, and Cancel at the question changes nothing.
  void overwriteAndCancelStayChoices_data() {
    QTest::addColumn<QString>("Answer");
    QTest::addColumn<bool>("Written");
    QTest::newRow("overwrite") << Say("Overwrite", "Перезаписать") << true;
    QTest::newRow("cancel") << Say("Cancel", "Отмена") << false;
  }
  void overwriteAndCancelStayChoices() {
    QFETCH(QString, Answer);
    QFETCH(bool, Written);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    TDialogs Dialogs(Window);
    std::vector<TItem> Theirs = Base();
    Theirs[3].Price = 8;
    AnotherProcessSaves(Theirs);
    EditPrice(Window, 3, "9");
    Fixture.Answers = {Answer};
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Dialogs.Shown, 0);
    std::vector<TItem> Ours = Base();
    Ours[3].Price = 9;
    QCOMPARE(Fixture.FileBytes(), Written ? SavedFile(Ours) : FileOf(Theirs));
    QCOMPARE(Window.isWindowModified(), !Written);
    QCOMPARE(CellOf(Window, 3, PriceColumn).data().toString(), QStringLiteral("9"));
  }

  // Another process renames a file over ours: the bar says so. With nothing unsaved it offers
  // Reload, an undo step; with unsaved changes Merge Now, which saves nothing, and the table
  // is never reloaded over them.
  void theBarTellsOfAnotherProcesssChange() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    TDialogs Dialogs(Window);
    QVERIFY(Bar(Window)->isHidden());
    std::vector<TItem> Theirs = Base();
    Theirs[0].Price = 50000;
    AnotherProcessSaves(Theirs);
    QTRY_VERIFY(Bar(Window)->isVisible());
    QCOMPARE(BarButton(Window), Say("Reload", "Перечитать"));
    QVERIFY2(Bar(Window)->accessibleDescription().contains(QStringLiteral("data/vdmitems.dat")),
             qPrintable(Bar(Window)->accessibleDescription()));
    QTest::mouseClick(Bar(Window)->Button(), Qt::LeftButton);
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("50000"));
    QVERIFY(Bar(Window)->isHidden());
    QVERIFY(!Window.isWindowModified());
    QCOMPARE(Fixture.FileBytes(), FileOf(Theirs));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("2215248"));
    Press(Qt::Key_Y, Qt::ControlModifier);

    EditPrice(Window, 1, "450");
    std::vector<TItem> Again = Theirs;
    Again[2].Price = 777;
    AnotherProcessSaves(Again);
    QTRY_VERIFY(Bar(Window)->isVisible());
    QCOMPARE(BarButton(Window), Say("Merge Now", "Объединить сейчас"));
    QCOMPARE(CellOf(Window, 2, PriceColumn).data().toString(), QStringLiteral("3000"));
    QCOMPARE(CellOf(Window, 1, PriceColumn).data().toString(), QStringLiteral("450"));
    QTest::mouseClick(Bar(Window)->Button(), Qt::LeftButton);
    QCOMPARE(CellOf(Window, 2, PriceColumn).data().toString(), QStringLiteral("777"));
    QCOMPARE(CellOf(Window, 1, PriceColumn).data().toString(), QStringLiteral("450"));
    QVERIFY(Bar(Window)->isHidden());
    QCOMPARE(Fixture.FileBytes(), FileOf(Again));
    QVERIFY(Window.isWindowModified());
    QCOMPARE(Dialogs.Shown, 0);
    // The merge took the file as it is now: the save asks nothing.
    Press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(Fixture.Questions.isEmpty());
    std::vector<TItem> Expected = Again;
    Expected[1].Price = 450;
    QCOMPARE(Fixture.FileBytes(), SavedFile(Expected));
  }

  // Two windows on one file, each saving in turn: each tells of the other's save, and the
  // second save merges rather than writing over the first.
  void twoWindowsOnOneFileSaveInTurn() {
    TTableFixture Fixture;
    TTableWindow& First = Fixture.StartWith(Base());
    TTableWindow Second(ItemsFile);
    QStringList SecondAsked;
    Second.SetAsk([&](const QString& Question, const QStringList& Offered, int) {
      SecondAsked << Question;
      return int(Offered.indexOf(MergeAnswer()));
    });
    Second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Second));

    // The user works in one window at a time, as the window system activates it.
    QApplication::setActiveWindow(&First);
    EditPrice(First, 0, QStringLiteral("1"));
    Press(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(Bar(Second)->isVisible());
    QCOMPARE(BarButton(Second), Say("Reload", "Перечитать"));
    QVERIFY(Bar(First)->isHidden());

    QApplication::setActiveWindow(&Second);
    EditPrice(Second, 1, QStringLiteral("2"));
    QCOMPARE(BarButton(Second), Say("Merge Now", "Объединить сейчас"));
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(SecondAsked, QStringList{ChangedQuestion()});
    std::vector<TItem> Both = Base();
    Both[0].Price = 1;
    Both[1].Price = 2;
    QCOMPARE(Fixture.FileBytes(), SavedFile(Both));
    QVERIFY(Bar(Second)->isHidden());

    QTRY_VERIFY(Bar(First)->isVisible());
    QCOMPARE(BarButton(First), Say("Reload", "Перечитать"));
    QTest::mouseClick(Bar(First)->Button(), Qt::LeftButton);
    QCOMPARE(CellOf(First, 1, PriceColumn).data().toString(), QStringLiteral("2"));
    QVERIFY(!First.isWindowModified());
    QVERIFY(Fixture.Questions.isEmpty());
  }

  // The window's own saves replace the file too, and raise no bar.
  void ourOwnSavesRaiseNoBar() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    int Raised = 0;
    Bar(Window)->installEventFilter(new TShowCounter(&Raised, Bar(Window)));
    for (const char* Price : {"1", "2"}) {
      EditPrice(Window, 0, QString::fromLatin1(Price));
      Press(Qt::Key_S, Qt::ControlModifier);
    }
    // The watcher's news of the saves come through the event loop.
    QTest::qWait(300);
    QCOMPARE(Raised, 0);
    QVERIFY(Bar(Window)->isHidden());
  }

  // Eleven saves leave ten numbered backups, the newest ten, each the file as that save found
  // it.
  void elevenSavesLeaveTenBackups() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    std::vector<TBytes> Found;
    for (int Save = 1; Save <= 11; ++Save) {
      Found.push_back(Fixture.FileBytes());
      EditPrice(Window, 0, QString::number(Save));
      Press(Qt::Key_S, Qt::ControlModifier);
      QVERIFY(!Window.isWindowModified());
    }
    std::vector<std::string> Expected = {"vdmitems.dat"};
    for (int Number = 2; Number <= 11; ++Number)
      Expected.push_back("vdmitems.dat.~" + std::to_string(Number) + "~");
    QCOMPARE(Fixture.Folder().Entries("data"), Sorted(Expected));
    QCOMPARE(ReadBytes("data/vdmitems.dat.~2~"), Found[1]);
    QCOMPARE(ReadBytes("data/vdmitems.dat.~11~"), Found[10]);
  }

  void versionControlNoneOrOffMakesNone_data() {
    QTest::addColumn<QByteArray>("Value");
    QTest::newRow("none") << QByteArray("none");
    QTest::newRow("off") << QByteArray("off");
  }
  void versionControlNoneOrOffMakesNone() {
    QFETCH(QByteArray, Value);
    const TEnvironment VersionControl("VERSION_CONTROL", Value);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    for (const char* Price : {"1", "2"}) {
      EditPrice(Window, 0, QString::fromLatin1(Price));
      Press(Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(Fixture.Folder().Entries("data"), std::vector<std::string>{"vdmitems.dat"});
    std::vector<TItem> Saved = Base();
    Saved[0].Price = 2;
    QCOMPARE(Fixture.FileBytes(), SavedFile(Saved));
  }

  // A folder where the simple backup would go: the save stops, said so, the file as it was.
  void aBackupThatCannotBeMadeStopsTheSave() {
    const TEnvironment VersionControl("VERSION_CONTROL", "simple");
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    QVERIFY(std::filesystem::create_directory("data/vdmitems.dat~"));
    EditPrice(Window, 0, QStringLiteral("1"));
    Press(Qt::Key_S, Qt::ControlModifier);
    const QString Said = Window.MessageBar()->text();
    QVERIFY2(Said.startsWith(Say("data/vdmitems.dat was not saved, because its backup ",
                                 "data/vdmitems.dat не записан: не удалось сделать его резервную "
                                 "копию ")) &&
                 Said.endsWith(Say("data/vdmitems.dat~ could not be made: File access denied. The "
                                   "file is as it was.",
                                   "data/vdmitems.dat~: Доступ к файлу запрещен. Файл остался "
                                   "прежним.")),
             qPrintable(Said));
    QCOMPARE(Fixture.FileBytes(), FileOf(Base()));
    QVERIFY(Window.isWindowModified());
  }

  // File > Backups: newest first, with how many slots differ from the table; opening one loads
  // it into the table as one step, and the file stays until the user saves.
  void backupsAreListedAndOpened() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Base());
    TDialogs Dialogs(Window);
    EditPrice(Window, 0, QStringLiteral("1"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EditPrice(Window, 1, QStringLiteral("2"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EditPrice(Window, 0, QStringLiteral("3"));
    Press(Qt::Key_S, Qt::ControlModifier);
    const TBytes Saved = Fixture.FileBytes();
    QList<QStringList> Listed;
    Dialogs.Script = [&](QDialog& Dialog) {
      auto* List = Dialog.findChild<QTreeWidget*>(QStringLiteral("BackupList"));
      QVERIFY(List);
      for (int Row = 0; Row < List->topLevelItemCount(); ++Row) {
        QTreeWidgetItem* Item = List->topLevelItem(Row);
        Listed << QStringList{Item->text(0), Item->text(2)};
        QVERIFY(!Item->text(1).isEmpty());
      }
      QTreeWidgetItem* Oldest = List->topLevelItem(List->topLevelItemCount() - 1);
      QTest::mouseClick(List->viewport(), Qt::LeftButton, {},
                        List->visualItemRect(Oldest).center());
      Click(Dialog, "OpenBackupButton");
    };
    ChooseInMenu(Window, Say("File", "Файл"), Say("Backups", "Резервные копии"));
    QCOMPARE(Listed, QList<QStringList>({{"vdmitems.dat.~3~", "1"},
                                         {"vdmitems.dat.~2~", "2"},
                                         {"vdmitems.dat.~1~", "2"}}));
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("2215248"));
    QCOMPARE(CellOf(Window, 1, PriceColumn).data().toString(), QStringLiteral("400"));
    QVERIFY(Window.isWindowModified());
    QCOMPARE(Fixture.FileBytes(), Saved);
    QCOMPARE(
        Window.findChild<QAction*>(QStringLiteral("UndoAction"))->text(),
        Say("&Undo Open backup vdmitems.dat.~1~", "&Отменить: Открытие копии vdmitems.dat.~1~"));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("3"));
    QVERIFY(!Window.isWindowModified());
  }

 private:
  // Counts the times a widget is shown.
  class TShowCounter : public QObject {
   public:
    TShowCounter(int* Count, QObject* Parent) : QObject(Parent), Count_(Count) {}
    bool eventFilter(QObject*, QEvent* Event) override {
      if (Event->type() == QEvent::Show) ++*Count_;
      return false;
    }

   private:
    int* Count_;
  };
};

TABLE_TEST_MAIN(TableMergeTest)
#include "table_merge_test.moc"
