/*
 * Wraps the system calls the items file uses, routed through FileSeam. TFileHandle owns each
 * descriptor and closes it exactly once. Opens, locks, syncs and transfers are retried when a
 * signal interrupts them. The file also splits paths into folder and name, and turns errno values
 * into the items file's codes and texts.
 */
#include "item_base/posix_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "item_base/file_seam.h"
#include "item_base/in_out_error.h"

int ErrnoToInOutCode(int Errno, bool FolderExists) {
  switch (Errno) {
    case ENOENT:
      // For example, "/a/items.dat" with /a present gives 2, and with /a missing gives 3.
      return FolderExists ? InOutCode::FileNotFound : InOutCode::PathNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
      return InOutCode::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENXIO:
    case ENODEV:
      return InOutCode::AccessDenied;
    case EMFILE:
    case ENFILE:
      return InOutCode::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return InOutCode::DiskFull;
    case EWOULDBLOCK:
    case ETXTBSY:
      return InOutCode::SharingViolation;
    case EIO:
      return InOutCode::DeviceError;
    default:
      // Each unmapped errno keeps a code of its own, offset by UnmappedBase.
      return InOutCode::UnmappedBase + Errno;
  }
}

bool FolderExists(const std::string& FileName) {
  struct stat Info {};
  // The last link is followed, so a link to a folder counts as a folder.
  return LookAtName(AT_FDCWD, FolderOf(FileName), Info, true) && S_ISDIR(Info.st_mode);
}

std::string SystemErrorText(int Errno) {
  // flock with LOCK_NB reports a lock held elsewhere as EWOULDBLOCK, whose system text would not
  // say that another process holds the file.
  if (Errno == EWOULDBLOCK)
    return "The process cannot access the file because it is being used by another process";
  return std::strerror(Errno);
}

std::string FolderOf(const std::string& FileName) {
  // "items.dat" gives "." and "/items.dat" gives "/". "a/b/items.dat" gives "a/b", with the base
  // name "items.dat".
  const auto Slash = FileName.find_last_of('/');
  if (Slash == std::string::npos) return ".";
  if (Slash == 0) return "/";
  return FileName.substr(0, Slash);
}

std::string BaseNameOf(const std::string& FileName) {
  const auto Slash = FileName.find_last_of('/');
  return Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
}

TFileHandle& TFileHandle::operator=(TFileHandle&& Other) noexcept {
  // Moving a handle onto itself would otherwise close the descriptor it keeps.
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
  // The descriptor is released before the close, so a failed close is never tried again.
  return FileSeam.Close(Release()) == 0;
}

TFileHandle OpenFile(const std::string& FileName, int Flags, unsigned Mode) {
  // O_CLOEXEC goes on every open so descriptors do not pass to programs started meanwhile. A
  // failure returns -1, which gives a closed handle.
  return TFileHandle(RetryInterrupted(
      [&] { return FileSeam.OpenAt(AT_FDCWD, FileName.c_str(), Flags | O_CLOEXEC, Mode); }));
}

TFileHandle OpenIn(const TFileHandle& Folder, const std::string& Name, int Flags, unsigned Mode) {
  return TFileHandle(RetryInterrupted(
      [&] { return FileSeam.OpenAt(Folder.Fd(), Name.c_str(), Flags | O_CLOEXEC, Mode); }));
}

std::string PathOfOpenFile(const TFileHandle& File) {
  const std::string Self = "/proc/self/fd/" + std::to_string(File.Fd());
  char Target[PATH_MAX];
  // readlink does not end the text with a NUL, so only Length bytes are used.
  const ssize_t Length = ::readlink(Self.c_str(), Target, sizeof Target);
  if (Length <= 0) return {};
  // A length that fills the buffer may be cut short. A target not starting with '/' is no path in
  // a folder.
  if (static_cast<std::size_t>(Length) == sizeof Target || Target[0] != '/') {
    errno = ENAMETOOLONG;  // cut short, or a file that is not in a folder at all
    return {};
  }
  return std::string(Target, static_cast<std::size_t>(Length));
}

bool LookAt(const TFileHandle& File, struct stat& Info) {
  // An empty name with AT_EMPTY_PATH makes fstatat look at the descriptor itself.
  return FileSeam.FstatAt(File.Fd(), "", &Info, AT_EMPTY_PATH) == 0;
}

bool LookAtName(int Folder, const std::string& Name, struct stat& Info, bool FollowLink) {
  return FileSeam.FstatAt(Folder, Name.c_str(), &Info, FollowLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
}

bool TryLock(const TFileHandle& File, bool Exclusive) {
  return RetryInterrupted([&] {
           // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
           return FileSeam.Flock(File.Fd(), (Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
         }) == 0;
}

bool Sync(const TFileHandle& File) {
  return RetryInterrupted([&] { return FileSeam.Fsync(File.Fd()); }) == 0;
}

bool LinkUnnamed(const TFileHandle& File, const TFileHandle& Folder, const std::string& Name) {
  const std::string Self = "/proc/self/fd/" + std::to_string(File.Fd());
  return RetryInterrupted([&] {
           // Linking the /proc link with AT_SYMLINK_FOLLOW names the unnamed file without the
           // privilege that AT_EMPTY_PATH needs.
           return FileSeam.LinkAt(AT_FDCWD, Self.c_str(), Folder.Fd(), Name.c_str(),
                                  AT_SYMLINK_FOLLOW);
         }) == 0;
}

TTransfer ReadFully(const TFileHandle& File, void* Buffer, std::size_t Count) {
  TTransfer Done;
  auto* Bytes = static_cast<char*>(Buffer);
  while (Done.Bytes < Count) {
    const ssize_t Got = FileSeam.Read(File.Fd(), Bytes + Done.Bytes, Count - Done.Bytes);
    // An interrupted read is simply run again, and the bytes already in stay counted.
    if (Got < 0 && errno == EINTR) continue;
    if (Got < 0) Done.Errno = errno;
    // A read of 0 is the end of the file and stops with Errno 0. A negative result stops with its
    // errno.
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
    // A write that stores 0 bytes stops with Errno 0, so callers treat a short count as a full
    // disk.
    if (Put <= 0) break;
    Done.Bytes += static_cast<std::size_t>(Put);
  }
  return Done;
}
