// The editing session: what a window edits, and the rules of its loads, saves and clears, on
// real files in a folder of the test's own, with the faults the system cannot make on demand
// injected through the file seam.
#include "item_base/editing_session.h"

#include <deque>
#include <utility>

#include "tests/items_file_fixture.h"

namespace items_file_test {
namespace {

const std::string Busy =
    "The process cannot access the file because it is being used by another process";

// Run while a save takes the file alone, before it looks at what it took.
std::function<void()> WhileTakingAlone;

int LockAndSomethingHappens(int Fd, int How) {
  if ((How & LOCK_EX) && WhileTakingAlone) std::exchange(WhileTakingAlone, nullptr)();
  return ::flock(Fd, How);
}

// A look at an open regular file that is empty fails: the look after emptying it.
int EmptyFileUnseen(int Folder, const char* Name, struct stat* Info, int Flags) {
  const int Result = ::fstatat(Folder, Name, Info, Flags);
  if (Result == 0 && (Flags & AT_EMPTY_PATH) && S_ISREG(Info->st_mode) && Info->st_size == 0) {
    errno = EIO;
    return -1;
  }
  return Result;
}

class EditingSessionTest : public ItemsFileTest {
 protected:
  // Saves with these answers to the question, in order, and records what the save told:
  // "ask" for each question, "write" before each attempt to write. "saved", "not saved", or
  // the error's outcome.
  std::string Save(std::deque<bool> Answers = {}) {
    Told.clear();
    std::string Result;
    const std::string Failure = Outcome([&] {
      const bool Saved = Session.Save(
          [&] {
            Told.push_back("ask");
            if (Answers.empty()) return false;
            const bool Answer = Answers.front();
            Answers.pop_front();
            return Answer;
          },
          [&] { Told.push_back("write"); });
      Result = Saved ? "saved" : "not saved";
    });
    return Failure == "ok" ? Result : Failure;
  }

  // The session's Saved() is the table as it is now.
  ::testing::AssertionResult SavedIsTheTable() const {
    return SameBytes(TableBytes(Session.Saved()), TableBytes(Table));
  }

  const TBytes Old = PatternBytes(FullFileSize, 5), Ours = PatternBytes(FullFileSize, 4),
               Theirs = PatternBytes(FullFileSize, 6);
  TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 2));
  TEditingSession Session{Table, Path};
  std::vector<std::string> Told;
};

TEST_F(EditingSessionTest, ALoadOfAnyOutcomeIsWhatIsSavedAndTellsWhichFileItRead) {
  const struct {
    const char* What;
    bool Present;
    std::size_t ReadBytes;  // how much of the file a read gets before the file "ends"
    std::string Expected;
    std::size_t Records;  // loaded
  } Cases[] = {
      {"a whole file", true, FullFileSize, "ok", Slots},
      {"a read cut short after 5 records", true, 5 * RecordLength,
       InOutFailure(100, "Read beyond end of file"), 5},
      {"no file", false, 0, InOutFailure(2, "File not found"), 0},
  };
  static std::size_t Budget;
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    std::filesystem::remove(Path);
    if (C.Present) WriteBytes(Path, Old);
    Table = TableOfBytes(PatternBytes(FullFileSize, 2));
    {
      TSeamGuard Guard;
      Budget = C.ReadBytes;
      FileSeam.Read = [](int Fd, void* Buffer, std::size_t Count) -> ssize_t {
        const ssize_t Got = ::read(Fd, Buffer, std::min(Count, Budget));
        if (Got > 0) Budget -= static_cast<std::size_t>(Got);
        return Got;
      };
      EXPECT_EQ(Outcome([&] { Session.Load(); }), C.Expected);
    }
    const TBytes Now = TableBytes(Table);
    const auto Loaded = static_cast<std::ptrdiff_t>(C.Records * RecordLength);
    EXPECT_TRUE(SameBytes(TBytes(Now.begin(), Now.begin() + Loaded),
                          TBytes(Old.begin(), Old.begin() + Loaded)));
    for (std::size_t Slot = C.Records; Slot < Slots; ++Slot)
      ASSERT_EQ(Table[Slot].Name.Length, 0) << "slot " << Slot << " is not emptied";
    EXPECT_TRUE(SavedIsTheTable());
    EXPECT_FALSE(Session.HasUnsavedChanges());
    EXPECT_EQ(std::optional(Session.FileSeen()), CurrentIdentity(Path));
    EXPECT_EQ(Session.FileSeen().Exists, C.Present);
    EXPECT_FALSE(Session.ChangedOnDisk());
    // The file read is no other program's change.
    EXPECT_EQ(Save(), "saved");
    EXPECT_EQ(Told, std::vector<std::string>{"write"});
  }
}

