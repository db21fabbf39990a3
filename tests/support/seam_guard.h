// Puts the system's file calls back, whatever a test swapped into the file seam, and the
// faults that tests of the items file and of the window both inject through it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "item_base/file_seam.h"

namespace test_support {

class TSeamGuard {
 public:
  TSeamGuard() : Saved_(FileSeam) {}
  TSeamGuard(const TSeamGuard&) = delete;
  TSeamGuard& operator=(const TSeamGuard&) = delete;
  ~TSeamGuard() { FileSeam = Saved_; }

 private:
  TFileSeam Saved_;
};

// The errno a folder's sync fails with in FolderSyncFailing.
inline int FolderSyncErrno = EIO;

// For FileSeam.Fsync: a folder's sync fails, as on some network and FUSE file systems; a
// file's sync is the system's.
inline int FolderSyncFailing(int Fd) {
  struct stat Info {};
  if (::fstat(Fd, &Info) == 0 && S_ISDIR(Info.st_mode)) {
    errno = FolderSyncErrno;
    return -1;
  }
  return ::fsync(Fd);
}

}  // namespace test_support
