// Closing the window: unsaved changes are asked about, and the answer decides what the file
// holds and whether the window closes.
#include <fcntl.h>
#include <sys/file.h>

#include <QCloseEvent>

#include "item_base/file_seam.h"
#include "tests/form_fixture.h"
#include "tests/support/seam_guard.h"

using namespace user;

namespace {

const QString CloseQuestion = QStringLiteral("Изменения не записаны в файл. Записать их?");
const QStringList CloseAnswers = {QStringLiteral("Записать"), QStringLiteral("Не записывать"),
                                  QStringLiteral("Отмена")};

// The window's initial inputs, as "Добавить в массив" stores them.
const TItem InitialInputs = MakeItem(0, "Item Name", 0, 1500, 2215248, 0);

// A saved file: every slot written, those behind Items empty.
std::string SavedBytes(const std::vector<TItem>& Items) {
  return BytesOf(Items) + std::string(FullFileSize - Items.size() * RecordLength, '\0');
}

// Swallows the application's Quit once the window has seen it, so that the test's process
// goes on; the window is then closed as the application would close it.
class TQuitStopper : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* Event) override { return Event->type() == QEvent::Quit; }
};

}  // namespace

class CloseTest : public FormTest {
 protected:
  // Starts on items A and B and adds the initial inputs as item 2, in memory only.
  TForm1& StartChanged() {
    TForm1& F = StartWith(Letters("AB"));
    Click(F.BAddItem);
    return F;
  }
};

TEST_F(CloseTest, EachAnswerDecidesTheFileAndTheWindow) {
  const std::string Loaded = BytesOf(Letters("AB"));
  std::vector<TItem> Added = Letters("AB");
  Added.push_back(InitialInputs);
  const struct {
    const char* Answer;
    bool Closes;
    std::string File;
  } Cases[] = {
      {"Записать", true, SavedBytes(Added)},
      {"Не записывать", true, Loaded},
      {"Отмена", false, Loaded},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Answer);
    WriteItemsFile(Loaded);
    ItemTable = {};
    TForm1& F = StartChanged();
    Questions.clear();
    QuestionAnswers.clear();
    Answers = {QString::fromUtf8(Case.Answer)};
    EXPECT_EQ(F.close(), Case.Closes);
    EXPECT_EQ(Questions, std::vector<QString>{CloseQuestion});
    EXPECT_EQ(QuestionAnswers, std::vector<QStringList>{CloseAnswers});
    EXPECT_EQ(F.isVisible(), !Case.Closes);
    EXPECT_EQ(ItemsFileBytes(), Case.File);
    EXPECT_EQ(Messages, std::vector<QString>{});
  }
  // Cancelled, the window keeps the change and asks again at the next close.
  EXPECT_EQ(SelectorEntries(), QStringList({"0", "1", "2"}));
  Answers = {QStringLiteral("Не записывать")};
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(Questions.size(), 2u);
}

// What counts as unsaved: whatever makes the table differ from what was last loaded or saved.
// A question is answered Отмена here, which keeps the window.
TEST_F(CloseTest, OnlyAChangedTableIsAskedAboutAndTheCaptionNeverShowsIt) {
  const struct {
    const char* Name;
    std::function<void(TForm1&)> Do;
    bool Asks;
  } Cases[] = {
      {"nothing done", [](TForm1&) {}, false},
      {"an add", [](TForm1& F) { Click(F.BAddItem); }, true},
      {"an add, then saved",
       [](TForm1& F) {
         Click(F.BAddItem);
         Click(F.BWtite);
       },
       false},
      {"a store that changes nothing",
       [](TForm1& F) {
         Click(F.CheckBox1);
         Pick(F.ComboBox1, 1);
         Click(F.BAddItem);
       },
       false},
      {"a store over an item",
       [](TForm1& F) {
         Click(F.CheckBox1);
         Pick(F.ComboBox1, 0);
         TypeInto(F.ECry, "7");
         Click(F.BAddItem);
       },
       true},
      {"a delete",
       [](TForm1& F) {
         Click(F.CheckBox1);
         Pick(F.ComboBox1, 1);
         Click(F.Button3);
       },
       true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteItemsFile(Letters("AB"));
    ItemTable = {};
    TForm1& F = Start();
    Case.Do(F);
    const std::string File = ItemsFileBytes();
    EXPECT_EQ(F.windowTitle(), QStringLiteral("База предметов ~ Редактирование"));
    EXPECT_FALSE(F.isWindowModified());
    Questions.clear();
    EXPECT_EQ(F.close(), !Case.Asks);
    EXPECT_EQ(Questions, Case.Asks ? std::vector<QString>{CloseQuestion} : std::vector<QString>{});
    EXPECT_EQ(ItemsFileBytes(), File);
  }
}

// A save that fails at the question shows its error box and keeps the window and the change;
// once the cause is gone, the next close saves.
TEST_F(CloseTest, AWriteThatFailsKeepsTheWindowOpen) {
  TForm1& F = StartChanged();
  const int Holder = ::open(ItemsFile, O_RDONLY);
  ASSERT_EQ(::flock(Holder, LOCK_SH | LOCK_NB), 0);
  Answers = {QStringLiteral("Записать")};
  EXPECT_FALSE(F.close());
  ::close(Holder);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].endsWith(
      "The process cannot access the file because it is being used by another process."))
      << Messages[0].toStdString();
  EXPECT_TRUE(F.isVisible());
  EXPECT_EQ(ItemsFileBytes(), BytesOf(Letters("AB")));

  std::vector<TItem> Added = Letters("AB");
  Added.push_back(InitialInputs);
  Answers = {QStringLiteral("Записать")};
  EXPECT_TRUE(F.close());
  EXPECT_EQ(Questions.size(), 2u);
  EXPECT_EQ(ItemsFileBytes(), SavedBytes(Added));
}

