// The items file: loading, saving and emptying it, and every way each of them can fail, each
// failure produced for real (missing folders, permissions, locks, resource limits) or, where
// the system cannot be made to fail on demand, through the file seam.
#include "tests/items_file_fixture.h"

#include "item_base/held_items_file.h"
#include "item_base/posix_file.h"

#include <array>
#include <chrono>
#include <climits>
#include <set>
#include <thread>

namespace items_file_test {
namespace {

// A table whose every byte is known, to see which of them a load replaced.
TItemTable TableBefore() { return TableOfBytes(PatternBytes(FullFileSize, 2)); }

// TableBefore with the first whole records of FileBytes over it, as a load must leave it.
TBytes LoadedOver(const TBytes& FileBytes, std::size_t RecordsLoaded) {
  TBytes Expected = TableBytes(TableBefore());
  std::copy_n(FileBytes.begin(), RecordsLoaded * RecordLength, Expected.begin());
  return Expected;
}

// ---------------------------------------------------------------------------------------------
// Loading and saving

TEST_F(ItemsFileTest, ReadLoadsTheWholeRecordsAndKeepsTheSlotsBehind) {
  struct Case {
    const char* What;
    std::size_t Size;
    std::size_t Loaded;
  };
  const Case Cases[] = {
      {"empty file", 0, 0},
      {"a fragment only", 43, 0},
      {"one record", 44, 1},
      {"two records and a fragment", 100, 2},
      {"all but the last record", FullFileSize - RecordLength, 1000},
      {"a full file", FullFileSize, 1001},
      {"a full file and a fragment", FullFileSize + 20, 1001},
      {"more records than slots", FullFileSize + 3 * RecordLength, 1001},
      {"more records and a fragment", FullFileSize + 3 * RecordLength + 7, 1001},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    const TBytes FileBytes = PatternBytes(C.Size, 1);
    WriteBytes(Path, FileBytes);
    TItemTable Table = TableBefore();

    EXPECT_EQ(Outcome([&] { ReadFromFile(Table, Path); }), "ok");
    EXPECT_TRUE(SameBytes(TableBytes(Table), LoadedOver(FileBytes, C.Loaded)));
    EXPECT_TRUE(SameBytes(ReadBytes(Path), FileBytes)) << "a load changed the file";
  }
}

TEST_F(ItemsFileTest, RecordsTheListDoesNotShowSurviveLoadAndSave) {
  // Gaps, chars behind the length, a used record behind an empty one, length bytes beyond
  // the capacity: none of it may be lost or tidied on the way through.
  TBytes FileBytes;
  auto Add = [&](const TRecordFields& F) {
    const TRecord Record = RecordOf(F);
    FileBytes.insert(FileBytes.end(), Record.begin(), Record.end());
  };
  Add({.ItemClass = 3,
       .Grade = 2,
       .NameLength = 5,
       .NameChars = "Sword",
       .Filler = 0xEE,
       .Gap1 = 0x5A,
       .Cry = 0xBEEF,
       .Price = 0xDEADBEEF,
       .Trade = 1,
       .Gap2 = {0xA1, 0xA2, 0xA3}});
  Add({.ItemClass = 9,
       .Grade = 9,
       .NameLength = 0,
       .NameChars = "Gone",
       .Filler = 0x11,
       .Gap1 = 0x22,
       .Cry = 0x3344,
       .Price = 0x55667788,
       .Trade = 0x99,
       .Gap2 = {1, 2, 3}});
  Add({.ItemClass = 4, .NameLength = 6, .NameChars = "Behind", .Filler = 0x7F, .Price = 100});
  Add({.ItemClass = 5,
       .NameLength = 31,
       .NameChars = "abcdefghijklmnopqrstuvwxyz0123",
       .Gap1 = 0x31});
  Add({.ItemClass = 6, .NameLength = 255, .NameChars = "Overlong", .Filler = 0xFF, .Gap1 = 0xFF});
  const TBytes Rest = PatternBytes(FullFileSize - FileBytes.size(), 3);
  FileBytes.insert(FileBytes.end(), Rest.begin(), Rest.end());
  WriteBytes(Path, FileBytes);

  TItemTable Table = TableBefore();
  ASSERT_EQ(Outcome([&] { ReadFromFile(Table, Path); }), "ok");
  EXPECT_TRUE(SameBytes(TableBytes(Table), FileBytes));
  EXPECT_EQ(FirstEmptySlot(Table), 1);
  EXPECT_EQ(NameOf(Table[0]), "Sword");
  EXPECT_EQ(NameOf(Table[3]), "abcdefghijklmnopqrstuvwxyz0123");
  EXPECT_EQ(NameOf(Table[4]).size(), NameRoom);

  ASSERT_EQ(Outcome([&] { WriteToFile(Table, Path); }), "ok");
  EXPECT_TRUE(SameBytes(ReadBytes(Path), FileBytes));
  ExpectOnlyTheItemsFile();
}

TEST_F(ItemsFileTest, WriteReplacesAnyFileWithAllSlotsThatReadBackByteForByte) {
  struct Case {
    const char* What;
    bool Present;
    std::size_t OldSize;
  };
  const Case Cases[] = {
      {"no file yet", false, 0},      {"an empty file", true, 0},
      {"a short file", true, 100},    {"a full file", true, FullFileSize},
      {"a longer file", true, 50000},
  };
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    std::filesystem::remove(Path);
    if (C.Present) WriteBytes(Path, PatternBytes(C.OldSize, 5));

    ASSERT_EQ(Outcome([&] { WriteToFile(Table, Path); }), "ok");
    EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table)));
    ExpectOnlyTheItemsFile();

    TItemTable Back = TableBefore();
    ASSERT_EQ(Outcome([&] { ReadFromFile(Back, Path); }), "ok");
    EXPECT_TRUE(SameBytes(TableBytes(Back), TableBytes(Table)));
  }
}

TEST_F(ItemsFileTest, WriteKeepsThePermissionBits) {
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  // 0666 would come out 0644 under the usual umask if the bits were left to file creation.
  for (const mode_t Mode : {0640, 0600, 0604, 0666, 0700}) {
    WriteBytes(Path, PatternBytes(100, 5), Mode);
    ASSERT_EQ(Outcome([&] { WriteToFile(Table, Path); }), "ok");
    EXPECT_EQ(ModeOf(Path), Mode) << std::oct << Mode;
  }
}

// The file the seam's write goes to, what the items file held and what names its folder held
// at that moment.
std::string WrittenFile;
TBytes ItemsFileWhileWriting;
std::string ItemsFilePath;
std::vector<std::string> NamesWhileWriting;

ssize_t WriteAndLookAround(int Fd, const void* Buffer, std::size_t Count) {
  char Target[PATH_MAX] = {};
  if (::readlink(("/proc/self/fd/" + std::to_string(Fd)).c_str(), Target, sizeof Target - 1) > 0)
    WrittenFile = Target;
  ItemsFileWhileWriting = ReadBytes(ItemsFilePath);
  NamesWhileWriting.clear();
  for (const auto& Entry :
       std::filesystem::directory_iterator(std::filesystem::path(ItemsFilePath).parent_path()))
    NamesWhileWriting.push_back(Entry.path().filename().string());
  return ::write(Fd, Buffer, Count);
}

