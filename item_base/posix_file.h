// A file descriptor that is always closed, the system calls of the items file with their
// EINTR retries, and the translation of system errors into the items file's codes and texts.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <string>

// The code for a failed system call, from its errno alone (no I/O of its own): ENOENT is 2
// when the file's folder exists and 3 when it does not, which the caller finds out after
// taking errno; a missing folder on the way, a link loop and a name too long 3; a refused
// access, a folder or another file that is no regular file 5; too many open files 4; a full
// disk or a file-size limit 101; a lock held elsewhere or a file being run 32; a device
// error 1117; any other error InOutCode::UnmappedBase plus its number.
int ErrnoToInOutCode(int Errno, bool FolderExists);

// Whether the folder that FileName lies in exists.
bool FolderExists(const std::string& FileName);

// The system's text for a failure, with a lock held elsewhere told as a sharing violation.
std::string SystemErrorText(int Errno);

// The folder part of a path: "." for a bare file name.
std::string FolderOf(const std::string& FileName);

// The last part of a path: the file's name within its folder.
std::string BaseNameOf(const std::string& FileName);

// Runs a system call again for as long as a signal interrupts it. Not for close: a close
// interrupted on Linux has released the descriptor, which may belong to another file by now.
template <typename Call>
auto RetryInterrupted(Call&& Run) {
  decltype(Run()) Result;
  do {
    Result = Run();
  } while (Result == -1 && errno == EINTR);
  return Result;
}

class TFileHandle {
 public:
  TFileHandle() = default;
  explicit TFileHandle(int Fd) : Fd_(Fd) {}
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  TFileHandle(TFileHandle&& Other) noexcept : Fd_(Other.Release()) {}
  TFileHandle& operator=(TFileHandle&& Other) noexcept;
  ~TFileHandle();  // closes without checking: the path of an operation already failing

  int Fd() const { return Fd_; }
  bool IsOpen() const { return Fd_ >= 0; }
  int Release();
  // Closes and reports whether the close succeeded; a handle is closed once only.
  bool Close();

 private:
  int Fd_ = -1;
};

// Opens a file (close-on-exec); a failure returns a closed handle and leaves errno set.
TFileHandle OpenFile(const std::string& FileName, int Flags, unsigned Mode = 0);

// Opens Name within an open folder, as OpenFile does.
TFileHandle OpenIn(const TFileHandle& Folder, const std::string& Name, int Flags,
                   unsigned Mode = 0);

// The path the kernel reached an open file by, with no link in it (read from /proc/self/fd);
// empty, with errno set, when there is no /proc or the file has no name any more.
std::string PathOfOpenFile(const TFileHandle& File);

// Looks at an open file (fstat); false, with errno set, on failure.
bool LookAt(const TFileHandle& File, struct stat& Info);

// Looks at Name in the open folder Folder, or in the current folder for AT_FDCWD, following a
// last link only when asked (stat or lstat); false, with errno set, on failure.
bool LookAtName(int Folder, const std::string& Name, struct stat& Info, bool FollowLink);

// Takes an advisory lock without waiting; false, with errno set, when it cannot.
bool TryLock(const TFileHandle& File, bool Exclusive);

// Flushes the file, or a folder's entries, to the disk; false, with errno set, on failure.
bool Sync(const TFileHandle& File);

// Gives a file opened with O_TMPFILE the name Name in Folder, failing with EEXIST when the
// name is taken. ENOENT when there is no /proc to reach the file through.
bool LinkUnnamed(const TFileHandle& File, const TFileHandle& Folder, const std::string& Name);

// What a transfer did: the bytes moved, and the errno of the call that stopped it early
// (0 when it stopped at the end of the file or at a write that stored nothing).
struct TTransfer {
  std::size_t Bytes = 0;
  int Errno = 0;
};

// Reads until Count bytes are in or the file ends.
TTransfer ReadFully(const TFileHandle& File, void* Buffer, std::size_t Count);

// Writes until all Count bytes are out or a write fails or stores nothing.
TTransfer WriteFully(const TFileHandle& File, const void* Buffer, std::size_t Count);
