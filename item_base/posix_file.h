// A file descriptor that is always closed, and the translation of system errors into the
// items file's error codes and texts.
#pragma once

#include <cstddef>
#include <string>

// The code for a failed system call: ENOENT gives 2 when FileName's folder exists and 3
// when it does not; refused access 5; too many open files 4; a full disk 101; a lock held
// elsewhere 32; a device error 1117; anything else the errno number itself.
int ErrnoToInOutCode(int Errno, const std::string& FileName);

// The system's text for a failure, with a lock held elsewhere told as a sharing violation.
std::string SystemErrorText(int Errno);

// The folder part of a path: "." for a bare file name.
std::string FolderOf(const std::string& FileName);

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

// Opens a file; a failure returns a closed handle and leaves errno set.
TFileHandle OpenFile(const std::string& FileName, int Flags, unsigned Mode = 0);

// Takes an advisory lock without waiting; false, with errno set, when it cannot.
bool TryLock(const TFileHandle& File, bool Exclusive);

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