// A file system without unnamed files, and a system without /proc to name one through.
int OpenWithoutUnnamedFiles(int Folder, const char* Name, int Flags, mode_t Mode) {
  if ((Flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return ::openat(Folder, Name, Flags, Mode);
}

int LinkWithoutProc(int, const char*, int, const char*, int) {
  errno = ENOENT;
  return -1;
}

TEST_F(ItemsFileTest, WriteGoesToANewFileBesideTheItemsFileNamedOnlyWhenComplete) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  struct Case {
    const char* What;
    bool Unnamed;  // whether the new file has no name while it is written
    decltype(TFileSeam::OpenAt) OpenAt;
    decltype(TFileSeam::LinkAt) LinkAt;
  };
  const TFileSeam System = SystemFileCalls();
  const Case Cases[] = {
      {"unnamed files", true, System.OpenAt, System.LinkAt},
      {"no unnamed files", false, OpenWithoutUnnamedFiles, System.LinkAt},
      {"no /proc", false, System.OpenAt, LinkWithoutProc},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    WriteBytes(Path, Old);
    TSeamGuard Guard;
    ItemsFilePath = Path;
    WrittenFile.clear();
    FileSeam.Write = WriteAndLookAround;
    FileSeam.OpenAt = C.OpenAt;
    FileSeam.LinkAt = C.LinkAt;

    ASSERT_EQ(Outcome([&] { WriteToFile(Table, Path); }), "ok");
    // The rename that replaces the file only works within one file system, so the new file
    // must lie in the same folder.
    const std::filesystem::path Written(WrittenFile);
    EXPECT_EQ(Written.parent_path().string(), Folder.Path);
    EXPECT_NE(Written.filename().string(), "vdmitems.dat");
    EXPECT_TRUE(SameBytes(ItemsFileWhileWriting, Old)) << "the items file itself was written to";
    if (C.Unnamed) {
      // A save killed now would leave nothing behind.
      EXPECT_EQ(NamesWhileWriting, std::vector<std::string>{"vdmitems.dat"});
    } else {
      EXPECT_TRUE(Written.filename().string().starts_with(".vdmitems.dat.")) << WrittenFile;
      EXPECT_FALSE(Exists(WrittenFile));
    }
    EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table)));
    ExpectOnlyTheItemsFile();
  }
}

// ---------------------------------------------------------------------------------------------
// Failures of loading and saving. A failed save must leave the file as it was and nothing
// else in the folder.

TEST_F(ItemsFileTest, MissingFileOrFolder) {
  WriteBytes(Folder / "plain", PatternBytes(10, 1));
  TItemTable Table = TableBefore();
  const TItemTable Saved = TableOfBytes(PatternBytes(FullFileSize, 4));
  struct Case {
    const char* What;
    std::string Name;
    bool Save;
    std::string Expected;
  };
  const Case Cases[] = {
      {"load, missing file", "vdmitems.dat", false, InOutFailure(2, "File not found")},
      {"load, missing folder", "data/vdmitems.dat", false, InOutFailure(3, "Invalid filename")},
      {"load, missing folders", "a/b/vdmitems.dat", false, InOutFailure(3, "Invalid filename")},
      {"load, a file as folder", "plain/vdmitems.dat", false, InOutFailure(3, "Invalid filename")},
      {"save, missing folder", "data/vdmitems.dat", true, InOutFailure(3, "Invalid filename")},
      {"save, a file as folder", "plain/vdmitems.dat", true, InOutFailure(3, "Invalid filename")},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    const std::string Name = Folder / C.Name;
    EXPECT_EQ(Outcome([&] { C.Save ? void(WriteToFile(Saved, Name)) : ReadFromFile(Table, Name); }),
              C.Expected);
    EXPECT_TRUE(SameBytes(TableBytes(Table), TableBytes(TableBefore())));
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"plain"}) << "something was created";
  }
}

// Loads share the file; every save takes it alone, so that no two saves of one file ever run
// at once.
TEST_F(ItemsFileTest, ALockElsewhereRefusesEverySaveAndOnlyAnExclusiveOneRefusesALoad) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  const std::string Sharing = InOutFailure(32, "I/O error 32");
  for (const auto& [How, LoadOutcome] :
       {std::pair{LOCK_EX, Sharing}, std::pair{LOCK_SH, std::string("ok")}}) {
    SCOPED_TRACE(How == LOCK_EX ? "exclusive" : "shared");
    THeldLock Other(Path, How);
    TItemTable Loaded = TableBefore();
    EXPECT_EQ(Outcome([&] { ReadFromFile(Loaded, Path); }), LoadOutcome);
    EXPECT_TRUE(SameBytes(TableBytes(Loaded), How == LOCK_EX ? TableBytes(TableBefore()) : Old));
    EXPECT_EQ(Outcome([&] { WriteToFile(Table, Path); }), Sharing);
    EXPECT_EQ(Outcome([&] { THeldItemsFile Held(Path); }), Sharing);
    EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
    ExpectOnlyTheItemsFile();
  }
}

TEST_F(ItemsFileTest, RefusedAccessIsFileAccessDenied) {
  ASSERT_EQ(::chmod(Folder.Path.c_str(), 0777), 0);
  const TBytes Old = PatternBytes(FullFileSize, 5);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  auto Load = [&] {
    TItemTable Loaded = TableBefore();
    const std::string Result = Outcome([&] { ReadFromFile(Loaded, Path); });
    return Result + (TableBytes(Loaded) == TableBytes(TableBefore()) ? "" : ", table changed");
  };
  auto Save = [&] { return Outcome([&] { WriteToFile(Table, Path); }); };

  // A read-only file: loading opens it for writing as well, and a save may not replace it
  // even though the folder would allow the rename.
  WriteBytes(Path, Old, 0444);
  EXPECT_EQ(AsOrdinaryUser(Folder.Path, Load), InOutFailure(5, "File access denied"));
  EXPECT_EQ(AsOrdinaryUser(Folder.Path, Save), InOutFailure(5, "File access denied"));
  EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
  ExpectOnlyTheItemsFile();

  // A writable file in a read-only folder: it loads, but no new file can be made to save.
  ASSERT_EQ(::chmod(Path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(Folder.Path.c_str(), 0555), 0);
  EXPECT_EQ(AsOrdinaryUser(Folder.Path,
                           [&] {
                             TItemTable Loaded = TableBefore();
                             const std::string Result =
                                 Outcome([&] { ReadFromFile(Loaded, Path); });
                             return Result + (TableBytes(Loaded) == Old ? "" : ", not loaded");
                           }),
            "ok");
  EXPECT_EQ(AsOrdinaryUser(Folder.Path, Save), InOutFailure(5, "File access denied"));
  EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
  ExpectOnlyTheItemsFile();

  // A folder that may be written and searched but not read: the file could be replaced, but
  // the folder cannot be opened to sync the replacement, so the save must fail before it.
  ASSERT_EQ(::chmod(Folder.Path.c_str(), 0333), 0);
  const std::string Saved =
      AsOrdinaryUser(std::filesystem::path(Folder.Path).parent_path().string(), [&] {
        for (const auto Write : BothSaves) {
          const std::string Result = Outcome([&] { Write(Table, Path); });
          if (Result != InOutFailure(5, "File access denied")) return Result;
        }
        return std::string("both refused");
      });
  ASSERT_EQ(::chmod(Folder.Path.c_str(), 0755), 0);
  EXPECT_EQ(Saved, "both refused");
  EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
  ExpectOnlyTheItemsFile();
}

TEST_F(ItemsFileTest, NoFreeDescriptorIsTooManyOpenFiles) {
#if defined(__SANITIZE_ADDRESS__)
  // The undefined-behaviour checker probes memory through a pipe of its own; without free
  // descriptors it reports every checked object as invalid.
  GTEST_SKIP() << "needs descriptors the sanitizers take";
#endif
  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  const std::string Expected = InOutFailure(4, "Too many open files");

  EXPECT_EQ(WithFreeDescriptors(0,
                                [&] {
                                  TItemTable Loaded = TableBefore();
                                  return Outcome([&] { ReadFromFile(Loaded, Path); });
                                }),
            Expected);
  EXPECT_EQ(WithFreeDescriptors(0, [&] { return Outcome([&] { WriteToFile(Table, Path); }); }),
            Expected);
  // One descriptor: the items file opens, the new file beside it does not.
  EXPECT_EQ(WithFreeDescriptors(1, [&] { return Outcome([&] { WriteToFile(Table, Path); }); }),
            Expected);
  EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
  ExpectOnlyTheItemsFile();
}

TEST_F(ItemsFileTest, WriteStoppedByTheFileSizeLimitIsDiskFull) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  for (const rlim_t Limit : {rlim_t{0}, rlim_t{44}, rlim_t{20000}, rlim_t{FullFileSize - 1}}) {
    EXPECT_EQ(WithFileSizeLimit(Limit, [&] { return Outcome([&] { WriteToFile(Table, Path); }); }),
              InOutFailure(101, "Disk full"))
        << "limit " << Limit;
    EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
    ExpectOnlyTheItemsFile();
  }
  // The limit itself is no obstacle to a file that fits.
  EXPECT_EQ(
      WithFileSizeLimit(FullFileSize, [&] { return Outcome([&] { WriteToFile(Table, Path); }); }),
      "ok");
  EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table)));
}