TEST_F(EditingSessionTest, AnyByteChangedIsUnsavedAndChangedBackIsNot) {
  WriteBytes(Path, Old);
  Session.Load();
  Table[1000].Gap2[2] ^= 1;
  EXPECT_TRUE(Session.HasUnsavedChanges());
  Table[1000].Gap2[2] ^= 1;
  EXPECT_FALSE(Session.HasUnsavedChanges());
}

// Another program's file is written over only when AskOverwrite says so, and asked about
// before anything changes, also when it came between the save's look and its lock.
TEST_F(EditingSessionTest, ASaveAsksBeforeWritingOverAnotherProgramsFile) {
  const struct {
    const char* What;
    bool PresentAtLoad;
    std::function<void()> AfterLoad, WhileTaking;
    bool Changed;  // ChangedOnDisk() before the save
    std::deque<bool> Answers;
    std::string Expected;
    std::vector<std::string> Told;
  } Cases[] = {
      {"no change", true, nullptr, nullptr, false, {}, "saved", {"write"}},
      {"replaced, not to be written over",
       true,
       [&] { ReplaceAsAnotherProgram(Path, Theirs); },
       nullptr,
       true,
       {false},
       "not saved",
       {"ask"}},
      {"replaced, to be written over",
       true,
       [&] { ReplaceAsAnotherProgram(Path, Theirs); },
       nullptr,
       true,
       {true},
       "saved",
       {"ask", "write"}},
      {"made since a load that found none",
       false,
       [&] { WriteBytes(Path, Theirs); },
       nullptr,
       true,
       {false},
       "not saved",
       {"ask"}},
      // Nothing to write over.
      {"removed since the load",
       true,
       [&] { std::filesystem::remove(Path); },
       nullptr,
       false,
       {},
       "saved",
       {"write"}},
      {"replaced between the look and the lock, not to be written over",
       true,
       nullptr,
       [&] { ReplaceAsAnotherProgram(Path, Theirs); },
       false,
       {false},
       "not saved",
       {"write", "ask"}},
      {"replaced between the look and the lock, to be written over",
       true,
       nullptr,
       [&] { ReplaceAsAnotherProgram(Path, Theirs); },
       false,
       {true},
       "saved",
       {"write", "ask", "write"}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    std::filesystem::remove(Path);
    if (C.PresentAtLoad) WriteBytes(Path, Old);
    Outcome([&] { Session.Load(); });
    const TItemTable Loaded = Table;
    if (C.AfterLoad) C.AfterLoad();
    Table = TableOfBytes(Ours);
    const TFileIdentity SeenBefore = Session.FileSeen();
    const TBytes FileBefore = ReadBytes(Path);
    EXPECT_EQ(Session.ChangedOnDisk(), C.Changed);
    {
      TSeamGuard Guard;
      WhileTakingAlone = C.WhileTaking;
      FileSeam.Flock = LockAndSomethingHappens;
      EXPECT_EQ(Save(C.Answers), C.Expected);
      WhileTakingAlone = nullptr;
    }
    EXPECT_EQ(Told, C.Told);
    if (C.Expected == "saved") {
      EXPECT_TRUE(SameBytes(ReadBytes(Path), Ours));
      EXPECT_TRUE(SavedIsTheTable());
      EXPECT_FALSE(Session.HasUnsavedChanges());
      EXPECT_EQ(std::optional(Session.FileSeen()), CurrentIdentity(Path));
      EXPECT_FALSE(Session.ChangedOnDisk());
      // The window knows its own save: the next one asks nothing.
      EXPECT_EQ(Save(), "saved");
      EXPECT_EQ(Told, std::vector<std::string>{"write"});
    } else {
      EXPECT_TRUE(SameBytes(ReadBytes(Path), C.WhileTaking ? Theirs : FileBefore));
      EXPECT_TRUE(SameBytes(TableBytes(Session.Saved()), TableBytes(Loaded)));
      EXPECT_TRUE(Session.HasUnsavedChanges());
      EXPECT_EQ(Session.FileSeen(), SeenBefore);
    }
    ExpectOnlyTheItemsFile();
  }
}

// Both saves record what they wrote. One that the system could not confirm wrote the table
// too, and is the base from then on, but counts as unsaved until a save confirms it (or a
// load): the close question asks again, and the second save asks nothing.
TEST_F(EditingSessionTest, ASaveRecordsWhatItWroteAndAnUnconfirmedOneStaysUnsaved) {
  const std::pair<const char*, std::function<void()>> Saves[] = {
      {"Save", [&] { Session.Save([] { return false; }); }},
      {"Write", [&] { Session.Write(); }},
  };
  for (const auto& [Name, Run] : Saves) {
    for (const bool SyncFails : {false, true}) {
      SCOPED_TRACE(std::string(Name) + (SyncFails ? ", the folder's sync failing" : ""));
      WriteBytes(Path, Old);
      Session.Load();
      Table = TableOfBytes(Ours);
      {
        TSeamGuard Guard;
        if (SyncFails) FileSeam.Fsync = FolderSyncFailing;
        FolderSyncErrno = EIO;
        EXPECT_EQ(Outcome(Run), SyncFails ? Unconfirmed(1117, "I/O error 1117") : "ok");
      }
      EXPECT_TRUE(SameBytes(ReadBytes(Path), Ours));
      EXPECT_TRUE(SavedIsTheTable());
      EXPECT_EQ(std::optional(Session.FileSeen()), CurrentIdentity(Path));
      EXPECT_FALSE(Session.ChangedOnDisk());
      EXPECT_EQ(Session.HasUnsavedChanges(), SyncFails);
      EXPECT_EQ(Save(), "saved");
      EXPECT_EQ(Told, std::vector<std::string>{"write"});
      EXPECT_FALSE(Session.HasUnsavedChanges());
    }
  }
  // A load after an unconfirmed save reads what is there: nothing unsaved.
  {
    TSeamGuard Guard;
    FileSeam.Fsync = FolderSyncFailing;
    ASSERT_EQ(Outcome([&] { Session.Write(); }), Unconfirmed(1117, "I/O error 1117"));
  }
  ASSERT_TRUE(Session.HasUnsavedChanges());
  Session.Load();
  EXPECT_FALSE(Session.HasUnsavedChanges());
}

TEST_F(EditingSessionTest, AClearEmptiesTheTableAndTheFileOrLeavesTheFileAndSaysWhy) {
  std::unique_ptr<THeldLock> Held;
  const struct {
    const char* What;
    std::function<void()> Before;  // what the seam or another program does
    std::string Expected;
    bool Emptied;
    std::vector<std::string> NextSaveTold;  // answered yes
  } Cases[] = {
      {"a file", [] {}, "ok", true, {"write"}},
      {"a file another program holds",
       [&] { Held = std::make_unique<THeldLock>(Path, LOCK_SH); },
       CreateFailure(Path, Busy),
       false,
       {"write"}},
      // Which file is there now is not known: the next save asks.
      {"a file that cannot be looked at once empty",
       [] { FileSeam.FstatAt = EmptyFileUnseen; },
       "EEmptiedUnseen 1117: The file was made empty, but the system could not look at it "
       "afterwards: I/O error 1117",
       true,
       {"ask", "write"}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    WriteBytes(Path, Old);
    Session.Load();
    const TFileIdentity Loaded = Session.FileSeen();
    {
      TSeamGuard Guard;
      C.Before();
      EXPECT_EQ(Outcome([&] { Session.Clear(); }), C.Expected);
      Held.reset();
    }
    EXPECT_EQ(FirstEmptySlot(Table), 0);
    EXPECT_TRUE(SameBytes(ReadBytes(Path), C.Emptied ? TBytes{} : Old));
    EXPECT_EQ(Session.HasUnsavedChanges(), !C.Emptied);
    if (C.Emptied) {
      EXPECT_TRUE(SavedIsTheTable());
    } else {
      EXPECT_EQ(Session.FileSeen(), Loaded);
    }
    if (C.Expected == "ok") {
      EXPECT_EQ(std::optional(Session.FileSeen()), CurrentIdentity(Path));
    }
    EXPECT_EQ(Save({true}), "saved");
    EXPECT_EQ(Told, C.NextSaveTold);
    ExpectOnlyTheItemsFile();
  }
}

// File > Open: another base is loaded and then saved under its own name.
TEST_F(EditingSessionTest, AnotherBaseIsLoadedAndSavedUnderItsName) {
  const std::string Other = Folder / "other.dat";
  WriteBytes(Path, Old);
  WriteBytes(Other, Theirs);
  Session.Load();
  Session.SetFileName(Other);
  EXPECT_EQ(Session.FileName(), Other);
  Session.Load();
  EXPECT_TRUE(SameBytes(TableBytes(Table), Theirs));
  EXPECT_EQ(std::optional(Session.FileSeen()), CurrentIdentity(Other));
  Table = TableOfBytes(Ours);
  EXPECT_EQ(Save(), "saved");
  EXPECT_EQ(Told, std::vector<std::string>{"write"});
  EXPECT_TRUE(SameBytes(ReadBytes(Other), Ours));
  EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
}

}  // namespace
}  // namespace items_file_test
