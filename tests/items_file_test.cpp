// The items file: loading, saving and emptying it, and every way each of them can fail, each
// failure produced for real (missing folders, permissions, locks, resource limits) or, where
// the system cannot be made to fail on demand, through the file seam.
#include "tests/items_file_fixture.h"

#include <array>
#include <chrono>
#include <climits>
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

// The file the seam's write goes to, and what the items file held at that moment.
std::string WrittenFile;
TBytes ItemsFileWhileWriting;
std::string ItemsFilePath;

ssize_t WriteAndLookAround(int Fd, const void* Buffer, std::size_t Count) {
  char Target[PATH_MAX] = {};
  if (::readlink(("/proc/self/fd/" + std::to_string(Fd)).c_str(), Target, sizeof Target - 1) > 0)
    WrittenFile = Target;
  ItemsFileWhileWriting = ReadBytes(ItemsFilePath);
  return ::write(Fd, Buffer, Count);
}

TEST_F(ItemsFileTest, WriteGoesToAHiddenNewFileBesideTheItemsFile) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  TSeamGuard Guard;
  ItemsFilePath = Path;
  FileSeam.Write = WriteAndLookAround;

  ASSERT_EQ(Outcome([&] { WriteToFile(Table, Path); }), "ok");
  // The rename that replaces the file only works within one file system, so the new file
  // must lie in the same folder.
  const std::filesystem::path Written(WrittenFile);
  EXPECT_EQ(Written.parent_path().string(), Folder.Path);
  EXPECT_TRUE(Written.filename().string().starts_with(".vdmitems.dat")) << WrittenFile;
  EXPECT_TRUE(SameBytes(ItemsFileWhileWriting, Old)) << "the items file itself was written to";
  EXPECT_FALSE(Exists(WrittenFile));
  EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table)));
}

TEST_F(ItemsFileTest, DataFileNameIsFoundRelativeToTheCurrentFolder) {
  EXPECT_EQ(NativeFileName(DataFileName), "data/vdmitems.dat");
  EXPECT_EQ(NativeFileName("a\\b\\c.dat"), "a/b/c.dat");
  EXPECT_EQ(NativeFileName("/already/native"), "/already/native");
  EXPECT_EQ(NativeFileName(""), "");

  std::filesystem::create_directory(Folder / "data");
  TCurrentFolder Here(Folder.Path);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  ASSERT_EQ(Outcome([&] { WriteToFile(Table, std::string(DataFileName)); }), "ok");
  EXPECT_TRUE(SameBytes(ReadBytes(Folder / "data/vdmitems.dat"), TableBytes(Table)));
  EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"data"});

  TItemTable Back = TableBefore();
  ASSERT_EQ(Outcome([&] { ReadFromFile(Back, std::string(DataFileName)); }), "ok");
  EXPECT_TRUE(SameBytes(TableBytes(Back), TableBytes(Table)));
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
    EXPECT_EQ(Outcome([&] { C.Save ? WriteToFile(Saved, Name) : ReadFromFile(Table, Name); }),
              C.Expected);
    EXPECT_TRUE(SameBytes(TableBytes(Table), TableBytes(TableBefore())));
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"plain"}) << "something was created";
  }
}

TEST_F(ItemsFileTest, ExclusiveLockElsewhereRefusesLoadAndSaveASharedOneDoesNot) {
  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  const TItemTable Table = TableOfBytes(PatternBytes(FullFileSize, 4));
  TItemTable Loaded = TableBefore();
  {
    THeldLock Other(Path, LOCK_EX);
    EXPECT_EQ(Outcome([&] { ReadFromFile(Loaded, Path); }), InOutFailure(32, "I/O error 32"));
    EXPECT_TRUE(SameBytes(TableBytes(Loaded), TableBytes(TableBefore())));
    EXPECT_EQ(Outcome([&] { WriteToFile(Table, Path); }), InOutFailure(32, "I/O error 32"));
    EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
    ExpectOnlyTheItemsFile();
  }
  THeldLock Reader(Path, LOCK_SH);
  EXPECT_EQ(Outcome([&] { ReadFromFile(Loaded, Path); }), "ok");
  EXPECT_TRUE(SameBytes(TableBytes(Loaded), Old));
  EXPECT_EQ(Outcome([&] { WriteToFile(Table, Path); }), "ok");
  EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table)));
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

TEST_F(ItemsFileTest, PiecemealAndInterruptedTransfersStillMoveEveryByte) {
  const TBytes FileBytes = PatternBytes(FullFileSize, 1);
  WriteBytes(Path, FileBytes);
  TSeamGuard Guard;
  FileSeam.Read = ReadInPieces;
  FileSeam.Write = WriteInPieces;
  TItemTable Table = TableBefore();
  ASSERT_EQ(Outcome([&] { ReadFromFile(Table, Path); }), "ok");
  EXPECT_TRUE(SameBytes(TableBytes(Table), FileBytes));

  const TItemTable Saved = TableOfBytes(PatternBytes(FullFileSize, 4));
  ASSERT_EQ(Outcome([&] { WriteToFile(Saved, Path); }), "ok");
  EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Saved)));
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
// Making the file empty, and checking beforehand that it could be.

TEST_F(ItemsFileTest, MakeFileEmptyCreatesOrTruncatesCheckChangesNothing) {
  ASSERT_EQ(Outcome([&] { CheckCanCreateFile(Path); }), "ok");
  EXPECT_FALSE(Exists(Path)) << "the check created the file";

  ASSERT_EQ(Outcome([&] { MakeFileEmpty(Path); }), "ok");
  EXPECT_TRUE(Exists(Path));
  EXPECT_TRUE(ReadBytes(Path).empty());

  const TBytes Old = PatternBytes(FullFileSize, 5);
  WriteBytes(Path, Old);
  ASSERT_EQ(Outcome([&] { CheckCanCreateFile(Path); }), "ok");
  EXPECT_TRUE(SameBytes(ReadBytes(Path), Old));
  ASSERT_EQ(Outcome([&] { MakeFileEmpty(Path); }), "ok");
  EXPECT_TRUE(Exists(Path));
  EXPECT_TRUE(ReadBytes(Path).empty());
  ExpectOnlyTheItemsFile();
}

TEST_F(ItemsFileTest, MakeFileEmptyAndCheckRefuseAlikeAndTouchNothing) {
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
      {"CheckCanCreateFile", [](const std::string& Name) { CheckCanCreateFile(Name); }},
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
  EXPECT_EQ(Outcome([] { MakeFileEmpty(std::string(DataFileName)); }), Expected);
  EXPECT_EQ(Outcome([] { CheckCanCreateFile(std::string(DataFileName)); }), Expected);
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

    // A killed save may leave its new file behind; that is the one thing allowed besides
    // the items file.
    for (const std::string& Name : Folder.Entries()) {
      if (Name == "vdmitems.dat") continue;
      EXPECT_TRUE(Name.starts_with(".vdmitems.dat.") && Name.ends_with(".tmp")) << Name;
      std::filesystem::remove(Folder / Name);
    }
  }
  ExpectOnlyTheItemsFile();
  RecordProperty("CompletedSaves", CompletedSaves);
}

}  // namespace
}  // namespace items_file_test