// A file that is shorter than its size said when the read began: the read delivers only
// ReadBudget bytes in all, then reports the end.
std::size_t ReadBudget;

ssize_t ReadWithinBudget(int Fd, void* Buffer, std::size_t Count) {
  const ssize_t Got = ::read(Fd, Buffer, std::min(Count, ReadBudget));
  if (Got > 0) ReadBudget -= static_cast<std::size_t>(Got);
  return Got;
}

// Transfers that move at most a few bytes per call, as after a signal or on a network file
// system, and that are interrupted before every other call.
bool Interrupt;

ssize_t ReadInPieces(int Fd, void* Buffer, std::size_t Count) {
  if ((Interrupt = !Interrupt)) {
    errno = EINTR;
    return -1;
  }
  return ::read(Fd, Buffer, std::min<std::size_t>(Count, 1000));
}

ssize_t WriteInPieces(int Fd, const void* Buffer, std::size_t Count) {
  if ((Interrupt = !Interrupt)) {
    errno = EINTR;
    return -1;
  }
  return ::write(Fd, Buffer, std::min<std::size_t>(Count, 999));
}

ssize_t WriteNothing(int, const void*, std::size_t) { return 0; }

int CloseAndFail(int Fd) {
  ::close(Fd);
  errno = EIO;
  return -1;
}

TEST_F(ItemsFileTest, FileEndingEarlyIsReadBeyondEndWithTheWholeRecordsKept) {
  const TBytes FileBytes = PatternBytes(FullFileSize, 1);
  WriteBytes(Path, FileBytes);
  TSeamGuard Guard;
  FileSeam.Read = ReadWithinBudget;
  for (const std::size_t Budget : {0, 43, 44, 100, 44043}) {
    ReadBudget = Budget;
    TItemTable Table = TableBefore();
    EXPECT_EQ(Outcome([&] { ReadFromFile(Table, Path); }),
              InOutFailure(100, "Read beyond end of file"))
        << Budget;
    EXPECT_TRUE(SameBytes(TableBytes(Table), LoadedOver(FileBytes, Budget / RecordLength)))
        << Budget;
  }
}

// Every other call of each kind interrupted by a signal before it does anything.
bool InterruptEveryOther(bool& Toggle) {
  if ((Toggle = !Toggle)) errno = EINTR;
  return Toggle;
}
bool OpenToggle, SyncToggle, LockToggle, LinkToggle;

int OpenInterrupted(int Folder, const char* Name, int Flags, mode_t Mode) {
  return InterruptEveryOther(OpenToggle) ? -1 : ::openat(Folder, Name, Flags, Mode);
}

int SyncInterrupted(int Fd) { return InterruptEveryOther(SyncToggle) ? -1 : ::fsync(Fd); }

int LockInterrupted(int Fd, int How) {
  return InterruptEveryOther(LockToggle) ? -1 : ::flock(Fd, How);
}

int LinkInterrupted(int OldFolder, const char* Old, int NewFolder, const char* New, int Flags) {
  return InterruptEveryOther(LinkToggle) ? -1 : ::linkat(OldFolder, Old, NewFolder, New, Flags);
}

TEST_F(ItemsFileTest, InterruptedCallsAreMadeAgainAndPiecemealTransfersMoveEveryByte) {
  const TBytes FileBytes = PatternBytes(FullFileSize, 1);
  WriteBytes(Path, FileBytes);
  TSeamGuard Guard;
  FileSeam.Read = ReadInPieces;
  FileSeam.Write = WriteInPieces;
  FileSeam.OpenAt = OpenInterrupted;
  FileSeam.Fsync = SyncInterrupted;
  FileSeam.Flock = LockInterrupted;
  FileSeam.LinkAt = LinkInterrupted;
  TItemTable Table = TableBefore();
  ASSERT_EQ(Outcome([&] { ReadFromFile(Table, Path); }), "ok");
  EXPECT_TRUE(SameBytes(TableBytes(Table), FileBytes));
  Table = TableBefore();
  ASSERT_EQ(Outcome([&] { ReadFromFileReadOnly(Table, Path); }), "ok");
  EXPECT_TRUE(SameBytes(TableBytes(Table), FileBytes));

  for (const auto Write : BothSaves) {
    const TItemTable Saved = TableOfBytes(PatternBytes(FullFileSize, 4 + (Write == WriteToFile)));
    ASSERT_EQ(Outcome([&] { Write(Saved, Path); }), "ok");
    EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Saved)));
  }
  ASSERT_EQ(Outcome([&] { MakeFileEmpty(Path); }), "ok");
  EXPECT_EQ(ReadBytes(Path), TBytes{});
  std::filesystem::remove(Path);
  ASSERT_EQ(Outcome([&] { MakeFileEmpty(Path); }), "ok");
  EXPECT_EQ(KindOf(Path), "file");
  ExpectOnlyTheItemsFile();
}

TEST_F(ItemsFileTest, WriteThatStoresNothingIsDiskFull) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  TSeamGuard Guard;
  FileSeam.Write = WriteNothing;
  EXPECT_EQ(Outcome([&] { WriteToFile(TableBefore(), Path); }), InOutFailure(101, "Disk full"));
  EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
  ExpectOnlyTheItemsFile();
}

ssize_t ReadDeviceError(int, void*, std::size_t) {
  errno = EIO;
  return -1;
}

// The system's number for a device error is the code of a refused access.
TEST_F(ItemsFileTest, ADeviceErrorIsNotToldAsARefusedAccess) {
  WriteBytes(Path, PatternBytes(FullFileSize, 6));
  TSeamGuard Guard;
  FileSeam.Read = ReadDeviceError;
  TItemTable Table = TableBefore();
  EXPECT_EQ(Outcome([&] { ReadFromFile(Table, Path); }), InOutFailure(1117, "I/O error 1117"));
}

TEST_F(ItemsFileTest, FailedCloseIsIOError1AndOutranksAnEarlierFailure) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  TSeamGuard Guard;
  FileSeam.Close = CloseAndFail;
  const std::string Expected = InOutFailure(1, "I/O error 1");
  TItemTable Loaded = TableBefore();

  EXPECT_EQ(Outcome([&] { ReadFromFile(Loaded, Path); }), Expected) << "plain load";

  FileSeam.Read = ReadWithinBudget;
  ReadBudget = 100;
  EXPECT_EQ(Outcome([&] { ReadFromFile(Loaded, Path); }), Expected) << "over a short read";
  FileSeam.Read = SystemFileCalls().Read;

  {
    THeldLock Other(Path, LOCK_EX);
    EXPECT_EQ(Outcome([&] { ReadFromFile(Loaded, Path); }), Expected) << "over a held lock";
  }

  EXPECT_EQ(Outcome([&] { WriteToFile(Table, Path); }), Expected) << "save";
  EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
  ExpectOnlyTheItemsFile();
}

// Errors of the system that the table has no code of its own for, from calls a network file
// system or a pipe can fail with.
int InjectedErrno;

ssize_t ReadFailing(int, void*, std::size_t) {
  errno = InjectedErrno;
  return -1;
}

ssize_t WriteFailing(int, const void*, std::size_t) {
  errno = InjectedErrno;
  return -1;
}

TEST_F(ItemsFileTest, AnErrorWithoutACodeOfItsOwnNeverReadsAsOneOfTheTable) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  const std::pair<int, std::string> Cases[] = {
      {ENETDOWN, InOutFailure(10100, "I/O error 10100")},
      {ENETUNREACH, InOutFailure(10101, "I/O error 10101")},
      {EPIPE, InOutFailure(10032, "I/O error 10032")},
      {ESTALE, InOutFailure(10116, "I/O error 10116")},
      {EINVAL, InOutFailure(10022, "I/O error 10022")},
      {EIO, InOutFailure(1117, "I/O error 1117")},
      {ENOSPC, InOutFailure(101, "Disk full")},
      {EDQUOT, InOutFailure(101, "Disk full")},
  };
  TSeamGuard Guard;
  for (const auto& [Errno, Expected] : Cases) {
    SCOPED_TRACE(std::strerror(Errno));
    WriteBytes(Path, Old);
    InjectedErrno = Errno;
    FileSeam.Write = WriteFailing;
    EXPECT_EQ(Outcome([&] { WriteToFile(TableBefore(), Path); }), Expected);
    EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
    ExpectOnlyTheItemsFile();
    FileSeam.Write = SystemFileCalls().Write;
    FileSeam.Read = ReadFailing;
    TItemTable Table = TableBefore();
    EXPECT_EQ(Outcome([&] { ReadFromFile(Table, Path); }), Expected);
    FileSeam.Read = SystemFileCalls().Read;
  }
}

