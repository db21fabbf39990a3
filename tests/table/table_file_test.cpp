// The table window and its file: a missing or unreadable file, saving, a file another program
// changed, reverting, opening another base, closing, the end of the session, and what the
// window remembers.
#include <sys/stat.h>

#include <QSettings>

#include "table/per_user_base.h"
#include "tests/support/child_process.h"
#include "tests/support/seam_guard.h"
#include "tests/table/table_fixture.h"

using namespace table_test;
using namespace table_test::user;

namespace {

// The question a close or an open of another base asks while the table differs from the file; the
// tests compare it as exact text.
QString CloseQuestion() {
  return Say("The base has changes that are not saved. Save them?",
             "Изменения не записаны в файл. Записать их?");
}
// Cancel has to stay last: when a test has queued no answer, the fixture's ask returns the last
// offered choice, so an unanswered close question cancels the close.
QStringList CloseAnswers() {
  return {Say("Save", "Записать"), Say("Discard", "Не записывать"), Say("Cancel", "Отмена")};
}
// A file that cannot be read, as the window says it.
QString NotReadMessage() {
  // Both the folder and fifo cases and the unreadable-permissions case expect this same text, so
  // the window reports every failed read with one message.
  return Say(
      "data/vdmitems.dat could not be read: File access denied. Nothing is written to it "
      "unless you save.",
      "Не удалось прочитать data/vdmitems.dat: Доступ к файлу запрещен. Файл не изменится, "
      "пока вы не запишете в него базу.");
}

// Slot 0 holds "Меч" priced 2215248 and slot 1 holds "Лук" priced 400; the revert and close tests
// check these prices after edits.
std::vector<TItem> Two() {
  return {Item("Меч", 13, 5, 1500, 2215248, 0), Item("Лук", 3, 1, 10, 400, 1)};
}

// Clicks the slot's price cell, opens its editor with F2, types over its text and commits with
// Return. If no editor opens, QVERIFY fails the test and returns from this helper only.
void EditPrice(TTableWindow& Window, int Slot, const char* Price) {
  QLineEdit* Editor = EditCell(Window, Slot, PriceColumn, QString::fromLatin1(Price));
  QVERIFY(Editor);
  QTest::keyClick(Editor, Qt::Key_Return);
}

// Swallows the application's Quit once the window has seen it, so that the test goes on.
class TQuitStopper : public QObject {
 public:
  // Returning true for a Quit event keeps it from the application, so the event loop and the test
  // keep running; every other event passes through.
  bool eventFilter(QObject*, QEvent* Event) override { return Event->type() == QEvent::Quit; }
};

}  // namespace

// Each test builds its own TTableFixture, so each one starts in a fresh working folder with its
// own window.
class TableFileTest : public QObject {
  Q_OBJECT

