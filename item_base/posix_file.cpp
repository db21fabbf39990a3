#include "item_base/posix_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "item_base/file_seam.h"
#include "item_base/in_out_error.h"

namespace {

bool FolderExists(const std::string& FileName) {
  struct stat Info {};
  return ::stat(FolderOf(FileName).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

}  // namespace

int ErrnoToInOutCode(int Errno, const std::string& FileName) {
  switch (Errno) {
    case ENOENT:
      return FolderExists(FileName) ? InOutCode::FileNotFound : InOutCode::PathNotFound;
    case ENOTDIR:
      return InOutCode::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return InOutCode::AccessDenied;
    case EMFILE:
    case ENFILE:
      return InOutCode::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return InOutCode::DiskFull;
    case EWOULDBLOCK:
      return InOutCode::SharingViolation;
    case EIO:
      // Its own number would read as a refused access: tell it as a device error.
      return InOutCode::DeviceError;
    default:
      return Errno;
  }
}

std::string SystemErrorText(int Errno) {
  if (Errno == EWOULDBLOCK)
    return "The process cannot access the file because it is being used by another process";
  return std::strerror(Errno);
}

std::string FolderOf(const std::string& FileName) {
  const auto Slash = FileName.find_last_of('/');
  if (Slash == std::string::npos) return ".";
  if (Slash == 0) return "/";
  return FileName.substr(0, Slash);
}

TFileHandle& TFileHandle::operator=(TFileHandle&& Other) noexcept {
  if (this != &Other) {
    Close();
    Fd_ = Other.Release();
  }
  return *this;
}

TFileHandle::~TFileHandle() { Close(); }

int TFileHandle::Release() {
  const int Fd = Fd_;
  Fd_ = -1;
  return Fd;
}

bool TFileHandle::Close() {
  if (Fd_ < 0) return true;
  // Retrying a close after EINTR could close a descriptor reused by now, so never retry.
  return FileSeam.Close(Release()) == 0;
}

TFileHandle OpenFile(const std::string& FileName, int Flags, unsigned Mode) {
  int Fd;
  do {
    Fd = ::open(FileName.c_str(), Flags | O_CLOEXEC, Mode);
  } while (Fd < 0 && errno == EINTR);
  return TFileHandle(Fd);
}

bool TryLock(const TFileHandle& File, bool Exclusive) {
  int Result;
  do {
    Result = ::flock(File.Fd(), (Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
  } while (Result != 0 && errno == EINTR);
  return Result == 0;
}

TTransfer ReadFully(const TFileHandle& File, void* Buffer, std::size_t Count) {
  TTransfer Done;
  auto* Bytes = static_cast<char*>(Buffer);
  while (Done.Bytes < Count) {
    const ssize_t Got = FileSeam.Read(File.Fd(), Bytes + Done.Bytes, Count - Done.Bytes);
    if (Got < 0 && errno == EINTR) continue;
    if (Got < 0) Done.Errno = errno;
    if (Got <= 0) break;
    Done.Bytes += static_cast<std::size_t>(Got);
  }
  return Done;
}

TTransfer WriteFully(const TFileHandle& File, const void* Buffer, std::size_t Count) {
  TTransfer Done;
  const auto* Bytes = static_cast<const char*>(Buffer);
  while (Done.Bytes < Count) {
    const ssize_t Put = FileSeam.Write(File.Fd(), Bytes + Done.Bytes, Count - Done.Bytes);
    if (Put < 0 && errno == EINTR) continue;
    if (Put < 0) Done.Errno = errno;
    if (Put <= 0) break;
    Done.Bytes += static_cast<std::size_t>(Put);
  }
  return Done;
}