TEST(ErrnoToInOutCode, EverySystemErrorWithoutACodeIsIOErrorAboveTheTable) {
  // The errors told by a code of the table, and those codes.
  const std::set<int> Mapped = {ENOENT, ENOTDIR, ELOOP, ENAMETOOLONG, EACCES,  EPERM,
                                EROFS,  EISDIR,  ENXIO, ENODEV,       EMFILE,  ENFILE,
                                ENOSPC, EDQUOT,  EFBIG, EWOULDBLOCK,  ETXTBSY, EIO};
  const std::set<int> TableCodes = {1, 2, 3, 4, 5, 32, 100, 101, 106, 1117};
  for (int Errno = 0; Errno < 4096; ++Errno) {
    const int Code = ErrnoToInOutCode(Errno, true);
    if (Mapped.contains(Errno)) {
      EXPECT_TRUE(TableCodes.contains(Code)) << Errno;
    } else {
      EXPECT_EQ(InOutMessage(Code), "I/O error " + std::to_string(10000 + Errno)) << Errno;
      EXPECT_FALSE(TableCodes.contains(Code)) << Errno;
    }
  }
  EXPECT_EQ(ErrnoToInOutCode(ENOENT, true), 2);
  EXPECT_EQ(ErrnoToInOutCode(ENOENT, false), 3);
}

// Names that cannot lead to a file, each made for real.
TEST_F(ItemsFileTest, ALinkLoopOrANameTooLongIsInvalidFilename) {
  ASSERT_EQ(::symlink("b", (Folder / "a").c_str()), 0);
  ASSERT_EQ(::symlink("a", (Folder / "b").c_str()), 0);
  ASSERT_EQ(::symlink("loop", (Folder / "loop").c_str()), 0);
  const std::vector<std::string> Before = Folder.Entries();
  const struct {
    const char* What;
    std::string Name;
    const char* Reason;
  } Cases[] = {
      {"two links to each other", Folder / "a", "Too many levels of symbolic links"},
      {"a loop on the way", Folder / "loop/vdmitems.dat", "Too many levels of symbolic links"},
      {"a name too long", Folder / std::string(300, 'n'), "File name too long"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    TItemTable Table = TableBefore();
    const std::string Invalid = InOutFailure(3, "Invalid filename");
    EXPECT_EQ(Outcome([&] { ReadFromFile(Table, C.Name); }), Invalid);
    EXPECT_EQ(Outcome([&] { ReadFromFileReadOnly(Table, C.Name); }), Invalid);
    EXPECT_EQ(Outcome([&] { WriteToFile(Table, C.Name); }), Invalid);
    EXPECT_EQ(Outcome([&] { WriteToFileAlone(Table, C.Name); }), CreateFailure(C.Name, C.Reason));
    EXPECT_EQ(Outcome([&] { MakeFileEmpty(C.Name); }), CreateFailure(C.Name, C.Reason));
    EXPECT_TRUE(SameBytes(TableBytes(Table), TableBytes(TableBefore())));
    EXPECT_EQ(Folder.Entries(), Before);
  }
}

// ---------------------------------------------------------------------------------------------
// Links, and items files that are no regular file.

TEST_F(ItemsFileTest, ASaveThroughLinksReplacesTheFileTheyLeadToInItsOwnFolder) {
  std::filesystem::create_directory(Folder / "store");
  const TBytes Old = PatternBytes(FullFileSize, 5);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  const struct {
    const char* What;
    std::vector<std::pair<std::string, std::string>> Links;  // name in the folder, target
    std::string File;                                        // where the links lead
    bool Present;
  } Cases[] = {
      {"a relative link", {{"vdmitems.dat", "store/base.dat"}}, "store/base.dat", true},
      {"an absolute link", {{"vdmitems.dat", Folder / "store/base.dat"}}, "store/base.dat", true},
      {"a link to a link",
       {{"vdmitems.dat", "hop"}, {"hop", "store/base.dat"}},
       "store/base.dat",
       true},
      {"a link to a missing file", {{"vdmitems.dat", "store/new.dat"}}, "store/new.dat", false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    std::vector<std::string> Names = {"store"};
    for (const auto& [Name, Target] : C.Links) {
      ASSERT_EQ(::symlink(Target.c_str(), (Folder / Name).c_str()), 0);
      Names.push_back(Name);
    }
    std::sort(Names.begin(), Names.end());
    if (C.Present) WriteBytes(Folder / C.File, Old, 0640);

    TItemTable Loaded = TableBefore();
    if (C.Present) {
      ASSERT_EQ(Outcome([&] { ReadFromFile(Loaded, Path); }), "ok");
      EXPECT_TRUE(SameBytes(TableBytes(Loaded), Old));
    }
    for (const auto Write : BothSaves) {
      ASSERT_EQ(Outcome([&] { Write(Table, Path); }), "ok");
      for (const auto& [Name, Target] : C.Links) {
        EXPECT_EQ(KindOf(Folder / Name), "link") << Name;
        EXPECT_EQ(LinkTarget(Folder / Name), Target) << Name;
      }
      EXPECT_EQ(KindOf(Folder / C.File), "file");
      EXPECT_TRUE(SameBytes(ReadBytes(Folder / C.File), TableBytes(Table)));
      EXPECT_EQ(ModeOf(Folder / C.File), C.Present ? 0640 : 0666 & ~CurrentUmask());
      EXPECT_EQ(Folder.Entries(), Names);
      EXPECT_EQ(Folder.Entries("store"),
                std::vector<std::string>{std::filesystem::path(C.File).filename().string()});
    }
    ASSERT_EQ(Outcome([&] { MakeFileEmpty(Path); }), "ok");
    EXPECT_EQ(KindOf(Path), "link");
    EXPECT_TRUE(ReadBytes(Folder / C.File).empty());

    for (const auto& [Name, Target] : C.Links) std::filesystem::remove(Folder / Name);
    std::filesystem::remove(Folder / C.File);
  }
}

TEST_F(ItemsFileTest, AnItemsFileThatIsNoRegularFileIsNeverReadWrittenOrReplaced) {
  const std::string Denied = InOutFailure(5, "File access denied");
  const struct {
    const char* What;
    std::function<void()> Make;
    const char* Kind;         // of the items file's name, before and after
    const char* EmptyReason;  // why making it empty is refused
  } Cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(Path.c_str(), 0644), 0); }, "fifo", "Permission denied"},
      {"a folder", [&] { std::filesystem::create_directory(Path); }, "folder", "Is a directory"},
      {"a link to a FIFO",
       [&] {
         ASSERT_EQ(::mkfifo((Folder / "pipe").c_str(), 0644), 0);
         ASSERT_EQ(::symlink("pipe", Path.c_str()), 0);
       },
       "link", "Permission denied"},
      {"a link to a folder", [&] { ASSERT_EQ(::symlink(".", Path.c_str()), 0); }, "link",
       "Is a directory"},
      {"a link to /dev/null", [&] { ASSERT_EQ(::symlink("/dev/null", Path.c_str()), 0); }, "link",
       "Permission denied"},
      {"a link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", Path.c_str()), 0); }, "link",
       "Permission denied"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    C.Make();
    const std::vector<std::string> Before = Folder.Entries();
    TItemTable Table = TableBefore();
    EXPECT_EQ(Outcome([&] { ReadFromFile(Table, Path); }), Denied);
    EXPECT_EQ(Outcome([&] { ReadFromFileReadOnly(Table, Path); }), Denied);
    EXPECT_TRUE(SameBytes(TableBytes(Table), TableBytes(TableBefore())));
    EXPECT_EQ(Outcome([&] { WriteToFile(Table, Path); }), Denied);
    EXPECT_EQ(Outcome([&] { WriteToFileAlone(Table, Path); }), Denied);
    EXPECT_EQ(Outcome([&] { MakeFileEmpty(Path); }), CreateFailure(Path, C.EmptyReason));
    EXPECT_EQ(KindOf(Path), C.Kind);
    EXPECT_EQ(Folder.Entries(), Before);
    std::filesystem::remove_all(Path);
    std::filesystem::remove(Folder / "pipe");
  }
  EXPECT_EQ(KindOf("/dev/null"), "device");
  EXPECT_EQ(ModeOf("/dev/null"), 0666);
}

