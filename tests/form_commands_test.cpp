// Deleting, saving, and the hidden reload and clear commands, as the window runs them.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "item_base/file_seam.h"
#include "tests/form_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/seam_guard.h"
#include "ui/question_box.h"

using namespace user;

// Fixture for the delete and save tests. Both helpers act on the fixture's current Form, so they
// can run only after a window has been started.
class CommandTest : public FormTest {
 protected:
  // A click toggles CheckBox1, so this ticks edit mode only when the box is unticked, as it is
  // after each start here.
  void TickEditMode() { Click(Form->CheckBox1); }
  // Picks the selector entry at position Entry and presses Button3, which deletes the chosen item.
  void Delete(int Entry) {
    Pick(Form->ComboBox1, Entry);
    Click(Form->Button3);
  }
};

// Deleting entry k moves the last listed item into slot k. From ABCD, deleting 1 leaves A D C.
// Deleting the last entry, 3, just drops D. Deleting the only item leaves an empty list.
TEST_F(CommandTest, DeletingMovesTheLastListedItemIntoTheGap) {
  const struct {
    const char* Items;
    int Entry;
    QStringList Left;
  } Cases[] = {
      {"ABCD", 1, {"A", "D", "C"}},
      {"ABCD", 3, {"A", "B", "C"}},
      {"AB", 1, {"A"}},
      {"A", 0, {}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Items + std::string(" without ") + std::to_string(Case.Entry));
    WriteItemsFile(Letters(Case.Items));
    // Restart reopens the window, so it reads the file that was just written.
    TForm1& F = Restart();
    TickEditMode();
    Delete(Case.Entry);
    EXPECT_EQ(ListedNames(F), Case.Left);
    EXPECT_EQ(F.ComboBox1->count(), Case.Left.size());
    EXPECT_EQ(F.ComboBox1->currentIndex(), -1) << "the next delete needs a new choice";
    EXPECT_TRUE(F.CheckBox1->isChecked());
    EXPECT_TRUE(F.ComboBox1->isEnabled());
    EXPECT_TRUE(F.Button3->isEnabled());
    EXPECT_EQ(Messages, std::vector<QString>{});
  }
}

// With every slot used, deleting slot 5 copies slot 1000's item, I1000, into slot 5 and empties
// slot 1000. That leaves 1000 entries, numbered 0 to 999.
TEST_F(CommandTest, DeletingFromAFullTableMovesTheLastSlot) {
  TForm1& F = StartWith(FullTable());
  TickEditMode();
  F.ComboBox1->setFocus();
  // Typing '5' into the focused selector chooses entry "5", the first entry whose text begins with
  // 5, instead of going through Pick.
  QTest::keyClicks(F.ComboBox1, "5");
  Click(F.Button3);
  EXPECT_EQ(NameBytes(ItemTable[5]), "I1000");
  EXPECT_EQ(ItemTable[1000].Name.Length, 0);
  EXPECT_EQ(F.ComboBox1->count(), 1000);
  // SkipEmptyParts drops the empty piece after the listing's final newline, so the line count
  // equals the number of listed items.
  const QStringList Lines = F.Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(Lines.size(), 1000);
  EXPECT_EQ(Lines[5], "5 Blunt I1000 NO-Grade 0 1000 Продается");
  EXPECT_EQ(Lines.back(), "999 Blunt I999 NO-Grade 0 999 Продается");
}

// Ticking chooses entry 0 with no pick by the user, so Button3 deletes item 0, and the last item,
// C, fills its slot: C then B.
TEST_F(CommandTest, TickingWithNoChoiceThenDeletingRemovesItemZero) {
  TForm1& F = StartWith(Letters("ABC"));
  TickEditMode();
  Click(F.Button3);
  EXPECT_EQ(ListedNames(F), QStringList({"C", "B"}));
}

