// The backups a save keeps of the items file it replaces: their names and numbers, the bound of
// ten, the kinds VERSION_CONTROL chooses, the listing, and a backup that cannot be made, each
// with real files, links, folders and resource limits.
#include "tests/items_file_fixture.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <tuple>

#include "item_base/held_items_file.h"
#include "item_base/numbered_backup.h"
#include "tests/support/environment.h"

namespace items_file_test {
namespace {

// Built directly from a kind rather than from DefaultBackupControl, so the environment's
// VERSION_CONTROL never changes what these saves do.
const TBackupControl Numbered{TBackupKind::Numbered};

// Each seed gives a full-size table with its own bytes, so a backup's content shows which save
// wrote the file it holds.
TItemTable TableNo(unsigned Seed) { return TableOfBytes(PatternBytes(FullFileSize, Seed)); }

// Takes the names by value and sorts that copy. Expected lists can then be built in any order and
// still be compared with Folder.Entries() as a whole.
std::vector<std::string> Sorted(std::vector<std::string> Names) {
  std::sort(Names.begin(), Names.end());
  return Names;
}

// Each name is followed by one space, trailing one included, and an empty list gives an empty
// string. This turns a folder listing into text that can sit inside the single string a test
// compares.
std::string Joined(const std::vector<std::string>& Names) {
  std::string Text;
  for (const std::string& Name : Names) Text += Name + " ";
  return Text;
}

class BackupTest : public ItemsFileTest {
 protected:
  // Outcome turns the save into text: "ok", or the failure it raised. That lets a test compare a
  // failure's code and message as one string.
  std::string Save(const TItemTable& Table, const TBackupControl& Control) const {
    return Outcome([&] { WriteToFileAlone(Table, Path, std::nullopt, Control); });
  }

  // Removes every entry, the items file and folders left by Put included, so each table case
  // starts from an empty folder.
  void Clear() const {
    for (const std::string& Name : Folder.Entries()) std::filesystem::remove_all(Folder / Name);
  }

  // Names beside the items file, as another program or an earlier save left them; a name
  // ending in '/' is a folder.
  void Put(const std::vector<std::string>& Names) const {
    // Each file holds the three bytes "old". Only its name matters to the backup numbering.
    for (const std::string& Name : Names)
      if (Name.ends_with('/'))
        std::filesystem::create_directory(Folder / Name);
      else
        WriteBytes(Folder / Name, {'o', 'l', 'd'});
  }

  // What Folder.Entries() lists for the names given to Put.
  static std::vector<std::string> Listed(const std::vector<std::string>& Names) {
    // Drops the trailing '/' so folder names match how they appear in the listing.
    std::vector<std::string> Entries;
    for (const std::string& Name : Names)
      Entries.push_back(Name.ends_with('/') ? Name.substr(0, Name.size() - 1) : Name);
    return Entries;
  }
};

TEST_F(BackupTest, EachSaveKeepsTheFileAsItWasUnderTheNumberAboveTheHighestThere) {
  const TItemTable Table = TableNo(2);
  // There is what lies beside the file before the save, Made the backup it must add. With gaps 2,
  // 9 and 4, the highest is 9, so ~10~ is made. A leading zero as in ~07~, or any other shape,
  // does not count, so that case makes ~1~. A folder ~5~ does count, giving ~6~.
  const struct {
    const char* What;
    std::vector<std::string> There;
    const char* Made;
  } Cases[] = {
      {"none there yet", {}, "vdmitems.dat.~1~"},
      {"only a later one", {"vdmitems.dat.~7~"}, "vdmitems.dat.~8~"},
      {"gaps", {"vdmitems.dat.~2~", "vdmitems.dat.~9~", "vdmitems.dat.~4~"}, "vdmitems.dat.~10~"},
      {"numbers of two lengths", {"vdmitems.dat.~9~", "vdmitems.dat.~10~"}, "vdmitems.dat.~11~"},
      {"a folder bearing a number", {"vdmitems.dat.~5~/"}, "vdmitems.dat.~6~"},
      {"names of other forms",
       {"vdmitems.dat.~x~", "vdmitems.dat.~7~.bak", "other.dat.~7~", "vdmitems.dat.~07~",
        "vdmitems.dat~", "vdmitems.dat.~~"},
       "vdmitems.dat.~1~"},
  };
  // The seed grows each case, so every old file differs in both size (FullFileSize + 10, + 11,
  // ...) and content.
  unsigned Seed = 10;
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    Clear();
    // Not a whole base: the backup is the file as it was, byte for byte, whatever it holds.
    const TBytes Old = PatternBytes(FullFileSize + Seed, Seed);
    ++Seed;
    WriteBytes(Path, Old);
    Put(C.There);

    ASSERT_EQ(Save(Table, Numbered), "ok");
    std::vector<std::string> Expected = Listed(C.There);
    // Every name that was there stays, and only the items file and the one new backup are added.
    Expected.insert(Expected.end(), {"vdmitems.dat", C.Made});
    EXPECT_EQ(Folder.Entries(), Sorted(Expected));
    EXPECT_TRUE(SameBytes(ReadBytes(Folder / C.Made), Old));
    EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(Table)));
  }
}

