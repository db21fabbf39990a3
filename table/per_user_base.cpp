#include "table/per_user_base.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdlib>

#include "item_base/posix_file.h"

namespace {
struct TPerUserBaseTexts {
  Q_DECLARE_TR_FUNCTIONS(PerUserBase)
};

// The text in the user's language with the folder named in it, as the system spells names.
std::string Said(const char* Text, const std::string& Folder = {}) {
  QString Words = TPerUserBaseTexts::tr(Text);
  if (!Folder.empty()) Words = Words.arg(QFile::decodeName(Folder.c_str()));
  return QFile::encodeName(Words).toStdString();
}

bool IsFolder(const std::string& Path) {
  struct stat Info {};
  return ::stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

// Refuses an existing folder of someone else's and makes one of the user's own private, so that
// nobody else can swap its data/ for theirs. A folder not there yet is made private below.
std::string MakePrivate(const std::string& Folder) {
  struct stat Info {};
  if (::stat(Folder.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode)) return {};
  if (Info.st_uid != ::geteuid())
    return Said(QT_TRANSLATE_NOOP("PerUserBase", "%1 belongs to another user; refusing to use it"),
                Folder);
  if ((Info.st_mode & 022) != 0 && ::chmod(Folder.c_str(), 0700) != 0)
    return Said(QT_TRANSLATE_NOOP("PerUserBase", "cannot make %1 private"), Folder);
  return {};
}

}  // namespace

std::string PerUserItemsFile() {
  const char* DataHome = std::getenv("XDG_DATA_HOME");
  std::string Folder;
  if (DataHome && DataHome[0] == '/') {
    Folder = DataHome;
  } else {
    const char* Home = std::getenv("HOME");
    if (!Home || !*Home) return {};
    Folder = std::string(Home) + "/.local/share";
  }
  return Folder + "/vdmitems/data/vdmitems.dat";
}

std::string MakePerUserFolders(const std::string& ItemsFile) {
  const std::string Data = FolderOf(ItemsFile), Base = FolderOf(Data), DataHome = FolderOf(Base);
  struct stat Info {};
  if (::stat(DataHome.c_str(), &Info) == 0 && !S_ISDIR(Info.st_mode))
    return Said(
        QT_TRANSLATE_NOOP("PerUserBase", "%1 is not a folder, so the base cannot be kept there"),
        DataHome);
  for (const std::string& Folder : {Base, Data})
    if (std::string Problem = MakePrivate(Folder); !Problem.empty()) return Problem;
  // As the launcher makes them (mkdir -p under umask 077): every missing folder private.
  for (std::size_t End = Data.find('/', 1);; End = Data.find('/', End + 1)) {
    const std::string Folder = Data.substr(0, End);
    if (::mkdir(Folder.c_str(), 0700) != 0 && (errno != EEXIST || !IsFolder(Folder)))
      return Said(QT_TRANSLATE_NOOP("PerUserBase", "cannot make the base in %1"), Base);
    if (End == std::string::npos) break;
  }
  return {};
}

std::string PreparePerUserBase(std::string& Problem) {
  const std::string FileName = PerUserItemsFile();
  Problem =
      FileName.empty()
          ? Said(QT_TRANSLATE_NOOP("PerUserBase",
                                   "HOME is not set, so there is no per-user folder for the base"))
          : MakePerUserFolders(FileName);
  return Problem.empty() ? FileName : std::string();
}