TEST_F(CommandTest, ADeleteWithoutAListedChoiceIsRefused) {
  TForm1& F = StartWith(Letters("ABC"));
  TickEditMode();
  Delete(2);  // leaves no entry chosen
  const auto ExpectRefused = [&](const char* Why) {
    SCOPED_TRACE(Why);
    // The table is copied byte for byte and later compared with memcmp, which shows that the
    // refused delete touched no slot.
    const TItemTable Before = ItemTable;
    Messages.clear();
    Click(F.Button3);
    EXPECT_EQ(Messages, std::vector<QString>{"Choose an item number in the list first."});
    EXPECT_EQ(std::memcmp(&Before, &ItemTable, sizeof Before), 0);
  };
  ExpectRefused("no entry chosen");
  // A hidden reload of a shorter file leaves the old numbers in the selector.
  WriteItemsFile(Letters("X"));
  // BReadClick is called directly. The file now holds the single item X, while the selector still
  // lists 0, 1 and 2.
  F.BReadClick();
  // Entry 1 is still in the selector but names no item in the reloaded one-item table.
  Pick(F.ComboBox1, 1);
  ExpectRefused("a number no longer listed");
  // A hidden clear leaves them with an empty table.
  F.Button2Click();
  // Entry 0 is listed, but the clear left slot 0 empty.
  Pick(F.ComboBox1, 0);
  ExpectRefused("an empty table");
}

// Even with no items, a save writes the full file size as zero bytes and leaves no second file in
// data beside vdmitems.dat.
TEST_F(CommandTest, SavingAnEmptyTableWritesEveryEmptySlot) {
  TForm1& F = StartWith({});
  Click(F.BWtite);
  EXPECT_EQ(Messages, std::vector<QString>{});
  EXPECT_EQ(ItemsFileBytes(), std::string(FullFileSize, '\0'));
  EXPECT_EQ(Folder().Entries("data"), std::vector<std::string>{"vdmitems.dat"});
}

// The name is typed in Cyrillic, so the check below reads the file's bytes at slot 2, where the
// add stored it.
TEST_F(CommandTest, ASavedBaseListsTheSameAtTheNextStart) {
  TForm1& F = StartWith(Letters("AB"));
  TypeInto(F.EName, "Меч");
  Click(F.BAddItem);
  Click(F.BWtite);
  const QString Refreshed = F.Memo1->toPlainText();
  EXPECT_EQ(ListedNames(F), QStringList({"A", "B", "Меч"}));
  // Restart loads the saved file afresh, so an equal listing shows that what the save wrote and
  // what a start reads agree.
  TForm1& Again = Restart();
  EXPECT_EQ(Again.Memo1->toPlainText(), Refreshed);
  EXPECT_EQ(ItemsFileBytes().size(), FullFileSize);
  // The four bytes start 2 bytes into slot 2, assuming slots of RecordLength bytes from offset 0.
  EXPECT_EQ(ItemsFileBytes().substr(2 * RecordLength + 2, 4), "\x03\xcc\xe5\xf7");
}

// The seam's first read returns only five records and every later read returns 0. The start
// therefore loads A to E and reports a read beyond the end.
TEST_F(CommandTest, ASaveAfterALoadThatFailedPartWayListsWhatWasLoaded) {
  WriteItemsFile(Letters("ABCDEFGH"));
  // Static so that the captureless seam lambda can reach it. It is reset here because a static
  // keeps its value between runs.
  static bool Shrunk;
  Shrunk = false;
  TForm1* Started;
  {
    const TSeamGuard Seam;
    FileSeam.Read = [](int Fd, void* Buffer, std::size_t) -> ssize_t {
      if (Shrunk) return 0;
      Shrunk = true;
      return ::read(Fd, Buffer, 5 * RecordLength);
    };
    // Start runs while Seam is alive, so the short reads apply only to the load at start.
    Started = &Start();
  }
  TForm1& F = *Started;
  ASSERT_EQ(Messages, std::vector<QString>{"Read beyond end of file."});
  ASSERT_TRUE(F.Memo1->toPlainText().isEmpty()) << "the listing is out of date";
  // The save writes what was loaded, A to E, and lists it, which refills the listing the failed
  // load left empty.
  Click(F.BWtite);
  EXPECT_EQ(ListedNames(F), QStringList({"A", "B", "C", "D", "E"}));
  const QString Refreshed = F.Memo1->toPlainText();
  EXPECT_EQ(Restart().Memo1->toPlainText(), Refreshed);
}

