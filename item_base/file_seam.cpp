#include "item_base/file_seam.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// openat takes its mode through "...", which a function pointer cannot name.
int SystemOpenAt(int Folder, const char* Name, int Flags, mode_t Mode) {
  return ::openat(Folder, Name, Flags, Mode);
}

}  // namespace

TFileSeam SystemFileCalls() {
  return {::read, ::write, ::close, SystemOpenAt, ::fsync, ::flock, ::linkat, ::fstatat};
}

TFileSeam FileSeam = SystemFileCalls();