TEST(InOutMessage, CodesWithoutATextOfTheirOwnAreIOErrorN) {
  const std::pair<int, const char*> Cases[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {1, "I/O error 1"},
      {32, "I/O error 32"},
      {0, "I/O error 0"},
      {103, "I/O error 103"},
      {-7, "I/O error -7"},
  };
  for (const auto& [Code, Text] : Cases) {
    EXPECT_EQ(InOutMessage(Code), Text);
    EXPECT_EQ(EInOutError(Code).ErrorCode, Code);
    EXPECT_STREQ(EInOutError(Code).what(), Text);
  }
}

TEST(EFCreateError, ReasonLosesTrailingBlanksLineBreaksAndPeriods) {
  const std::pair<const char*, const char*> Cases[] = {
      {"Permission denied", "Permission denied"},
      {"Access is denied.\r\n", "Access is denied"},
      {"Disk full. \t\n. ", "Disk full"},
      {"v1.2 is in use", "v1.2 is in use"},
      {"...", ""},
  };
  for (const auto& [Reason, Shown] : Cases)
    EXPECT_EQ(std::string(EFCreateError("/d/f.dat", Reason).what()),
              std::string("Cannot create file \"/d/f.dat\". ") + Shown)
        << Reason;
}

// ---------------------------------------------------------------------------------------------
// Making the file empty, and the save that takes the file as making it empty does.

int LockRefused(int, int) {
  errno = EWOULDBLOCK;
  return -1;
}

TEST_F(ItemsFileTest, MakeFileEmptyCreatesOrTruncatesAndCreatesNothingWhenRefused) {
  const TFileSeam System = SystemFileCalls();
  const struct {
    const char* What;
    decltype(TFileSeam::OpenAt) OpenAt;
    decltype(TFileSeam::LinkAt) LinkAt;
  } Ways[] = {
      {"unnamed files", System.OpenAt, System.LinkAt},
      {"no unnamed files", OpenWithoutUnnamedFiles, System.LinkAt},
      {"no /proc", System.OpenAt, LinkWithoutProc},
  };
  const std::string Busy = CreateFailure(
      Path, "The process cannot access the file because it is being used by another process");
  for (const auto& Way : Ways) {
    SCOPED_TRACE(Way.What);
    std::filesystem::remove(Path);
    TSeamGuard Guard;
    FileSeam.OpenAt = Way.OpenAt;
    FileSeam.LinkAt = Way.LinkAt;
    ASSERT_EQ(Outcome([&] { MakeFileEmpty(Path); }), "ok");
    EXPECT_EQ(KindOf(Path), "file");
    EXPECT_TRUE(ReadBytes(Path).empty());
    // The usual umask leaves 0644 of the 0666 a new file asks for.
    EXPECT_EQ(ModeOf(Path), 0666 & ~CurrentUmask()) << std::oct << ModeOf(Path);

    const TBytes Old = PatternBytes(FullFileSize, 5);
    WriteBytes(Path, Old, 0640);
    ASSERT_EQ(Outcome([&] { MakeFileEmpty(Path); }), "ok");
    EXPECT_TRUE(ReadBytes(Path).empty());
    EXPECT_EQ(ModeOf(Path), 0640);
    ExpectOnlyTheItemsFile();

    // The lock comes first, so a clear that cannot take it leaves no new file behind.
    std::filesystem::remove(Path);
    FileSeam.Flock = LockRefused;
    EXPECT_EQ(Outcome([&] { MakeFileEmpty(Path); }), Busy);
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{});
  }
}

TEST_F(ItemsFileTest, MakeFileEmptyAndTheLoneSaveRefuseAlikeAndTouchNothing) {
  ASSERT_EQ(::chmod(Folder.Path.c_str(), 0777), 0);
  const TBytes Old = PatternBytes(FullFileSize, 5);
  const std::string Busy = CreateFailure(
      Path, "The process cannot access the file because it is being used by another process");
  const std::string Missing = Folder / "data/vdmitems.dat";

  using TRun = std::function<std::string(const std::function<void(const std::string&)>&)>;
  auto Here = [](const std::string& Name) -> TRun {
    return [Name](const auto& Operation) { return Outcome([&] { Operation(Name); }); };
  };
  struct Case {
    const char* What;
    std::function<void()> Setup;  // before the operation; what it holds ends with the case
    TRun Run;
    std::string Expected;
  };
  std::unique_ptr<THeldLock> Held;
  const Case Cases[] = {
      {"shared lock elsewhere", [&] { Held = std::make_unique<THeldLock>(Path, LOCK_SH); },
       Here(Path), Busy},
      {"exclusive lock elsewhere", [&] { Held = std::make_unique<THeldLock>(Path, LOCK_EX); },
       Here(Path), Busy},
      {"missing folder", [] {}, Here(Missing), CreateFailure(Missing, "No such file or directory")},
      {"read-only file", [&] { ASSERT_EQ(::chmod(Path.c_str(), 0444), 0); },
       [&](const auto& Operation) {
         return AsOrdinaryUser(Folder.Path, [&] { return Outcome([&] { Operation(Path); }); });
       },
       CreateFailure(Path, "Permission denied")},
      {"no free descriptor", [] {},
       [&](const auto& Operation) {
         return WithFreeDescriptors(0, [&] { return Outcome([&] { Operation(Path); }); });
       },
       CreateFailure(Path, "Too many open files")},
  };
  const std::pair<const char*, std::function<void(const std::string&)>> Operations[] = {
      {"MakeFileEmpty", [](const std::string& Name) { MakeFileEmpty(Name); }},
      {"WriteToFileAlone",
       [](const std::string& Name) {
         WriteToFileAlone(TableOfBytes(PatternBytes(FullFileSize, 4)), Name);
       }},
  };
  for (const auto& [OperationName, Operation] : Operations) {
    for (const Case& C : Cases) {
      SCOPED_TRACE(std::string(OperationName) + ", " + C.What);
      WriteBytes(Path, Old, 0644);
      C.Setup();
      EXPECT_EQ(C.Run(Operation), C.Expected);
      Held.reset();
      EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
      ExpectOnlyTheItemsFile();
    }
  }
}

TEST_F(ItemsFileTest, CreateFailureNamesTheAbsolutePath) {
  std::filesystem::create_directory(Folder / "data");
  const std::string Full = Folder / "data/vdmitems.dat";
  WriteBytes(Full, PatternBytes(100, 5));
  THeldLock Other(Full, LOCK_SH);
  TCurrentFolder Here(Folder.Path);
  const std::string Expected = CreateFailure(
      Full, "The process cannot access the file because it is being used by another process");
  EXPECT_EQ(Outcome([] { MakeFileEmpty(std::string("data/vdmitems.dat")); }), Expected);
  EXPECT_EQ(Outcome([] { WriteToFileAlone(TItemTable{}, std::string("data/vdmitems.dat")); }),
            Expected);
}

// ---------------------------------------------------------------------------------------------
// A look at a file or a name that fails is an I/O error: no other program's doing, and a
// failure only while nothing has changed.

// Fails the look numbered FailedLook, counting from 1, with LookErrno, as a disk or a network
// may fail any one of them; LooksMade counts them.
int LooksMade, FailedLook, LookErrno;

int FstatAtFailingOnce(int Folder, const char* Name, struct stat* Info, int Flags) {
  if (++LooksMade == FailedLook) {
    errno = LookErrno;
    return -1;
  }
  return ::fstatat(Folder, Name, Info, Flags);
}