TEST_F(BackupTest, BothSavesKeepTheFileTheyReplaceButNoneUnaskedAndNoneOfAMissingFile) {
  const TBytes Old = PatternBytes(FullFileSize, 1);
  WriteBytes(Path, Old);
  // The first save keeps the hand-written Old as ~1~. The held save then keeps what this save
  // wrote as ~2~.
  ASSERT_EQ(Save(TableNo(2), Numbered), "ok");
  {
    // The block ends Held's life before the folder is listed.
    THeldItemsFile Held(Path);
    ASSERT_EQ(Outcome([&] { Held.Save(TableNo(3), Numbered); }), "ok");
  }
  const std::vector<std::string> Three = {"vdmitems.dat", "vdmitems.dat.~1~", "vdmitems.dat.~2~"};
  EXPECT_EQ(Folder.Entries(), Three);
  EXPECT_TRUE(SameBytes(ReadBytes(Folder / "vdmitems.dat.~1~"), Old));
  EXPECT_TRUE(SameBytes(ReadBytes(Folder / "vdmitems.dat.~2~"), TableBytes(TableNo(2))));
  EXPECT_TRUE(SameBytes(ReadBytes(Path), TableBytes(TableNo(3))));

  // A save not asked for a backup makes none, whatever the environment says: the designed
  // window's saves are such.
  TEnvironment Environment;
  Environment.Set("VERSION_CONTROL", "numbered");
  // These three ways of saving pass no control, so even with VERSION_CONTROL set to numbered the
  // listing stays at Three.
  ASSERT_EQ(Outcome([&] { WriteToFileAlone(TableNo(4), Path); }), "ok");
  ASSERT_EQ(Outcome([&] { WriteToFile(TableNo(5), Path); }), "ok");
  ASSERT_EQ(Outcome([&] { THeldItemsFile(Path).Save(TableNo(6)); }), "ok");
  EXPECT_EQ(Folder.Entries(), Three);

  // Clear also removes the items file. Each kind then saves where no file exists, and with nothing
  // to replace, no backup appears.
  Clear();
  for (const TBackupKind Kind :
       {TBackupKind::Numbered, TBackupKind::Existing, TBackupKind::Simple}) {
    // Removes the file written by the previous kind, so every iteration saves into a missing file.
    std::filesystem::remove(Path);
    ASSERT_EQ(Save(TableNo(7), {Kind}), "ok");
    ExpectOnlyTheItemsFile();
  }
}

