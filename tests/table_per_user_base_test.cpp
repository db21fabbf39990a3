// The user's own base that vdmitems-table --per-user opens: where it lies, the folders made and
// made private, and the refusals, with the launcher's words, on real folders.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "table/per_user_base.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::ReadBytes;
using test_support::TTempFolder;
using test_support::WriteBytes;

int ModeOf(const std::string& Path) {
  struct stat Seen;
  return ::stat(Path.c_str(), &Seen) == 0 ? int(Seen.st_mode & 07777) : -1;
}

// Sets an environment variable for as long as it lives.
class TEnvironment {
 public:
  TEnvironment(const char* Name, const std::string& Value) : Name_(Name) {
    if (const char* Old = std::getenv(Name)) Old_ = Old;
    ::setenv(Name, Value.c_str(), 1);
  }
  TEnvironment(const TEnvironment&) = delete;
  TEnvironment& operator=(const TEnvironment&) = delete;
  ~TEnvironment() {
    if (Old_)
      ::setenv(Name_, Old_->c_str(), 1);
    else
      ::unsetenv(Name_);
  }

 private:
  const char* Name_;
  std::optional<std::string> Old_;
};

// The items file's name, or the refusal's words.
std::string Prepare(const std::string& DataHome, const std::string& Home) {
  const TEnvironment Data("XDG_DATA_HOME", DataHome), HomeFolder("HOME", Home);
  std::string Problem;
  const std::string FileName = PreparePerUserBase(Problem);
  return Problem.empty() ? FileName : "refused: " + Problem;
}

TEST(PerUserBase, FirstStartMakesPrivateFoldersButNoItemsFile) {
  TTempFolder Temp;
  const std::string Data = Temp / "share";
  EXPECT_EQ(Prepare(Data, Temp / "home"), Data + "/vdmitems/data/vdmitems.dat");
  EXPECT_EQ(ModeOf(Data + "/vdmitems"), 0700);
  EXPECT_EQ(ModeOf(Data + "/vdmitems/data"), 0700);
  EXPECT_FALSE(std::filesystem::exists(Data + "/vdmitems/data/vdmitems.dat"));
  EXPECT_FALSE(std::filesystem::exists(Temp / "home"));
}

TEST(PerUserBase, WithoutAnAbsoluteDataHomeTheBaseLiesInHome) {
  TTempFolder Temp;
  const std::string Home = Temp / "home";
  for (const std::string DataHome : {"", "relative/share"}) {
    SCOPED_TRACE("XDG_DATA_HOME=" + DataHome);
    EXPECT_EQ(Prepare(DataHome, Home), Home + "/.local/share/vdmitems/data/vdmitems.dat");
  }
  EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST(PerUserBase, FoldersOthersMayWriteToAreMadePrivateAndTheBaseKept) {
  TTempFolder Temp;
  const std::string Folder = Temp / "share/vdmitems";
  std::filesystem::create_directories(Folder + "/data");
  const test_support::TBytes Items(44, 7);
  WriteBytes(Folder + "/data/vdmitems.dat", Items, 0640);
  for (const char* Mode : {"0777", "0720", "0702"}) {
    SCOPED_TRACE(Mode);
    const mode_t Open = mode_t(std::stoi(Mode, nullptr, 8));
    ::chmod(Folder.c_str(), Open);
    ::chmod((Folder + "/data").c_str(), Open);
    EXPECT_EQ(Prepare(Temp / "share", Temp / "home"), Folder + "/data/vdmitems.dat");
    EXPECT_EQ(ModeOf(Folder), 0700);
    EXPECT_EQ(ModeOf(Folder + "/data"), 0700);
  }
  // A folder of the user's own that only the user may write keeps its mode.
  ::chmod(Folder.c_str(), 0755);
  Prepare(Temp / "share", Temp / "home");
  EXPECT_EQ(ModeOf(Folder), 0755);
  EXPECT_EQ(ReadBytes(Folder + "/data/vdmitems.dat"), Items);
  EXPECT_EQ(ModeOf(Folder + "/data/vdmitems.dat"), 0640);
}

TEST(PerUserBase, NoPlaceForTheBaseIsRefusedInOneLine) {
  TTempFolder Temp;
  WriteBytes(Temp / "a-file", {});
  std::filesystem::create_directories(Temp / "blocked");
  WriteBytes(Temp / "blocked/vdmitems", {});
  const struct {
    std::string DataHome, Home, Expected;
  } Cases[] = {
      {"", "", "refused: HOME is not set, so there is no per-user folder for the base"},
      {"relative", "", "refused: HOME is not set, so there is no per-user folder for the base"},
      {Temp / "a-file", "/home",
       "refused: " + (Temp / "a-file") + " is not a folder, so the base cannot be kept there"},
      {Temp / "blocked", "/home",
       "refused: cannot make the base in " + (Temp / "blocked/vdmitems")},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE("XDG_DATA_HOME=" + Case.DataHome + " HOME=" + Case.Home);
    EXPECT_EQ(Prepare(Case.DataHome, Case.Home), Case.Expected);
  }
}

// Another user's folder is refused before anything in it is touched. As root such a folder is
// made by giving it away; an ordinary user reaches one of root's through a link.
TEST(PerUserBase, AnotherUsersFolderIsRefusedAndLeftAsItIs) {
  TTempFolder Temp;
  const std::string Folder = Temp / "share/vdmitems";
  std::filesystem::create_directories(Temp / "share");
  std::string Owned;
  if (::geteuid() == 0) {
    std::filesystem::create_directories(Folder);
    ::chmod(Folder.c_str(), 0777);
    ASSERT_EQ(::chown(Folder.c_str(), 65534, 65534), 0);
    Owned = Folder;
  } else {
    Owned = "/usr/share";
    std::filesystem::create_directory_symlink(Owned, Folder);
  }
  const int Mode = ModeOf(Owned);
  EXPECT_EQ(Prepare(Temp / "share", "/home"),
            "refused: " + Folder + " belongs to another user; refusing to use it");
  EXPECT_EQ(ModeOf(Owned), Mode);
  EXPECT_FALSE(std::filesystem::exists(Owned + "/data"));
}

}  // namespace