// An add and a delete are made in memory only. Closing with "Не записывать" must leave the file's
// bytes as the start found them.
TEST_F(CommandTest, ClosingWithoutSavingLeavesTheFile) {
  const std::string Before = BytesOf(Letters("AB"));
  TForm1& F = StartWith(Letters("AB"));
  Click(F.BAddItem);
  TickEditMode();
  Click(F.Button3);
  Answers = {QStringLiteral("Не записывать")};
  EXPECT_TRUE(F.close());
  EXPECT_EQ(Questions,
            std::vector<QString>{QStringLiteral("Изменения не записаны в файл. Записать их?")});
  EXPECT_FALSE(F.isVisible());
  // Destroying the window as well shows that its teardown writes nothing either.
  Form.reset();
  EXPECT_EQ(ItemsFileBytes(), Before);
}

TEST_F(CommandTest, TheHiddenReloadAndClearDoNotRefresh) {
  TForm1& F = StartWith(Letters("ABC"));
  TickEditMode();
  Pick(F.ComboBox1, 2);
  const QString Listing = F.Memo1->toPlainText();
  WriteItemsFile(Letters("X"));
  // The hidden reload replaces the table with the file's one item. It leaves Memo1, the selector's
  // entries and the chosen entry 2 as they were.
  F.BReadClick();
  EXPECT_EQ(FirstEmptySlot(ItemTable), 1);
  EXPECT_EQ(NameBytes(ItemTable[0]), "X");
  EXPECT_EQ(F.Memo1->toPlainText(), Listing);
  EXPECT_EQ(SelectorEntries(), QStringList({"0", "1", "2"}));
  EXPECT_EQ(F.ComboBox1->currentIndex(), 2);

  // The hidden clear empties the table, Memo1 and the file, which is left zero bytes long. The
  // selector still lists 0 to 2.
  F.Button2Click();
  EXPECT_EQ(FirstEmptySlot(ItemTable), 0);
  EXPECT_TRUE(F.Memo1->toPlainText().isEmpty());
  EXPECT_EQ(ItemsFileBytes(), "");
  EXPECT_EQ(SelectorEntries(), QStringList({"0", "1", "2"}));
  EXPECT_EQ(Messages, std::vector<QString>{});
}

// The write seam runs on each write of the save. It opens a second descriptor and tries a
// non-blocking shared flock; a success means the save was not holding the file alone at that
// moment.
TEST_F(CommandTest, ASaveHoldsTheFileAloneFromStartToEnd) {
  TForm1& F = StartWith(Letters("AB"));
  // Static for the same reason as Shrunk above: the seam lambda captures nothing.
  static int OthersLocked;
  OthersLocked = 0;
  const TSeamGuard Seam;
  // While the new base is written, another program tries to take even a shared lock.
  FileSeam.Write = [](int Fd, const void* Buffer, std::size_t Count) -> ssize_t {
    const int Other = ::open(ItemsFile, O_RDONLY | O_CLOEXEC);
    if (::flock(Other, LOCK_SH | LOCK_NB) == 0) ++OthersLocked;
    ::close(Other);
    return ::write(Fd, Buffer, Count);
  };
  Click(F.BWtite);
  EXPECT_EQ(Messages, std::vector<QString>{});
  EXPECT_EQ(OthersLocked, 0);
  EXPECT_EQ(ItemsFileBytes().size(), FullFileSize);
}

// The folder's sync fails after the rename: the new base is on disk, so the window lists it as
// after any save, and then says what could not be confirmed.
TEST_F(CommandTest, AnUnconfirmedSaveListsTheSavedBaseThenSaysSo) {
  TForm1& F = StartWith(Letters("AB"));
  TypeInto(F.EName, "Меч");
  Click(F.BAddItem);
  // The listing before the save; the unconfirmed save must leave Memo1 showing exactly this, as a
  // confirmed save would.
  const QString Listing = F.Memo1->toPlainText();
  const TSeamGuard Seam;
  FolderSyncErrno = EIO;
  // FolderSyncFailing replaces fsync and fails the folder's sync with FolderSyncErrno, after the
  // new file is already in place.
  FileSeam.Fsync = FolderSyncFailing;
  Click(F.BWtite);
  EXPECT_EQ(Messages, std::vector<QString>{"The base was saved, but the system could not confirm "
                                           "that it reached the disk: I/O error 1117."});
  EXPECT_EQ(F.Memo1->toPlainText(), Listing);
  EXPECT_EQ(SelectorEntries(), QStringList({"0", "1", "2"}));
  EXPECT_EQ(ItemsFileBytes().size(), FullFileSize);
  EXPECT_EQ(ItemsFileBytes().substr(2 * RecordLength + 2, 4), "\x03\xcc\xe5\xf7");
  // Only vdmitems.dat is in data, so the rename finished and no temporary file was left behind.
  EXPECT_EQ(Folder().Entries("data"), std::vector<std::string>{"vdmitems.dat"});
}