TEST_F(BackupTest, ElevenSavesLeaveTheNewestTenAndEveryNameOfAnotherForm) {
  // None of these names has the exact numbered form, so the pruning leaves them, ~01~ included,
  // and they never raise the next number.
  const std::vector<std::string> Others = {"vdmitems.dat.~x~", "vdmitems.dat.~1~.bak",
                                           "other.dat.~1~", "vdmitems.dat.~01~", "vdmitems.dat~"};
  // Save n backs up what was there before it: the first save keeps this pattern as ~1~, and save n
  // > 1 keeps TableNo(19 + n).
  WriteBytes(Path, PatternBytes(FullFileSize, 20));
  Put(Others);
  // The loop variable shadows the Save method, hence this->Save.
  for (unsigned Save = 1; Save <= 11; ++Save)
    ASSERT_EQ(this->Save(TableNo(20 + Save), Numbered), "ok") << "save " << Save;

  std::vector<std::string> Expected = Others;
  Expected.push_back("vdmitems.dat");
  // Eleven saves make ~1~ to ~11~. The bound of ten removes only the lowest, ~1~.
  for (int Number = 2; Number <= 11; ++Number)
    Expected.push_back("vdmitems.dat.~" + std::to_string(Number) + "~");
  EXPECT_EQ(Folder.Entries(), Sorted(Expected));
  // ~2~ keeps what the first save wrote, ~11~ what the tenth did.
  EXPECT_TRUE(SameBytes(ReadBytes(Folder / "vdmitems.dat.~2~"), TableBytes(TableNo(21))));
  EXPECT_TRUE(SameBytes(ReadBytes(Folder / "vdmitems.dat.~11~"), TableBytes(TableNo(30))));
}

// Ambiguity is checked before the missing kind, so an ambiguous word never reads as invalid. "?"
// is reached only by a value outside the four kinds.
std::string MatchOf(const TBackupKindMatch& Match) {
  if (Match.Ambiguous) return "ambiguous";
  if (!Match.Kind) return "invalid";
  switch (*Match.Kind) {
    case TBackupKind::None:
      return "none";
    case TBackupKind::Numbered:
      return "numbered";
    case TBackupKind::Existing:
      return "existing";
    case TBackupKind::Simple:
      return "simple";
  }
  return "?";
}

// Any unique prefix of a word names its kind: "ne" can only be never, "ni" nil, "nu" numbered. "n"
// fits none, never, nil and numbered, so it is ambiguous. Matching is exact and case-sensitive, so
// "None", "nones", "tt" and a trailing space are invalid, and so is the empty word.
TEST(BackupControlTest, WordsNameTheKindsAsGnuProgramsReadThem) {
  const struct {
    const char* Word;
    const char* Match;
  } Words[] = {
      {"none", "none"},         {"off", "none"},     {"no", "none"},       {"o", "none"},
      {"simple", "simple"},     {"never", "simple"}, {"s", "simple"},      {"ne", "simple"},
      {"existing", "existing"}, {"nil", "existing"}, {"e", "existing"},    {"ni", "existing"},
      {"numbered", "numbered"}, {"t", "numbered"},   {"nu", "numbered"},   {"n", "ambiguous"},
      {"", "invalid"},          {"None", "invalid"}, {"nones", "invalid"}, {"tt", "invalid"},
      {"simple ", "invalid"},
  };
  for (const auto& W : Words) EXPECT_EQ(MatchOf(BackupKindNamed(W.Word)), W.Match) << W.Word;
}