 private slots:
  // The "[*]" is Qt's placeholder for the modified mark; a freshly loaded file starts unmodified
  // and shows no message bar.
  void titleNamesTheFileAndTheProgram() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    QCOMPARE(Window.windowTitle(), Say("data/vdmitems.dat[*] — Items Base Table",
                                       "data/vdmitems.dat[*] — Таблица базы предметов"));
    QVERIFY(!Window.isWindowModified());
    QVERIFY(Window.MessageBar()->isHidden());
  }

  // The base is empty rather than an error: the status bar explains it and the message bar stays
  // hidden. The saved file is compared with SavedFile, which pads to the full size, so a save
  // writes every slot, not only the filled ones.
  void aMissingFileIsAnEmptyBaseThatSaveMakes() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.Start();
    QCOMPARE(Window.View()->model()->rowCount(), 0);
    QVERIFY2(StatusText(Window).contains(
                 Say("data/vdmitems.dat does not exist yet: the base is empty, and Save makes "
                     "the file",
                     "data/vdmitems.dat пока нет: база пуста, запись в файл создаст его")),
             qPrintable(StatusText(Window)));
    QVERIFY(Window.MessageBar()->isHidden());
    Press(Qt::Key_Insert);
    Type(OpenEditor(Window), QStringLiteral("Щит"));
    QTest::keyClick(OpenEditor(Window), Qt::Key_Return);
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Fixture.FileBytes(), SavedFile({Item("Щит")}));
    QVERIFY(Fixture.Questions.isEmpty());
  }

  // Save makes the file, never its folder.
  void aMissingFolderIsNeverMade() {
    // Starting in a folder that does not exist already shows a message; the failed save must leave
    // the window modified and must not create "gone".
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.Start("gone/vdmitems.dat");
    QVERIFY(!Window.MessageBar()->isHidden());
    Press(Qt::Key_Insert);
    Type(OpenEditor(Window), QStringLiteral("A"));
    QTest::keyClick(OpenEditor(Window), Qt::Key_Return);
    Press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(Window.MessageBar()->text().startsWith(
                 Say("gone/vdmitems.dat was not saved: ", "gone/vdmitems.dat не записан: ")),
             qPrintable(Window.MessageBar()->text()));
    QVERIFY(!Exists("gone"));
    QVERIFY(Window.isWindowModified());
  }

  // Creates each non-regular kind of file at the items path before the window starts.
  void notARegularFile_data() {
    QTest::addColumn<QString>("Kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("fifo") << "fifo";
  }
  // Said in one message in the window, not in a box; nothing is written unless the user saves.
  void notARegularFile() {
    // After the window closes, the path is still the same kind of file and "data" holds only that
    // entry, so loading and closing neither replaced it nor left files beside it.
    QFETCH(QString, Kind);
    TTableFixture Fixture;
    if (Kind == QStringLiteral("folder"))
      QVERIFY(std::filesystem::create_directory(ItemsFile));
    else
      QCOMPARE(::mkfifo(ItemsFile, 0644), 0);
    TTableWindow& Window = Fixture.Start();
    QVERIFY(!Window.MessageBar()->isHidden());
    QCOMPARE(Window.MessageBar()->text(), NotReadMessage());
    QCOMPARE(Window.View()->model()->rowCount(), 0);
    QVERIFY(Fixture.Questions.isEmpty());
    Window.close();
    QCOMPARE(QString::fromStdString(KindOf(ItemsFile)), Kind);
    QCOMPARE(Fixture.Folder().Entries("data"), std::vector<std::string>{"vdmitems.dat"});
  }

  // Permissions bind only without root's rights: the window runs in a child that has none.
  void anUnreadableFileIsSaidInTheWindow() {
    // The working folder and "data" are opened to 0755 so that the child can reach the file; chmod
    // 0 then makes only the read fail.
    TTableFixture Fixture;
    Fixture.WriteItems(Two());
    std::filesystem::permissions(Fixture.Folder().Path, std::filesystem::perms(0755));
    std::filesystem::permissions("data", std::filesystem::perms(0755));
    ::chmod(ItemsFile, 0);
    // The lambda returns a string so that the result can come back from the child: "rows shown" or
    // "no message" names the failure, and anything else is the message shown.
    const std::string Said = AsOrdinaryUser(Fixture.Folder().Path, [] {
      TTableWindow Window(ItemsFile);
      if (Window.View()->model()->rowCount() != 0) return std::string("rows shown");
      return Window.MessageBar()->isHidden() ? std::string("no message")
                                             : Window.MessageBar()->text().toStdString();
    });
    // The mode is restored before the bytes are read back, so the fixture can confirm the file is
    // unchanged.
    QCOMPARE(QString::fromStdString(Said), NotReadMessage());
    ::chmod(ItemsFile, 0644);
    QCOMPARE(Fixture.FileBytes(), FileOf(Two()));
  }

  void aFileChangedByAnotherProgramIsAskedAbout_data() {
    QTest::addColumn<QString>("Answer");
    QTest::addColumn<bool>("Written");
    QTest::newRow("cancel") << Say("Cancel", "Отмена") << false;
    QTest::newRow("overwrite") << Say("Overwrite", "Перезаписать") << true;
  }
  // Answers_.back() holds the choices offered by the last question. Cancel leaves the other
  // program's bytes and keeps the window modified; Overwrite writes our edited table padded to
  // full size.
  void aFileChangedByAnotherProgramIsAskedAbout() {
    QFETCH(QString, Answer);
    QFETCH(bool, Written);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    // Another program saves as programs save: a new file renamed over the old one.
    WriteBytes("data/other.dat", FileOf({Item("Чужой")}));
    QCOMPARE(::rename("data/other.dat", ItemsFile), 0);
    EditPrice(Window, 1, "450");
    Fixture.Answers = {Answer};
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Fixture.Questions, QStringList{ChangedQuestion()});
    QCOMPARE(Fixture.Answers_.back(),
             QStringList({Say("Merge…", "Объединить…"), Say("Overwrite", "Перезаписать"),
                          Say("Cancel", "Отмена")}));
    std::vector<TItem> Ours = Two();
    Ours[1].Price = 450;
    QCOMPARE(Fixture.FileBytes(), Written ? SavedFile(Ours) : FileOf({Item("Чужой")}));
    QCOMPARE(Window.isWindowModified(), !Written);
  }

  // The new file is in place but the folder's sync failed: said so, and closing asks again.
  void anUnconfirmedSaveStillCountsAsUnsaved() {
    // The failing folder sync is set inside a block under a TSeamGuard, so only the first Ctrl+S
    // meets it. The later Save on close runs with the normal sync.
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    EditPrice(Window, 0, "1");
    {
      TSeamGuard Guard;
      FileSeam.Fsync = FolderSyncFailing;
      Press(Qt::Key_S, Qt::ControlModifier);
    }
    std::vector<TItem> Edited = Two();
    Edited[0].Price = 1;
    QCOMPARE(Fixture.FileBytes(), SavedFile(Edited));
    QVERIFY2(Window.MessageBar()->text().startsWith(Say(
                 "The base was saved, but the system could not confirm that it reached the disk: ",
                 "База записана, но система не подтвердила, что данные дошли до диска: ")),
             qPrintable(Window.MessageBar()->text()));
    QVERIFY(Window.isWindowModified());
    // The cell no longer shows as changed even though the window stays modified, so the changed
    // marks and the modified state are tracked apart.
    QVERIFY(!CellOf(Window, 0, NameColumn).data(TItemTableModel::ChangedRole).toBool());
    Fixture.Answers = {Say("Cancel", "Отмена")};
    Press(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(Fixture.Questions, QStringList{CloseQuestion()});
    Fixture.Answers = {Say("Save", "Записать")};
    Press(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!Window.isVisible());
  }

  void closingWithUnsavedChanges_data() {
    QTest::addColumn<QString>("Answer");
    QTest::addColumn<bool>("Closes");
    QTest::addColumn<bool>("Saved");
    QTest::newRow("save") << Say("Save", "Записать") << true << true;
    QTest::newRow("discard") << Say("Discard", "Не записывать") << true << false;
    QTest::newRow("cancel") << Say("Cancel", "Отмена") << false << false;
  }
  // One edit, one close: the question is always asked, and Closes and Saved show what each answer
  // does to the window and the file.
  void closingWithUnsavedChanges() {
    QFETCH(QString, Answer);
    QFETCH(bool, Closes);
    QFETCH(bool, Saved);
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    EditPrice(Window, 0, "1");
    Fixture.Answers = {Answer};
    Press(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(Fixture.Questions, QStringList{CloseQuestion()});
    QCOMPARE(Fixture.Answers_.back(), CloseAnswers());
    QCOMPARE(Window.isVisible(), !Closes);
    std::vector<TItem> Edited = Two();
    Edited[0].Price = 1;
    QCOMPARE(Fixture.FileBytes(), Saved ? SavedFile(Edited) : FileOf(Two()));
  }

  // The second edit puts the original price back, so the table again equals the file; Ctrl+Q then
  // closes with no question. The modified state therefore follows the content, not the number of
  // edits.
  void closingWithNothingUnsavedAsksNothing() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    EditPrice(Window, 0, "1");
    EditPrice(Window, 0, "2215248");
    Press(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!Window.isVisible());
    QVERIFY(Fixture.Questions.isEmpty());
  }

  // At the end of the desktop session the session manager's Quit closes the window without
  // a question, and nothing is saved.
  void theEndOfTheSessionAsksNothingAndSavesNothing() {
    // The filter is installed before the window starts, and sendEvent delivers the Quit at once.
    // After that, close() must succeed with no question, and the file must still hold the unedited
    // records.
    TTableFixture Fixture;
    TQuitStopper Stopper;
    QCoreApplication::instance()->installEventFilter(&Stopper);
    TTableWindow& Window = Fixture.StartWith(Two());
    EditPrice(Window, 0, "1");
    QEvent Quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &Quit);
    QVERIFY(Window.close());
    QVERIFY(Fixture.Questions.isEmpty());
    QCOMPARE(Fixture.FileBytes(), FileOf(Two()));
  }

  // The first Revert is answered Cancel and keeps the edits; the second reverts. Together they
  // make two questions, and each revert asks only once. Ctrl+Z then brings back both edits in one
  // step, and the file is never written.
  void revertToSavedAsksOnceAndIsOneStep() {
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    EditPrice(Window, 0, "1");
    EditPrice(Window, 1, "2");
    Fixture.Answers = {Say("Cancel", "Отмена")};
    ChooseInMenu(Window, Say("File", "Файл"), Say("Revert to Saved", "Вернуть записанное"));
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("1"));
    Fixture.Answers = {Say("Revert", "Вернуть")};
    ChooseInMenu(Window, Say("File", "Файл"), Say("Revert to Saved", "Вернуть записанное"));
    QCOMPARE(Fixture.Questions.size(), 2);
    QCOMPARE(Fixture.Answers_.back(),
             QStringList({Say("Revert", "Вернуть"), Say("Cancel", "Отмена")}));
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("2215248"));
    QCOMPARE(CellOf(Window, 1, PriceColumn).data().toString(), QStringLiteral("400"));
    QVERIFY(!Window.isWindowModified());
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CellOf(Window, 0, PriceColumn).data().toString(), QStringLiteral("1"));
    QCOMPARE(CellOf(Window, 1, PriceColumn).data().toString(), QStringLiteral("2"));
    QCOMPARE(Fixture.FileBytes(), FileOf(Two()));
  }

  // SetChooseFile replaces the file chooser with a lambda that returns "other.dat" in the working
  // folder. Opening it discards the edit, clears the undo history, selects the first row's name
  // and leaves vdmitems.dat as it was.
  void openAnotherBase() {
    TTableFixture Fixture;
    WriteBytes("other.dat", FileOf({Item("Щит"), Item("Шлем"), Item("Кольцо")}));
    TTableWindow& Window = Fixture.StartWith(Two());
    Window.SetChooseFile([] { return std::string("other.dat"); });
    EditPrice(Window, 0, "1");
    Fixture.Answers = {Say("Discard", "Не записывать")};
    Press(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Fixture.Questions, QStringList{CloseQuestion()});
    QCOMPARE(ShownSlots(Window), QList<int>({0, 1, 2}));
    QCOMPARE(CellOf(Window, 1, NameColumn).data().toString(), QStringLiteral("Шлем"));
    QCOMPARE(Window.windowTitle(),
             Say("other.dat[*] — Items Base Table", "other.dat[*] — Таблица базы предметов"));
    QVERIFY(!Window.isWindowModified());
    QVERIFY(!Window.findChild<QAction*>(QStringLiteral("UndoAction"))->isEnabled());
    QCOMPARE(Window.View()->currentIndex(), CellOf(Window, 0, NameColumn));
    QCOMPARE(Fixture.FileBytes(), FileOf(Two()));
  }

  // Where the designed window's menu entry keeps it: $XDG_DATA_HOME/vdmitems/data/vdmitems.dat,
  // its folders made private the first time.
  void openYourOwnBase() {
    // XDG_DATA_HOME points into the run's temporary home set by PrepareEnvironment. Removing its
    // vdmitems folder first makes this test see the folders being created, with mode 0700. The
    // file itself only appears on a save.
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    const std::string Own =
        qEnvironmentVariable("XDG_DATA_HOME").toStdString() + "/vdmitems/data/vdmitems.dat";
    std::filesystem::remove_all(qEnvironmentVariable("XDG_DATA_HOME").toStdString() + "/vdmitems");
    ChooseInMenu(Window, Say("File", "Файл"), Say("Open Your Own Base", "Открыть свою базу"));
    QCOMPARE(Window.windowTitle(),
             QString::fromStdString(Own) +
                 Say("[*] — Items Base Table", "[*] — Таблица базы предметов"));
    QCOMPARE(ModeOf(FolderOfPath(Own)), mode_t(0700));
    QVERIFY(!Exists(Own));
    QCOMPARE(Window.View()->model()->rowCount(), 0);
  }

  // The window's size and its columns' widths, per user.
  void sizeAndColumnWidthsAreRemembered() {
    // Edge is the last pixel of the Name section; dragging it 40 pixels right widens the section
    // by 40. The unmodified window closes without a question and writes the settings file. A
    // second window started afterwards must read back both the width and the 640×420 size.
    TTableFixture Fixture;
    TTableWindow& Window = Fixture.StartWith(Two());
    Window.resize(640, 420);
    QHeaderView* Header = Window.View()->horizontalHeader();
    const int Width = Header->sectionSize(NameColumn);
    const QPoint Edge(Header->sectionViewportPosition(NameColumn) + Width - 1,
                      Header->height() / 2);
    QTest::mousePress(Header->viewport(), Qt::LeftButton, {}, Edge);
    QTest::mouseMove(Header->viewport(), Edge + QPoint(40, 0));
    QTest::mouseRelease(Header->viewport(), Qt::LeftButton, {}, Edge + QPoint(40, 0));
    QCOMPARE(Header->sectionSize(NameColumn), Width + 40);
    Press(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(Exists(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() +
                   "/vdmitems/vdmitems-table.conf"));
    TTableWindow& Again = Fixture.Start();
    QCOMPARE(Again.View()->horizontalHeader()->sectionSize(NameColumn), Width + 40);
    QCOMPARE(Again.size(), QSize(640, 420));
  }

 private:
  // Gives the folder part of a path: for example, ".../vdmitems/data/vdmitems.dat" gives
  // ".../vdmitems/data".
  static std::string FolderOfPath(const std::string& File) {
    return std::filesystem::path(File).parent_path().string();
  }
};

// The macro sets the offscreen platform and the temporary XDG folders before QApplication exists,
// then installs the translations for the language the process chooses.
TABLE_TEST_MAIN(TableFileTest)
#include "table_file_test.moc"