// What a failed save must leave: the file as it was, no stray file beside it, Memo1 empty
// and the selector as it was, and a table from which a later save writes the whole base.
class FailedSaveTest : public CommandTest {
 protected:
  // Each failed-save case starts from ABC on disk, with item 1 renamed Changed in memory only and
  // entry 2 chosen. ExpectNothingLost can then tell whether the table, the listing or the choice
  // moved.
  void SetUp() override {
    CommandTest::SetUp();
    Before_ = BytesOf(Letters("ABC"));
    StartWith(Letters("ABC"));
    TickEditMode();
    Pick(Form->ComboBox1, 1);
    TypeInto(Form->EName, "Changed");
    Click(Form->BAddItem);  // item 1 changed in memory only
    Pick(Form->ComboBox1, 2);
  }

  // The file checks run only while data exists, because AMissingFolder has moved the folder away
  // when it calls this.
  void ExpectNothingLost(const std::vector<QString>& Shown) {
    EXPECT_EQ(Messages, Shown);
    if (std::filesystem::exists("data")) {
      EXPECT_EQ(ItemsFileBytes(), Before_);
      EXPECT_EQ(Folder().Entries("data"), std::vector<std::string>{"vdmitems.dat"});
    }
    EXPECT_TRUE(Form->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(SelectorEntries(), QStringList({"0", "1", "2"}));
    EXPECT_EQ(Form->ComboBox1->currentIndex(), 2);
    // The in-memory change survives the failure, so a later save can still write it.
    EXPECT_EQ(NameBytes(ItemTable[1]), "Changed");
  }

  // A second save with nothing in the way must show no message and write exactly the in-memory
  // table, byte for byte.
  void ExpectASecondSaveWritesTheBase() {
    Messages.clear();
    Click(Form->BWtite);
    EXPECT_EQ(Messages, std::vector<QString>{});
    TItemTable Saved{};
    // The min keeps the copy within both buffers if the file came out short; the size check on the
    // next line then reports the shortfall.
    std::memcpy(&Saved, ItemsFileBytes().data(), std::min(sizeof Saved, ItemsFileBytes().size()));
    EXPECT_EQ(ItemsFileBytes().size(), sizeof(TItemTable));
    EXPECT_EQ(std::memcmp(&Saved, &ItemTable, sizeof Saved), 0);
  }

  // The error messages name the file by its absolute path, so the expected texts are built from
  // this.
  std::string FullItemsPath() const { return std::filesystem::absolute(ItemsFile).string(); }

  std::string Before_;
};

// With data renamed away, the save's create fails with "No such file or directory". Once the
// folder is renamed back, the next save works.
TEST_F(FailedSaveTest, AMissingFolder) {
  std::filesystem::rename("data", "elsewhere");
  Click(Form->BWtite);
  ExpectNothingLost({QString::fromStdString("Cannot create file \"" + FullItemsPath() +
                                            "\". No such file or directory.")});
  EXPECT_FALSE(std::filesystem::exists("data")) << "the folder is never created";
  std::filesystem::rename("elsewhere", "data");
  ExpectASecondSaveWritesTheBase();
}

// A shared flock held through another descriptor makes the save's create fail with the sharing
// message, and the file keeps its bytes.
TEST_F(FailedSaveTest, AFileHeldOpenByAnotherProgram) {
  const int Holder = ::open(ItemsFile, O_RDONLY);
  ASSERT_EQ(::flock(Holder, LOCK_SH | LOCK_NB), 0);
  Click(Form->BWtite);
  ExpectNothingLost({QString::fromStdString(
      "Cannot create file \"" + FullItemsPath() +
      "\". The process cannot access the file because it is being used by another process.")});
  ::close(Holder);
  ExpectASecondSaveWritesTheBase();
}

TEST_F(FailedSaveTest, AWriteStoppedPartWayByTheFileSizeLimit) {
  // The limit binds root as well; an oversized write then fails instead of raising a signal.
  const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit Old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Old), 0);
  rlimit Small = Old;
  // A limit of 1000 bytes is far below the full file size, so the write stops part-way and the
  // save shows "Disk full."
  Small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
  Click(Form->BWtite);
  // The limit and the signal handler are restored before the second save, which needs to write the
  // whole file.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Old), 0);
  std::signal(SIGXFSZ, OldHandler);
  ExpectNothingLost({"Disk full."});
  ExpectASecondSaveWritesTheBase();
}