// Unset, empty, ambiguous ("n") and invalid ("bogus", "OFF") values all fall back to numbered. A
// valid prefix ("nu") is taken.
TEST(BackupControlTest, TheWindowsDefaultIsNumberedUnlessVersionControlNamesAnotherKind) {
  const struct {
    std::optional<std::string> VersionControl;
    const char* Kind;
  } Cases[] = {
      {std::nullopt, "numbered"}, {"", "numbered"},
      {"none", "none"},           {"off", "none"},
      {"numbered", "numbered"},   {"t", "numbered"},
      {"existing", "existing"},   {"nil", "existing"},
      {"simple", "simple"},       {"never", "simple"},
      {"nu", "numbered"},         {"n", "numbered"},
      {"bogus", "numbered"},      {"OFF", "numbered"},
  };
  for (const auto& C : Cases) {
    TEnvironment Environment;
    Environment.Set("VERSION_CONTROL", C.VersionControl);
    EXPECT_EQ(MatchOf({DefaultBackupControl().Kind}), C.Kind) << C.VersionControl.value_or("unset");
  }

  // An empty suffix or one holding '/' is not taken, and "~" is used, so the simple backup always
  // stays in the file's folder.
  const struct {
    std::optional<std::string> Suffix;
    const char* Taken;
  } Suffixes[] = {{std::nullopt, "~"}, {"", "~"}, {".orig", ".orig"}, {"/x", "~"}, {"a/b", "~"}};
  for (const auto& S : Suffixes) {
    TEnvironment Environment;
    Environment.Set("SIMPLE_BACKUP_SUFFIX", S.Suffix);
    EXPECT_EQ(DefaultBackupControl().SimpleSuffix, S.Taken) << S.Suffix.value_or("unset");
  }
}