TEST_F(ItemsFileTest, EachLookOfASaveOrOfEmptyingFailedInTurnIsToldAsTheIOErrorItIs) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  const std::string Target = Folder / "base.dat";
  const struct {
    const char* What;
    std::function<void()> Make;
    std::string Real;  // the file the items file's name leads to
    bool MakesFirst;   // a save makes the file before it can look at it
  } Starts[] = {
      {"a file", [&] { WriteBytes(Path, Old); }, Path, false},
      {"no file", [] {}, Path, false},
      {"a link to a file",
       [&] {
         WriteBytes(Target, Old);
         ASSERT_EQ(::symlink("base.dat", Path.c_str()), 0);
       },
       Target, false},
      {"a link to a missing file", [&] { ASSERT_EQ(::symlink("base.dat", Path.c_str()), 0); },
       Target, true},
  };
  std::optional<TFileIdentity> Seen;
  const struct {
    const char* What;
    std::function<void()> Run;
    bool Empties;
  } Operations[] = {
      {"WriteToFile", [&] { WriteToFile(Table, Path); }, false},
      {"WriteToFileAlone", [&] { WriteToFileAlone(Table, Path); }, false},
      {"WriteToFileAlone expecting the file", [&] { WriteToFileAlone(Table, Path, Seen); }, false},
      {"MakeFileEmpty", [&] { MakeFileEmpty(Path); }, true},
  };
  const struct {
    int Errno;
    std::string InOut, Create, Unseen;
  } Errors[] = {
      {EIO, InOutFailure(1117, "I/O error 1117"), CreateFailure(Path, "Input/output error"),
       "EEmptiedUnseen 1117: The file was made empty, but the system could not look at it "
       "afterwards: I/O error 1117"},
      {EOVERFLOW, InOutFailure(10075, "I/O error 10075"),
       CreateFailure(Path, "Value too large for defined data type"),
       "EEmptiedUnseen 10075: The file was made empty, but the system could not look at it "
       "afterwards: I/O error 10075"},
  };
  for (const auto& Error : Errors) {
    for (const auto& Start : Starts) {
      for (const auto& Operation : Operations) {
        for (int Look = 1;; ++Look) {
          SCOPED_TRACE(std::string(Operation.What) + " on " + Start.What + ", look " +
                       std::to_string(Look) + " fails with " + std::strerror(Error.Errno));
          std::filesystem::remove(Path);
          std::filesystem::remove(Target);
          Start.Make();
          Seen = CurrentIdentity(Path);
          const bool Existed = Exists(Start.Real);
          const std::vector<std::string> Entries = Folder.Entries();
          std::string Result;
          {
            TSeamGuard Guard;
            LooksMade = 0;
            FailedLook = Look;
            LookErrno = Error.Errno;
            FileSeam.FstatAt = FstatAtFailingOnce;
            Result = Outcome(Operation.Run);
          }
          const TBytes Now = ReadBytes(Start.Real);
          if (Result == "ok" || Result == Error.Unseen) {
            EXPECT_TRUE(Result == "ok" || Operation.Empties) << Result;
            EXPECT_TRUE(SameBytes(Now, Operation.Empties ? TBytes{} : TableBytes(Table)));
            EXPECT_EQ(KindOf(Start.Real), "file");
          } else {
            EXPECT_TRUE(Result == Error.InOut || Result == Error.Create) << Result;
            EXPECT_TRUE(SameBytes(Now, Existed ? Old : TBytes{}));
            // A save that made the file cannot remove what it could not look at: it may stay,
            // empty, as a link's missing file is made by any program that opens it to write.
            if (!(Start.MakesFirst && !Operation.Empties && Exists(Start.Real))) {
              EXPECT_EQ(Exists(Start.Real), Existed);
              EXPECT_EQ(Folder.Entries(), Entries);
            }
          }
          if (LooksMade < Look) {
            EXPECT_EQ(Result, "ok") << "no look failed";
            EXPECT_GT(Look, 1) << "no look was made";
            break;
          }
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// After the rename the new base is saved, whatever the folder's sync then says.

TEST_F(ItemsFileTest, AFolderSyncFailingAfterTheRenameNeverReportsTheSaveAsFailed) {
  const std::pair<int, std::string> Cases[] = {
      // File systems that do not sync folders.
      {EINVAL, "ok"},
      {EROFS, "ok"},
      {EOPNOTSUPP, "ok"},
      {EIO, Unconfirmed(1117, "I/O error 1117")},
      {ENOSPC, Unconfirmed(101, "Disk full")},
      {ENETDOWN, Unconfirmed(10100, "I/O error 10100")},
  };
  TSeamGuard Guard;
  FileSeam.Fsync = FolderSyncFailing;
  unsigned Seed = 10;
  for (const auto& [Errno, Expected] : Cases) {
    SCOPED_TRACE(std::strerror(Errno));
    FolderSyncErrno = Errno;
    for (const auto Write : BothSaves) {
      const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, ++Seed));
      EXPECT_EQ(Outcome([&] { Write(Table, Path); }), Expected);
      EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table))) << "the new base is in place";
      ExpectOnlyTheItemsFile();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// A save killed before its rename leaves the old file and nothing else.

// Kills the process, as a user or the system would, once Budget more bytes are written.
std::size_t KillBudget;

ssize_t WriteThenDie(int Fd, const void* Buffer, std::size_t Count) {
  if (KillBudget == 0) ::raise(SIGKILL);
  const ssize_t Put = ::write(Fd, Buffer, std::min(Count, KillBudget));
  if (Put > 0) KillBudget -= static_cast<std::size_t>(Put);
  return Put;
}

int SyncThenDie(int Fd) {
  ::fsync(Fd);
  return ::raise(SIGKILL);
}

TEST_F(ItemsFileTest, ASaveKilledOnItsWayLeavesNothingBehind) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  const struct {
    const char* What;
    std::size_t Budget;
    bool AtSync;
  } Cases[] = {
      {"before the first byte", 0, false},
      {"part-way", 20000, false},
      {"at the sync of the new file", FullFileSize, true},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    EXPECT_EQ(InChild([&] {
                KillBudget = C.Budget;
                FileSeam.Write = WriteThenDie;
                if (C.AtSync) FileSeam.Fsync = SyncThenDie;
                return Outcome([&] { WriteToFile(Table, Path); });
              }),
              "child ended abnormally, status 9");
    EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
    ExpectOnlyTheItemsFile();
  }
}

// ---------------------------------------------------------------------------------------------
// A save killed at any moment leaves either the old file or the new one, never a mixture.

TEST_F(ItemsFileTest, SaveKilledAtRandomMomentsLeavesAWholeTable) {
  const TBytes Initial = PatternBytes(FullFileSize, 7);
  const std::array<TBytes, 2> Saved = {PatternBytes(FullFileSize, 8),
                                       PatternBytes(FullFileSize, 9)};
  const std::array<TItemTable, 2> Tables = {TableOfBytes(Saved[0]), TableOfBytes(Saved[1])};
  WriteBytes(Path, Initial);

  std::mt19937 Random(20240611);
  std::uniform_int_distribution<int> DelayMicroseconds(0, 6000);
  TBytes Current = Initial;
  int CompletedSaves = 0;
  for (int Kill = 0; Kill < 40; ++Kill) {
    SCOPED_TRACE("kill " + std::to_string(Kill));
    int Pipe[2];
    ASSERT_EQ(::pipe(Pipe), 0);
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
      // Saves the two tables in turn and reports each completed save with one byte.
      ::close(Pipe[0]);
      const char Mark = 1;
      if (::write(Pipe[1], &Mark, 1) != 1) ::_exit(2);
      for (std::size_t Save = 0;; ++Save) {
        try {
          WriteToFile(Tables[Save % 2], Path);
        } catch (...) {
          ::_exit(3);
        }
        if (::write(Pipe[1], &Mark, 1) != 1) ::_exit(2);
      }
    }
    ::close(Pipe[1]);
    TChildKiller Killer(Child);
    char Mark;
    ASSERT_EQ(::read(Pipe[0], &Mark, 1), 1) << "the child did not start";
    std::this_thread::sleep_for(std::chrono::microseconds(DelayMicroseconds(Random)));
    const int Status = Killer.KillAndReap();
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL) << "status " << Status;
    int Completed = 0;
    while (::read(Pipe[0], &Mark, 1) == 1) ++Completed;
    ::close(Pipe[0]);
    CompletedSaves += Completed;

    // After Completed saves the file holds the last of them, or the next one if the kill came
    // between its rename and its report; saves begin with the first table.
    const TBytes File = ReadBytes(Path);
    const TBytes& Last = Completed == 0 ? Current : Saved[(Completed - 1) % 2];
    const TBytes& Next = Saved[Completed % 2];
    EXPECT_TRUE(File == Last || File == Next)
        << "after " << Completed << " saves the file has " << File.size() << " bytes, "
        << (File == Initial    ? "the initial table"
            : File == Saved[0] ? "table 0"
            : File == Saved[1] ? "table 1"
                               : "a mixture");
    Current = File;

    // A save killed in the instant between naming its new file and renaming it leaves that
    // file behind; that is the one thing allowed besides the items file, and the next save
    // removes it.
    int Left = 0;
    for (const std::string& Name : Folder.Entries()) {
      if (Name == "vdmitems.dat") continue;
      EXPECT_TRUE(Name.starts_with(".vdmitems.dat.") && Name.ends_with(".tmp")) << Name;
      ++Left;
    }
    EXPECT_LE(Left, 1);
  }
  ASSERT_EQ(Outcome([&] { WriteToFile(Tables[0], Path); }), "ok");
  ExpectOnlyTheItemsFile();
  RecordProperty("CompletedSaves", CompletedSaves);
}

}  // namespace
}  // namespace items_file_test