// A read-only file or folder binds only users other than root: the save runs in a child
// process that has given up root.
TEST_F(FailedSaveTest, AReadOnlyFileOrFolderForAnOrdinaryUser) {
  const struct {
    const char* Name;
    std::filesystem::perms File, Folder;
    std::string Message;
  } Cases[] = {
      {"read-only file", std::filesystem::perms(0444), std::filesystem::perms(0777),
       "Cannot create file \"" + FullItemsPath() + "\". Permission denied."},
      {"read-only folder", std::filesystem::perms(0666), std::filesystem::perms(0555),
       "File access denied."},
      // Writable and searchable, but it cannot be opened to make the replacement durable.
      {"unreadable folder", std::filesystem::perms(0666), std::filesystem::perms(0333),
       "File access denied."},
  };
  // The test folder is opened to every user, so the child that gave up root can still reach data
  // inside it.
  std::filesystem::permissions(".", std::filesystem::perms(0777));
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::permissions(ItemsFile, Case.File);
    std::filesystem::permissions("data", Case.Folder);
    // The lambda runs in the child process. It hooks the error box itself and returns one string
    // to the parent: the single message, or a note of what went wrong.
    const std::string Shown = AsOrdinaryUser(Folder().Path, [this] {
      std::vector<QString> Shown;
      ErrorBoxHook = [&](const QString& Text) { Shown.push_back(Text); };
      Form->BWtite->click();
      if (Shown.size() != 1) return std::to_string(Shown.size()) + " messages";
      if (!Form->Memo1->toPlainText().isEmpty() || Form->ComboBox1->currentIndex() != 2)
        return std::string("the listing or the selection changed");
      return Shown.front().toStdString();
    });
    EXPECT_EQ(Shown, Case.Message);
    // data is made writable again between cases, so the next case's permissions can be set on the
    // file inside it.
    std::filesystem::permissions("data", std::filesystem::perms(0755));
    EXPECT_EQ(ItemsFileBytes(), Before_);
    EXPECT_EQ(Folder().Entries("data"), std::vector<std::string>{"vdmitems.dat"});
  }
  // Write permission on the file is restored for the second save, which runs in this process.
  std::filesystem::permissions(ItemsFile, std::filesystem::perms(0644));
  ExpectASecondSaveWritesTheBase();
}

// Another program saved the base while the window was open: the window's save asks first, and
// only a yes writes over the other program's work.
class ChangedFileTest : public CommandTest {
 protected:
  // Replaces the question box with a hook. The hook records each question, checks its two
  // captions, and answers from Answers in order; once Answers is empty it answers 0, Cancel.
  void SetUp() override {
    CommandTest::SetUp();
    QuestionBoxHook = [this](const QString& Text, const QStringList& Captions) {
      Questions.push_back(Text);
      EXPECT_EQ(Captions, QStringList({"Отмена", "Записать поверх"}));
      const int Answer = Answers.empty() ? 0 : Answers.front();
      if (!Answers.empty()) Answers.erase(Answers.begin());
      return Answer;
    };
  }
  // The hook captures this fixture, so it is cleared before the base fixture tears down.
  void TearDown() override {
    QuestionBoxHook = nullptr;
    CommandTest::TearDown();
  }

  // The answers are the positions of the captions "Отмена" and "Записать поверх" that the hook
  // checks.
  static constexpr int Cancel = 0, Overwrite = 1;
  const QString Question =
      "Файл изменён другой программой после того, как был прочитан. Записать поверх?";
  std::vector<QString> Questions;
  std::vector<int> Answers;
};

