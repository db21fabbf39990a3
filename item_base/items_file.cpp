#include "item_base/items_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "item_base/create_error.h"
#include "item_base/in_out_error.h"
#include "item_base/posix_file.h"

namespace {

[[noreturn]] void ThrowInOut(int Errno, const std::string& Path) {
  throw EInOutError(ErrnoToInOutCode(Errno, Path));
}

// Ends an operation on an open file: closes it, checked, and raises Code (0: none). A failed
// close is reported over any earlier failure.
void Finish(TFileHandle& File, int Code) {
  if (!File.Close()) Code = InOutCode::CloseFailed;
  if (Code != 0) throw EInOutError(Code);
}

int CodeOf(const TTransfer& Done, std::size_t Wanted, int ShortCode, const std::string& Path) {
  if (Done.Errno != 0) return ErrnoToInOutCode(Done.Errno, Path);
  return Done.Bytes < Wanted ? ShortCode : 0;
}

// The failure of creating Path, told with the system's text for Errno.
[[noreturn]] void ThrowCreate(int Errno, const std::string& Path) {
  throw EFCreateError(FullPathOf(Path), SystemErrorText(Errno));
}

bool FolderIsMissing(const std::string& Path) {
  return ErrnoToInOutCode(ENOENT, Path) == InOutCode::PathNotFound;
}

// A new file beside Path, made exclusively under a fresh random name, so that nothing planted
// there (a link, another file) is ever opened. It is removed again unless Keep() is called.
class TTempFile {
 public:
  explicit TTempFile(const std::string& Path) {
    std::random_device Random;
    const std::string Prefix =
        FolderOf(Path) + "/." + std::filesystem::path(Path).filename().string();
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
      char Suffix[32];
      std::snprintf(Suffix, sizeof Suffix, ".%08x%08x.tmp", Random(), Random());
      Name_ = Prefix + Suffix;
      File = OpenFile(Name_, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
      if (File.IsOpen()) return;
      if (errno != EEXIST) break;
    }
    const int Errno = errno;
    Name_.clear();
    ThrowInOut(Errno, Path);
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() {
    File.Close();
    if (!Name_.empty()) ::unlink(Name_.c_str());
  }

  const std::string& Name() const { return Name_; }
  void Keep() { Name_.clear(); }

  TFileHandle File;

 private:
  std::string Name_;
};

void SyncFolder(const std::string& Path) {
  TFileHandle Folder = OpenFile(FolderOf(Path), O_RDONLY | O_DIRECTORY);
  if (!Folder.IsOpen() || ::fsync(Folder.Fd()) != 0) ThrowInOut(errno, Path);
}

// Opens the file as making it empty does: for writing, locked against every other user.
// Without Create a missing file in an existing folder gives a closed handle.
TFileHandle OpenUnshared(const std::string& Path, bool Create) {
  TFileHandle File = OpenFile(Path, O_RDWR | (Create ? O_CREAT : 0), 0666);
  if (!File.IsOpen() && !Create && errno == ENOENT && !FolderIsMissing(Path)) return File;
  if (!File.IsOpen() || !TryLock(File, true)) ThrowCreate(errno, Path);
  return File;
}

}  // namespace

std::string NativeFileName(std::string_view FileName) {
  std::string Native(FileName);
  std::replace(Native.begin(), Native.end(), '\\', '/');
  return Native;
}

std::string FullPathOf(std::string_view FileName) {
  return std::filesystem::absolute(NativeFileName(FileName)).string();
}

namespace {

// Both loads: open, share-lock, one read of all whole records. Returns the file's size.
std::uint64_t Load(TItemTable& Table, const std::string& FileName, int OpenFlags) {
  const std::string Path = NativeFileName(FileName);
  TFileHandle File = OpenFile(Path, OpenFlags);
  if (!File.IsOpen()) ThrowInOut(errno, Path);
  struct stat Info {};
  if (!TryLock(File, false) || ::fstat(File.Fd(), &Info) != 0)
    Finish(File, ErrnoToInOutCode(errno, Path));

  const std::size_t Records = std::min<std::size_t>(Info.st_size / RecordSize, Table.size());
  std::vector<TItem> Scratch(Records);
  const std::size_t Wanted = Records * RecordSize;
  const TTransfer Done = ReadFully(File, Scratch.data(), Wanted);
  // Only whole records reach the table.
  std::copy_n(Scratch.begin(), Done.Bytes / RecordSize, Table.begin());
  Finish(File, CodeOf(Done, Wanted, InOutCode::ReadBeyondEnd, Path));
  return static_cast<std::uint64_t>(Info.st_size);
}

}  // namespace

void ReadFromFile(TItemTable& Table, const std::string& FileName) {
  // Opened for writing too: a file that may not be written is not loaded.
  Load(Table, FileName, O_RDWR);
}

std::uint64_t ReadFromFileReadOnly(TItemTable& Table, const std::string& FileName) {
  return Load(Table, FileName, O_RDONLY);
}

void WriteToFile(const TItemTable& Table, const std::string& FileName) {
  const std::string Path = NativeFileName(FileName);
  // The present file is opened for writing, as a save would, so that a file that may not be
  // written is refused rather than renamed over; its lock keeps the sharing rules.
  TFileHandle Present = OpenFile(Path, O_RDWR);
  mode_t Mode = 0;
  if (Present.IsOpen()) {
    struct stat Info {};
    if (!TryLock(Present, false) || ::fstat(Present.Fd(), &Info) != 0) ThrowInOut(errno, Path);
    Mode = Info.st_mode & 07777;
  } else if (errno != ENOENT || FolderIsMissing(Path)) {
    ThrowInOut(errno, Path);
  }

  TTempFile Temp(Path);
  if (Present.IsOpen() && ::fchmod(Temp.File.Fd(), Mode) != 0) ThrowInOut(errno, Path);
  const std::size_t Wanted = sizeof Table;
  int Code = CodeOf(WriteFully(Temp.File, Table.data(), Wanted), Wanted, InOutCode::DiskFull, Path);
  if (Code == 0 && ::fsync(Temp.File.Fd()) != 0) Code = ErrnoToInOutCode(errno, Path);
  Finish(Temp.File, Code);
  if (::rename(Temp.Name().c_str(), Path.c_str()) != 0) ThrowInOut(errno, Path);
  Temp.Keep();
  SyncFolder(Path);
}

void MakeFileEmpty(const std::string& FileName) {
  const std::string Path = NativeFileName(FileName);
  TFileHandle File = OpenUnshared(Path, true);
  if (::ftruncate(File.Fd(), 0) != 0) ThrowCreate(errno, Path);
}

void CheckCanCreateFile(const std::string& FileName) {
  OpenUnshared(NativeFileName(FileName), false);
}