namespace items_file_test {
namespace {

// ---------------------------------------------------------------------------------------------
// One file, several programs: a save that expects the file it read, the file held alone by
// import, owners kept, the kernel's rules for links, and nothing left behind.

TEST_F(ItemsFileTest, ASaveExpectingTheFileItReadRefusesAnyOtherAndChangesNothing) {
  const TBytes Ours = PatternBytes(FullFileSize, 4), Theirs = PatternBytes(FullFileSize, 6);
  const TItemTable Table = TableOfBytes(Ours);
  const struct {
    const char* What;
    bool PresentAtRead;
    std::function<void()> Change;              // what another program does after the read, a change
    std::function<void()> NoChange = nullptr;  // or what it does that is none
  } Cases[] = {
      {"no change", true, nullptr},
      {"replaced", true, [&] { ReplaceAsAnotherProgram(Path, Theirs); }},
      {"rewritten in place, one record longer", true,
       [&] {
         TBytes Longer = PatternBytes(FullFileSize + RecordLength, 5);
         const int Fd = ::open(Path.c_str(), O_WRONLY | O_CLOEXEC);
         ASSERT_EQ(::write(Fd, Longer.data(), Longer.size()), ssize_t(Longer.size()));
         ::close(Fd);
       }},
      {"none at the read, made since", false, [&] { WriteBytes(Path, Theirs); }},
      // Nothing to write over: no change.
      {"removed", true, nullptr, [&] { std::filesystem::remove(Path); }},
      {"none at the read, none now", false, nullptr},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    std::filesystem::remove(Path);
    TFileIdentity Seen;
    if (C.PresentAtRead) {
      WriteBytes(Path, PatternBytes(FullFileSize, 5));
      TItemTable Loaded;
      ReadFromFile(Loaded, Path, &Seen);
      EXPECT_TRUE(Seen.Exists);
      EXPECT_EQ(Seen.Size, FullFileSize);
    }
    if (C.Change) C.Change();
    if (C.NoChange) C.NoChange();
    const TBytes Before = ReadBytes(Path);
    const bool ExistedBefore = Exists(Path);
    const std::optional<TFileIdentity> Now = CurrentIdentity(Path);
    ASSERT_TRUE(Now.has_value());
    EXPECT_EQ(Now->Exists, ExistedBefore);

    if (C.Change) {
      try {
        WriteToFileAlone(Table, Path, Seen);
        ADD_FAILURE() << "a changed file was written over";
      } catch (const EFileChanged& Changed) {
        EXPECT_EQ(Changed.Found, *Now);
      }
      EXPECT_EQ(Exists(Path), ExistedBefore);
      EXPECT_TRUE(SameBytes(ReadBytes(Path), Before)) << "the other program's file changed";
      ExpectOnlyTheItemsFileIfAny();
    }
    // Expecting what is there now (or, where nothing changed, what it read), the save goes
    // ahead, and tells what it left.
    TFileIdentity Saved;
    ASSERT_EQ(Outcome([&] { Saved = WriteToFileAlone(Table, Path, C.Change ? *Now : Seen); }),
              "ok");
    EXPECT_TRUE(SameBytes(ReadBytes(Path), Ours));
    EXPECT_EQ(std::optional(Saved), CurrentIdentity(Path));
    // A third change after that save is caught again.
    ReplaceAsAnotherProgram(Path, Theirs);
    EXPECT_EQ(Outcome([&] { WriteToFileAlone(Table, Path, Saved); }),
              "unexpected exception: The file was changed by another program since it was read");
    EXPECT_TRUE(SameBytes(ReadBytes(Path), Theirs));
  }
}

TEST_F(ItemsFileTest, AHeldItemsFileKeepsEveryOtherSaveOutUntilItsOwnIsDone) {
  const TBytes Old = PatternBytes(FullFileSize + 10, 5);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  const std::string Sharing = InOutFailure(32, "I/O error 32");
  for (const bool Present : {true, false}) {
    SCOPED_TRACE(Present ? "a file" : "no file");
    std::filesystem::remove(Path);
    if (Present) WriteBytes(Path, Old);
    THeldItemsFile Held(Path);
    TItemTable Loaded = TableBefore();
    EXPECT_EQ(Held.Load(Loaded), Present ? Old.size() : 0u);
    EXPECT_TRUE(SameBytes(TableBytes(Loaded),
                          Present ? LoadedOver(Old, Slots) : TableBytes(TableBefore())));
    if (Present) {
      EXPECT_EQ(Outcome([&] { THeldItemsFile Second(Path); }), Sharing);
      EXPECT_EQ(Outcome([&] { WriteToFile(Table, Path); }), Sharing);
      EXPECT_EQ(Outcome([&] { ReadFromFile(Loaded, Path); }), Sharing);
      EXPECT_EQ(Outcome([&] { MakeFileEmpty(Path); }),
                CreateFailure(Path,
                              "The process cannot access the file because it is being used by "
                              "another process"));
      EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
    }
    ASSERT_EQ(Outcome([&] { Held.Save(Table); }), "ok");
    EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table)));
    ExpectOnlyTheItemsFile();
  }
}

// A name is a name: a backslash in it is a character like any other, not a folder separator.
TEST_F(ItemsFileTest, ANameIsTakenAsTheSystemSpellsIt) {
  const std::string Name = Folder / "x\\y.dat";
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  ASSERT_EQ(Outcome([&] { WriteToFile(Table, Name); }), "ok");
  EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"x\\y.dat"});
  TItemTable Back = TableBefore();
  ASSERT_EQ(Outcome([&] { ReadFromFile(Back, Name); }), "ok");
  EXPECT_TRUE(SameBytes(TableBytes(Back), TableBytes(Table)));
}

TEST_F(ItemsFileTest, RootsSaveKeepsTheOwnerGroupAndModeOfAnotherUsersFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may save a file of another user";
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  for (const auto Write : BothSaves) {
    WriteBytes(Path, PatternBytes(100, 5), 0640);
    ASSERT_EQ(::chown(Path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(Outcome([&] { Write(Table, Path); }), "ok");
    struct stat Info {};
    ASSERT_EQ(::stat(Path.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_uid, 65534u);
    EXPECT_EQ(Info.st_gid, 65534u);
    EXPECT_EQ(Info.st_mode & 07777, 0640u);
    EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table)));
  }
}