TEST_F(ChangedFileTest, CancelKeepsTheOtherProgramsFileTheTableAndTheListing) {
  const struct {
    const char* What;
    bool PresentAtStart;
    std::function<void()> Change;
  } Cases[] = {
      {"replaced", true, [] { SaveAsAnotherProgram(Letters("XYZ")); }},
      {"made after a start that found none", false, [] { SaveAsAnotherProgram(Letters("XYZ")); }},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    // Each case begins with no file. Only the replaced case then writes AB before the window
    // starts.
    std::filesystem::remove(ItemsFile);
    if (C.PresentAtStart) WriteItemsFile(Letters("AB"));
    Questions.clear();
    TForm1& F = Restart();
    Messages.clear();  // a start without a file says so
    TypeInto(F.EName, "Меч");
    Click(F.BAddItem);
    const QString Listing = F.Memo1->toPlainText();
    const QStringList Entries = SelectorEntries();
    const TItemTable Table = ItemTable;
    C.Change();
    // These record whether the file exists and what the other program wrote, which is what Cancel
    // must leave behind.
    const bool Present = Exists(ItemsFile);
    const std::string Theirs = ItemsFileBytes();

    Answers = {Cancel};
    Click(F.BWtite);
    EXPECT_EQ(Questions, std::vector<QString>{Question});
    EXPECT_EQ(Exists(ItemsFile), Present);
    EXPECT_EQ(ItemsFileBytes(), Theirs);
    EXPECT_EQ(F.Memo1->toPlainText(), Listing);
    EXPECT_EQ(SelectorEntries(), Entries);
    // Comparing the whole table shows that the cancelled save touched no slot.
    EXPECT_EQ(std::memcmp(ItemTable.data(), Table.data(), sizeof Table), 0);

    Answers = {Overwrite};
    Click(F.BWtite);
    EXPECT_EQ(Questions.size(), 2u);
    const TBytes Ours = ReadBytes(ItemsFile);
    EXPECT_EQ(Ours.size(), FullFileSize);
    // The overwrite writes the window's table, not the other program's items.
    EXPECT_EQ(std::memcmp(Ours.data(), Table.data(), sizeof Table), 0);
    EXPECT_EQ(F.Memo1->toPlainText(), Listing);
    EXPECT_EQ(Messages, std::vector<QString>{});

    // After its own save the window knows the file again: no question.
    Click(F.BWtite);
    EXPECT_EQ(Questions.size(), 2u);
  }
}

// A removed file is no change: there is nothing to write over, and the save makes it anew.
TEST_F(ChangedFileTest, NoQuestionWithoutAChangeAfterARemovalOrAfterAReload) {
  TForm1& F = StartWith(Letters("AB"));
  Click(F.BWtite);
  // After the window's own save the file is removed. The next save then writes it anew without
  // asking.
  std::filesystem::remove(ItemsFile);
  Click(F.BWtite);
  EXPECT_EQ(Questions, std::vector<QString>{});
  EXPECT_EQ(ItemsFileBytes().size(), FullFileSize);
  SaveAsAnotherProgram(Letters("XYZ"));
  F.BReadClick();  // the hidden reload reads what is there now
  Click(F.BWtite);
  EXPECT_EQ(Questions, std::vector<QString>{});
  EXPECT_EQ(ItemsFileBytes().size(), FullFileSize);
  // The file starts with the records of X, Y and Z, so the reload made the other program's file
  // the window's own, and the save wrote those items back.
  EXPECT_EQ(ItemsFileBytes().substr(0, 3 * 44), BytesOf(Letters("XYZ")));
}

// A change in the instant between the window's look and its save's lock is asked about too.
TEST_F(ChangedFileTest, AChangeJustBeforeTheSaveTakesTheFileIsAskedAbout) {
  TForm1& F = StartWith(Letters("AB"));
  const TSeamGuard Seam;
  // On the first exclusive lock request, after the window's own look at the file, this seam runs
  // the other program's save. It switches itself back to ::flock first, so the locks taken by that
  // save are not intercepted.
  FileSeam.Flock = [](int Fd, int How) {
    if (How & LOCK_EX) {
      FileSeam.Flock = ::flock;
      SaveAsAnotherProgram(Letters("XYZ"));
    }
    return ::flock(Fd, How);
  };
  Answers = {Cancel};
  const QString Listing = F.Memo1->toPlainText();
  Click(F.BWtite);
  EXPECT_EQ(Questions, std::vector<QString>{Question});
  // Cancel leaves the other program's XYZ in the file.
  EXPECT_EQ(ItemsFileBytes(), BytesOf(Letters("XYZ")));
  EXPECT_EQ(F.Memo1->toPlainText(), Listing);
  EXPECT_EQ(Messages, std::vector<QString>{});
}