// The save on closing is the button's: it asks before writing over another program's file, and
// a no keeps the window, the change and the other program's file.
TEST_F(CloseTest, ASaveOnClosingAsksAboutAnotherProgramsFileAsTheButtonDoes) {
  const QString Overwrite = QStringLiteral(
      "Файл изменён другой программой после того, как был прочитан. Записать поверх?");
  TForm1& F = StartChanged();
  const QString Listing = F.Memo1->toPlainText();
  SaveAsAnotherProgram(Letters("XYZ"));
  Answers = {QStringLiteral("Записать"), QStringLiteral("Отмена")};
  EXPECT_FALSE(F.close());
  EXPECT_EQ(Questions, (std::vector<QString>{CloseQuestion, Overwrite}));
  EXPECT_EQ(ItemsFileBytes(), BytesOf(Letters("XYZ")));
  EXPECT_EQ(F.Memo1->toPlainText(), Listing);

  std::vector<TItem> Added = Letters("AB");
  Added.push_back(InitialInputs);
  Answers = {QStringLiteral("Записать"), QStringLiteral("Записать поверх")};
  EXPECT_TRUE(F.close());
  EXPECT_EQ(Questions.size(), 4u);
  EXPECT_EQ(ItemsFileBytes(), SavedBytes(Added));
  EXPECT_EQ(Messages, std::vector<QString>{});
}

// A save that the system could not confirm (the folder's sync failed after the new file was in
// place) wrote the base, but counts as unsaved: closing asks again, keeps the window while the
// sync still fails, and closes once a save is confirmed. The file is the window's own by then,
// so no question about another program's change.
TEST_F(CloseTest, AnUnconfirmedSaveIsAskedAboutAgainUntilASaveConfirmsIt) {
  const QString Unconfirmed = QStringLiteral(
      "The base was saved, but the system could not confirm that it reached the disk: I/O "
      "error 1117.");
  std::vector<TItem> Added = Letters("AB");
  Added.push_back(InitialInputs);
  TForm1& F = StartChanged();
  {
    const TSeamGuard Seam;
    FolderSyncErrno = EIO;
    FileSeam.Fsync = FolderSyncFailing;
    Click(F.BWtite);
    EXPECT_EQ(ItemsFileBytes(), SavedBytes(Added));
    Answers = {QStringLiteral("Записать")};
    EXPECT_FALSE(F.close());
  }
  EXPECT_EQ(Messages, (std::vector<QString>{Unconfirmed, Unconfirmed}));
  EXPECT_TRUE(F.isVisible());
  Answers = {QStringLiteral("Записать")};
  EXPECT_TRUE(F.close());
  EXPECT_EQ(Questions, (std::vector<QString>{CloseQuestion, CloseQuestion}));
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_EQ(ItemsFileBytes(), SavedBytes(Added));
}

// The design's other save and the hidden clear record what the file holds, as the button does:
// closing then asks nothing.
TEST_F(CloseTest, AfterTheDesignsOtherSaveOrTheHiddenClearClosingAsksNothing) {
  std::vector<TItem> Added = Letters("AB");
  Added.push_back(InitialInputs);
  const struct {
    const char* What;
    std::function<void(TForm1&)> Do;
    std::string File;
  } Cases[] = {
      {"WriteToFile", [](TForm1& F) { F.WriteToFile(ItemsFile); }, SavedBytes(Added)},
      {"the hidden clear", [](TForm1& F) { F.Button2Click(); }, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    WriteItemsFile(Letters("AB"));
    ItemTable = {};
    TForm1& F = StartChanged();
    Case.Do(F);
    Questions.clear();
    EXPECT_TRUE(F.close());
    EXPECT_EQ(Questions, std::vector<QString>{});
    EXPECT_EQ(ItemsFileBytes(), Case.File);
    EXPECT_EQ(Messages, std::vector<QString>{});
  }
}

// The session manager ends the session with a Quit to the application, which closes the
// window: a question then would hold up the logout, so nothing is asked and nothing saved.
TEST_F(CloseTest, TheSessionsEndClosesWithoutAskingOrSaving) {
  TQuitStopper Stopper;
  QCoreApplication::instance()->installEventFilter(&Stopper);  // before the window's filter
  TForm1& F = StartChanged();
  QEvent Quit(QEvent::Quit);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &Quit);
  QCoreApplication::instance()->removeEventFilter(&Stopper);
  EXPECT_TRUE(F.close());
  EXPECT_EQ(Questions, std::vector<QString>{});
  EXPECT_EQ(ItemsFileBytes(), BytesOf(Letters("AB")));
}
