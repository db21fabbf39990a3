#include "table/per_user_base.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "item_base/posix_file.h"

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
  const std::string Data = FolderOf(ItemsFile), Base = FolderOf(Data);
  // As the launcher makes them (mkdir -p under umask 077): every missing folder private.
  for (std::size_t End = Data.find('/', 1);; End = Data.find('/', End + 1)) {
    const std::string Folder = Data.substr(0, End);
    if (::mkdir(Folder.c_str(), 0700) != 0 && errno != EEXIST)
      return Folder + ": " + std::strerror(errno);
    if (End == std::string::npos) break;
  }
  for (const std::string& Folder : {Base, Data}) {
    struct stat Info {};
    if (::stat(Folder.c_str(), &Info) != 0) return Folder + ": " + std::strerror(errno);
    if (!S_ISDIR(Info.st_mode)) return Folder + ": " + std::strerror(ENOTDIR);
    // Someone else's, or one others may write to, could have its data/ swapped for theirs.
    if (Info.st_uid != ::geteuid()) return Folder + ": belongs to another user";
    if ((Info.st_mode & 022) != 0 && ::chmod(Folder.c_str(), 0700) != 0)
      return Folder + ": " + std::strerror(errno);
  }
  return {};
}

std::string PreparePerUserBase(std::string& Problem) {
  const std::string FileName = PerUserItemsFile();
  Problem = FileName.empty() ? "HOME is not set, so there is no base of your own"
                             : MakePerUserFolders(FileName);
  return Problem.empty() ? FileName : std::string();
}