// An ordinary user's save of a file they may write but (as root runs it) do not own: the save
// goes on, the new file is theirs, and its bits are the old file's.
TEST_F(ItemsFileTest, AnOwnerThatCannotBeKeptDoesNotStopTheSave) {
  ASSERT_EQ(::chmod(Folder.Path.c_str(), 0777), 0);
  WriteBytes(Path, PatternBytes(100, 5), 0666);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  EXPECT_EQ(AsOrdinaryUser(Folder.Path,
                           [&] {
                             std::string Result = Outcome([&] { WriteToFile(Table, Path); });
                             struct stat Info {};
                             if (::stat(Path.c_str(), &Info) != 0 || Info.st_uid != ::geteuid())
                               Result += ", but the file is not the saver's";
                             return Result;
                           }),
            "ok");
  EXPECT_EQ(ModeOf(Path), 0666u);
  EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table)));
}

// Sets fs.protected_symlinks for as long as it lives, and puts the old value back.
class TProtectedSymlinks {
 public:
  static constexpr const char* Setting = "/proc/sys/fs/protected_symlinks";
  explicit TProtectedSymlinks(char Value) {
    const TBytes Old = ReadBytes(Setting);
    if (Old.empty() || !Write(Value)) return;
    Old_ = static_cast<char>(Old[0]);
  }
  TProtectedSymlinks(const TProtectedSymlinks&) = delete;
  TProtectedSymlinks& operator=(const TProtectedSymlinks&) = delete;
  ~TProtectedSymlinks() {
    if (Old_ != 0) Write(Old_);
  }
  bool Set() const { return Old_ != 0; }

 private:
  static bool Write(char Value) {
    const int Fd = ::open(Setting, O_WRONLY | O_CLOEXEC);
    if (Fd < 0) return false;
    const bool Done = ::write(Fd, &Value, 1) == 1;
    ::close(Fd);
    return Done;
  }
  char Old_ = 0;
};

// The attack: in a sticky folder anyone may write to, another user plants a link named as the
// items file, leading to a file of root's. The kernel refuses root to follow it, and so must
// every operation on the items file.
TEST_F(ItemsFileTest, ALinkPlantedByAnotherUserInAStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "the attack needs root as its victim and another user";
  TProtectedSymlinks Guard('1');
  if (!Guard.Set()) GTEST_SKIP() << "cannot set fs.protected_symlinks here";
  ASSERT_EQ(::chmod(Folder.Path.c_str(), 0755), 0);
  const std::string Shared = Folder / "shared";
  ASSERT_EQ(::mkdir(Shared.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(Shared.c_str(), 01777), 0);
  const std::string Dummy = Folder / "root.dat";
  const TBytes Precious = PatternBytes(300, 5);
  WriteBytes(Dummy, Precious, 0644);
  const std::string Link = Shared + "/vdmitems.dat";
  ASSERT_EQ(AsOrdinaryUser(Shared,
                           [&] {
                             return std::string(::symlink(Dummy.c_str(), Link.c_str()) == 0
                                                    ? "planted"
                                                    : std::strerror(errno));
                           }),
            "planted");

  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  TItemTable Loaded = TableBefore();
  const std::string Denied = InOutFailure(5, "File access denied");
  EXPECT_EQ(Outcome([&] { ReadFromFile(Loaded, Link); }), Denied);
  EXPECT_EQ(Outcome([&] { WriteToFile(Table, Link); }), Denied);
  EXPECT_EQ(Outcome([&] { THeldItemsFile Held(Link); }), Denied);
  EXPECT_EQ(Outcome([&] { WriteToFileAlone(Table, Link); }),
            CreateFailure(Link, "Permission denied"));
  EXPECT_EQ(Outcome([&] { MakeFileEmpty(Link); }), CreateFailure(Link, "Permission denied"));
  EXPECT_TRUE(SameBytes(ReadBytes(Dummy), Precious));
  EXPECT_EQ(ModeOf(Dummy), 0644u);
  EXPECT_EQ(KindOf(Link), "link");
  EXPECT_EQ(Folder.Entries("shared"), std::vector<std::string>{"vdmitems.dat"});
  EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"root.dat", "shared"}));
}

// Another program (or an attacker swapping links) puts a different file under the name while a
// save is writing its new file: the save must not rename over it.
std::function<void()> WhileWriting;

ssize_t WriteWhileSomethingHappens(int Fd, const void* Buffer, std::size_t Count) {
  if (WhileWriting) std::exchange(WhileWriting, nullptr)();
  return ::write(Fd, Buffer, Count);
}

TEST_F(ItemsFileTest, ANameThatLeadsElsewhereByTheRenameIsLeftAlone) {
  std::filesystem::create_directory(Folder / "store");
  const TBytes Theirs = PatternBytes(FullFileSize, 6);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  const std::string Target = Folder / "store/base.dat";
  const struct {
    const char* What;
    bool Present;  // whether there is a file when the save begins
    bool ByLink;   // whether the items file is a link to store/base.dat
  } Cases[] = {
      {"the file replaced", true, false},
      {"a file made where there was none", false, false},
      {"the link's file replaced", true, true},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    std::filesystem::remove(Path);
    std::filesystem::remove(Target);
    const std::string Real = C.ByLink ? Target : Path;
    if (C.ByLink) {
      ASSERT_EQ(::symlink("store/base.dat", Path.c_str()), 0);
    }
    if (C.Present) WriteBytes(Real, PatternBytes(FullFileSize, 5));
    TSeamGuard Seam;
    FileSeam.Write = WriteWhileSomethingHappens;
    for (const auto Write : BothSaves) {
      WhileWriting = [&] { ReplaceAsAnotherProgram(Real, Theirs); };
      EXPECT_EQ(Outcome([&] { Write(Table, Path); }),
                InOutFailure(1006,
                             "The file was replaced or moved by another program during the "
                             "save; nothing was saved"));
      EXPECT_TRUE(SameBytes(ReadBytes(Real), Theirs));
      EXPECT_EQ(Folder.Entries("store"),
                C.ByLink ? std::vector<std::string>{"base.dat"} : std::vector<std::string>{});
      if (!C.Present) std::filesystem::remove(Real);
    }
  }
}

// What a save that was killed between naming its new file and renaming it leaves, and what is
// no such file, however alike its name.
TEST_F(ItemsFileTest, ASaveRemovesTheLeftoversOfKilledSavesAndNothingElse) {
  const std::vector<std::string> Leftovers = {".vdmitems.dat.1a2b-3.tmp", ".vdmitems.dat.0-0.tmp"};
  const std::vector<std::string> Others = {
      ".vdmitems.dat.tmp",  ".vdmitems.dat.1a-.tmp",    ".vdmitems.dat.xy-1.tmp",
      ".other.dat.1-2.tmp", "vdmitems.dat.1-2.tmp",     ".vdmitems.dat.1-2.tmp.keep",
      ".vdmitems.dat.1-2",  ".vdmitems.dat.1A2B-3.tmp",
  };
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  for (const auto Write : BothSaves) {
    WriteBytes(Path, PatternBytes(100, 5));
    for (const auto& Name : Leftovers) WriteBytes(Folder / Name, PatternBytes(FullFileSize, 7));
    for (const auto& Name : Others) WriteBytes(Folder / Name, PatternBytes(10, 7));
    ASSERT_EQ(Outcome([&] { Write(Table, Path); }), "ok");
    std::vector<std::string> Expected = Others;
    Expected.push_back("vdmitems.dat");
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Folder.Entries(), Expected);
  }
}

// Killed in the instant after its new file got its name: that file is left, and only that one.
int LinkThenDie(int OldFolder, const char* OldName, int NewFolder, const char* NewName, int Flags) {
  ::linkat(OldFolder, OldName, NewFolder, NewName, Flags);
  return ::raise(SIGKILL);
}

TEST_F(ItemsFileTest, ASaveKilledAfterNamingLeavesOneFileThatTheNextSaveRemoves) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  for (int Kill = 0; Kill < 3; ++Kill) {
    EXPECT_EQ(InChild([&] {
                FileSeam.LinkAt = LinkThenDie;
                return Outcome([&] { WriteToFile(Table, Path); });
              }),
              "child ended abnormally, status 9");
    EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
    EXPECT_EQ(Folder.Entries().size(), 2u) << "at most one file left per killed save";
  }
  ASSERT_EQ(Outcome([&] { WriteToFile(Table, Path); }), "ok");
  ExpectOnlyTheItemsFile();
}

}  // namespace
}  // namespace items_file_test
