// The new files a save makes beside an items file: their temporary names, the guard that
// removes one that is not kept, and the old file's owner and mode given to them. Shared by the
// save and its backup, so that a file left by either when killed is known by the next save.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "item_base/posix_file.h"

// How many temporary names a save tries before it gives up.
inline constexpr int NameAttempts = 100;

// Where a file system has no unnamed files, opening one fails with one of these.
bool NoUnnamedFiles(int Errno);

// The temporary files of a save beside the items file Name: ".<Name>.<process>-<n>.tmp", both
// numbers in hexadecimal. One pattern, so that a save can tell every one left over by a save
// that was killed.
std::string TempNameFor(const std::string& Name);

// Whether Entry is a name that TempNameFor gives for Name.
bool IsTempNameFor(const std::string& Entry, const std::string& Name);

// A temporary name in the folder, removed again unless Keep() is called.
class TTempName {
 public:
  explicit TTempName(const TFileHandle& Folder) : Folder_(Folder) {}
  TTempName(const TTempName&) = delete;
  TTempName& operator=(const TTempName&) = delete;
  ~TTempName() {
    if (!Name.empty()) ::unlinkat(Folder_.Fd(), Name.c_str(), 0);
  }
  void Keep() { Name.clear(); }

  std::string Name;

 private:
  const TFileHandle& Folder_;
};

// Gives the new file the old one's owner and group where the system lets us, then its
// permission bits (in this order: a change of owner clears the set-user-ID bits). An ordinary
// user may give a file only a group they belong to, and no other owner; what is refused stays
// the saver's (EPERM, or EINVAL for an owner this system cannot name), and the save goes on.
// Returns 0, or the item base's code of the failure.
int KeepOwnerAndMode(const TFileHandle& File, const struct stat& Old);