// Any ~N~ name beside the items file.
TEST_F(BackupTest, EachKindThatVersionControlNamesKeepsItsBackup) {
  std::vector<std::string> Eleven;
  for (int Number = 1; Number <= 11; ++Number)
    Eleven.push_back("vdmitems.dat.~" + std::to_string(Number) + "~");
  const struct {
    const char* What;
    std::optional<std::string> VersionControl, Suffix;
    std::vector<std::string> There, Made;
    // Made lists only names that were not already there. The existing case reuses vdmitems.dat~,
    // so its Made is empty yet Keeps names it.
    const char* Keeps;  // the name that holds the file as it was; nullptr for none
  } Cases[] = {
      {"unset: numbered", std::nullopt, std::nullopt, {}, {"vdmitems.dat.~1~"}, "vdmitems.dat.~1~"},
      {"none: no backup, and none removed", "none", std::nullopt, Eleven, {}, nullptr},
      {"off", "off", std::nullopt, {"vdmitems.dat.~3~"}, {}, nullptr},
      {"existing, without numbered ones: simple",
       "existing",
       std::nullopt,
       {"vdmitems.dat~"},
       {},
       "vdmitems.dat~"},
      {"nil, with a numbered one: numbered",
       "nil",
       std::nullopt,
       {"vdmitems.dat.~4~"},
       {"vdmitems.dat.~5~"},
       "vdmitems.dat.~5~"},
      {"simple", "simple", std::nullopt, {"vdmitems.dat.~4~"}, {"vdmitems.dat~"}, "vdmitems.dat~"},
      {"never, with a suffix", "never", ".orig", {}, {"vdmitems.dat.orig"}, "vdmitems.dat.orig"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    Clear();
    const TBytes Old = PatternBytes(FullFileSize, 40);
    WriteBytes(Path, Old);
    Put(C.There);
    TEnvironment Environment;
    Environment.Set("VERSION_CONTROL", C.VersionControl);
    Environment.Set("SIMPLE_BACKUP_SUFFIX", C.Suffix);

    // DefaultBackupControl reads both variables as Environment has just set them.
    ASSERT_EQ(Save(TableNo(41), DefaultBackupControl()), "ok");
    std::vector<std::string> Expected = C.There;
    Expected.insert(Expected.end(), C.Made.begin(), C.Made.end());
    Expected.push_back("vdmitems.dat");
    EXPECT_EQ(Folder.Entries(), Sorted(Expected));
    if (C.Keeps) {
      EXPECT_TRUE(SameBytes(ReadBytes(Folder / C.Keeps), Old));
    }
  }
}

TEST_F(BackupTest, TheListingGivesEachNumberedBackupWithItsTimeBesideTheFileALinkLeadsTo) {
  // The file in a folder of its own, reached by a link: its backups lie beside it, where the
  // save replaces it, and the link stays a link.
  std::filesystem::create_directory(Folder / "real");
  const std::string Real = Folder / "real/vdmitems.dat";
  // The target is relative, so it resolves from the link's own folder, Folder, to the real file.
  ASSERT_EQ(::symlink("real/vdmitems.dat", Path.c_str()), 0);
  WriteBytes(Real, PatternBytes(FullFileSize, 50), 0640);
  // Only root can give the file another owner. Otherwise the owner stays the test's own, and the
  // checks below still compare with Old.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(Real.c_str(), 65534, 65534), 0);
  }
  // Access time first, modification time second. The backup ~10~ must carry 1700000000 s and
  // 500000000 ns, which Ns turns into 1700000000500000000.
  const timespec Times[2] = {{1600000000, 250}, {1700000000, 500000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Real.c_str(), Times, 0), 0);
  struct stat Old {};
  ASSERT_EQ(::stat(Real.c_str(), &Old), 0);
  // Another program's backup, a folder bearing a number and a name of another form.
  WriteBytes(Folder / "real/vdmitems.dat.~9~", {'9'});
  std::filesystem::create_directory(Folder / "real/vdmitems.dat.~3~");
  WriteBytes(Folder / "real/vdmitems.dat.~x~", {'x'});
  // The numbers are read beside the real file, not beside the link. The highest there is 9, so the
  // next is 10.
  EXPECT_EQ(NextNumberedBackup(Path), Folder / "real/vdmitems.dat.~10~");

  ASSERT_EQ(Save(TableNo(51), Numbered), "ok");
  // Taken after the first save. The second save backs this content up as ~11~, which must keep
  // this modification time.
  struct stat First {};
  ASSERT_EQ(::stat(Real.c_str(), &First), 0);
  ASSERT_EQ(Save(TableNo(52), Numbered), "ok");

  EXPECT_EQ(KindOf(Path), "link");
  // Both backups went into real/, and the link was not replaced by a plain file.
  EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"real", "vdmitems.dat"}));
  const auto Ns = [](const timespec& Time) {
    return static_cast<std::int64_t>(Time.tv_sec) * 1000000000 + Time.tv_nsec;
  };
  struct stat Nine {};
  ASSERT_EQ(::stat((Folder / "real/vdmitems.dat.~9~").c_str(), &Nine), 0);
  // Lists in rising number only files of the exact form. The folder ~3~ and ~x~ are left out,
  // although a folder's number still counts toward the next one.
  const std::vector<TNumberedBackup> Listing = NumberedBackups(Path);
  const std::vector<std::tuple<std::string, std::uint64_t, std::int64_t>> Expected = {
      {Folder / "real/vdmitems.dat.~9~", 9, Ns(Nine.st_mtim)},
      {Folder / "real/vdmitems.dat.~10~", 10, 1700000000500000000},
      {Folder / "real/vdmitems.dat.~11~", 11, Ns(First.st_mtim)},
  };
  std::vector<std::tuple<std::string, std::uint64_t, std::int64_t>> Listed;
  for (const TNumberedBackup& Backup : Listing)
    Listed.emplace_back(Backup.Path, Backup.Number, Backup.ModifiedNs);
  EXPECT_EQ(Listed, Expected);
  EXPECT_EQ(NextNumberedBackup(Path), Folder / "real/vdmitems.dat.~12~");

  // The backup has the file's bits and, as far as the system lets, its owner and group.
  struct stat Kept {};
  ASSERT_EQ(::stat((Folder / "real/vdmitems.dat.~10~").c_str(), &Kept), 0);
  // Only the permission bits are compared, masked with 07777, since the type bits are the same for
  // any regular file.
  EXPECT_EQ(Kept.st_mode & 07777, 0640u);
  EXPECT_EQ(Kept.st_uid, Old.st_uid);
  EXPECT_EQ(Kept.st_gid, Old.st_gid);
  EXPECT_TRUE(
      SameBytes(ReadBytes(Folder / "real/vdmitems.dat.~10~"), PatternBytes(FullFileSize, 50)));

  // A path whose folder does not exist fails with code 3 instead of giving an empty listing.
  EXPECT_EQ(Outcome([&] { NumberedBackups(Folder / "nowhere/vdmitems.dat"); }),
            InOutFailure(3, "Invalid filename"));
}

