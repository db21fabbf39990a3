#include "item_base/replaced_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "item_base/posix_file.h"
#include "item_base/taken_file.h"

namespace {

// Whether the name leads to something that is there and is no regular file or folder.
bool IsSpecial(const std::string& FileName) {
  struct stat Info {};
  return ::stat(FileName.c_str(), &Info) == 0 && !S_ISREG(Info.st_mode) && !S_ISDIR(Info.st_mode);
}

void WriteInPlace(const std::string& FileName, std::string_view Bytes) {
  TFileHandle File = OpenFile(FileName, O_WRONLY | O_NOCTTY);
  int Errno = File.IsOpen() ? 0 : errno;
  if (Errno == 0) {
    const TTransfer Done = WriteFully(File, Bytes.data(), Bytes.size());
    if (Done.Bytes != Bytes.size()) Errno = Done.Errno != 0 ? Done.Errno : ENOSPC;
  }
  if (Errno == 0 && !File.Close()) Errno = errno;
  if (Errno != 0) throw EInOutError(ErrnoToInOutCode(Errno, true));
}

}  // namespace

void ReplaceFile(const std::string& FileName, std::string_view Bytes) {
  if (IsSpecial(FileName)) return WriteInPlace(FileName, Bytes);
  TTakenFile Taken;
  // Only written: a file that may be written but not read is replaced as well.
  TakeFile(Taken, FileName, false, O_WRONLY);
  try {
    SaveTaken(Taken, Bytes, std::nullopt);
  } catch (const EUnconfirmedSave& Unconfirmed) {
    throw EUnconfirmedSave(Unconfirmed.ErrorCode, Unconfirmed.Saved, "The file was written");
  }
}