TEST_F(BackupTest, ABackupThatCannotBeMadeStopsTheSaveAndLeavesTheFileAsItWas) {
  const TItemTable Table = TableNo(61);
  const struct {
    const char* What;
    TBytes Old;
    std::vector<std::string> There;
    TBackupKind Kind;
    const char* Backup;
    const char* Reason;
    // A file-size limit that the new file of 44044 bytes passes but the copy of Old does not;
    // 0 for none.
    rlim_t Limit;
  } Cases[] = {
      {"a longer file under a file-size limit",
       PatternBytes(2 * FullFileSize, 60),
       {},
       TBackupKind::Numbered,
       "vdmitems.dat.~1~",
       "Disk full",
       64 * 1024},
      {"a folder in the simple backup's place",
       PatternBytes(FullFileSize, 62),
       {"vdmitems.dat~/"},
       TBackupKind::Simple,
       "vdmitems.dat~",
       "File access denied",
       0},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    Clear();
    WriteBytes(Path, C.Old);
    Put(C.There);
    // Taken before the save, to show that a refused backup leaves no partial file behind.
    const std::string Before = Joined(Folder.Entries());
    // The same save, then, without the backup succeeds: the backup alone was refused.
    const auto Attempt = [&] {
      // The first save asks for the backup and must fail. The closing save passes an empty
      // control, which makes no backup.
      std::string Seen = Save(Table, {C.Kind}) + "\n";
      Seen += SameBytes(ReadBytes(Path), C.Old) ? "the file as it was\n" : "the file changed\n";
      Seen += Joined(Folder.Entries()) + "\n";
      return Seen + Save(Table, {});
    };
    // Under the 64 KiB limit the 44044-byte new file can be written, but a copy of twice that size
    // cannot. Either path returns Attempt's text.
    const std::string Result = C.Limit ? WithFileSizeLimit(C.Limit, Attempt) : InChild(Attempt);
    // Code 1007 names the backup's full path and the system's reason. The file and listing are
    // unchanged, and the backup-free save then succeeds.
    EXPECT_EQ(Result,
              InOutFailure(1007, std::string("Cannot make the backup ") + (Folder / C.Backup) +
                                     ": " + C.Reason + "; nothing was saved") +
                  "\nthe file as it was\n" + Before + "\nok");
  }
}

TEST_F(BackupTest, ASaveThatFailsAfterItsBackupWasMadeTakesTheBackupBack) {
  WriteBytes(Path, PatternBytes(FullFileSize, 70));
  THeldItemsFile Held(Path);
  // Another program replaces the file while the save holds the old one.
  const TBytes Theirs = PatternBytes(FullFileSize, 71);
  // Written under another name and renamed over the file, so the replacement happens in one step
  // while Held still holds the old file.
  WriteBytes(Path + ".other", Theirs);
  ASSERT_EQ(::rename((Path + ".other").c_str(), Path.c_str()), 0);

  // The backup is made before the replacement is noticed.
  EXPECT_EQ(Outcome([&] { Held.Save(TableNo(72), Numbered); }),
            InOutFailure(1006,
                         "The file was replaced or moved by another program during the save; "
                         "nothing was saved"));
  // The backup made for the failed save is removed, and the other program's file stays in place.
  ExpectOnlyTheItemsFile();
  EXPECT_TRUE(SameBytes(ReadBytes(Path), Theirs));
}

}  // namespace
}  // namespace items_file_test
