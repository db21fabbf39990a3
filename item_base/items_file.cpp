#include "item_base/items_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "item_base/create_error.h"
#include "item_base/in_out_error.h"
#include "item_base/posix_file.h"

namespace {

// Opening a file of the wrong kind, to find out what it is, must do nothing: no wait for the
// other end of a FIFO, no terminal taken as the controlling one.
constexpr int ProbeFlags = O_NONBLOCK | O_NOCTTY;

// Where a file system has no unnamed files, opening one fails with one of these.
bool NoUnnamedFiles(int Errno) { return Errno == EOPNOTSUPP || Errno == EISDIR || Errno == EINVAL; }

// Raises the code of Errno, a failure on Path. Only a missing file needs to know whether its
// folder exists, and that is looked up once errno is taken.
[[noreturn]] void ThrowInOut(int Errno, const std::string& Path) {
  throw EInOutError(ErrnoToInOutCode(Errno, Errno == ENOENT && FolderExists(Path)));
}

// Ends an operation on an open file: closes it, checked, and raises Code (0: none). A failed
// close is reported over any earlier failure.
void Finish(TFileHandle& File, int Code) {
  if (!File.Close()) Code = InOutCode::CloseFailed;
  if (Code != 0) throw EInOutError(Code);
}

// The code of a transfer that stopped early; its errno is never a missing file.
int CodeOf(const TTransfer& Done, std::size_t Wanted, int ShortCode) {
  if (Done.Errno != 0) return ErrnoToInOutCode(Done.Errno, true);
  return Done.Bytes < Wanted ? ShortCode : 0;
}

// The failure of creating FileName, told with the system's text for Errno.
[[noreturn]] void ThrowCreate(int Errno, const std::string& FileName) {
  throw EFCreateError(FullPathOf(FileName), SystemErrorText(Errno));
}

// A failure to take the file for a save. A save that holds the file alone takes it as making
// it empty does, and tells a refusal as making it empty would.
[[noreturn]] void RefuseTaking(bool Alone, int Errno, const std::string& FileName,
                               bool FolderExists) {
  if (Alone) ThrowCreate(Errno, FileName);
  throw EInOutError(ErrnoToInOutCode(Errno, FolderExists));
}

// A fresh hidden name beside the file. It only has to differ from names already there: the
// file is made under it exclusively, and a name that is taken is passed over.
std::string TempNameFor(const std::string& Path) {
  static unsigned Counter = 0;
  char Suffix[40];
  std::snprintf(Suffix, sizeof Suffix, ".%x-%x.tmp", static_cast<unsigned>(::getpid()), ++Counter);
  return "." + BaseNameOf(Path) + Suffix;
}

constexpr int NameAttempts = 100;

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

// Writes the whole table to File, gives it *Mode's permission bits when Mode is set, and
// syncs it. Returns the code of the first failure, 0 when there is none.
int Fill(const TFileHandle& File, const TItemTable& Table, const mode_t* Mode) {
  if (Mode != nullptr && ::fchmod(File.Fd(), *Mode) != 0) return ErrnoToInOutCode(errno, true);
  const std::size_t Wanted = sizeof Table;
  const int Code = CodeOf(WriteFully(File, Table.data(), Wanted), Wanted, InOutCode::DiskFull);
  if (Code != 0) return Code;
  return Sync(File) ? 0 : ErrnoToInOutCode(errno, true);
}

// Gives the unnamed File a fresh temporary name beside Path. False when the system offers no
// way to name it (no /proc).
bool NameUnnamed(const TFileHandle& File, const TFileHandle& Folder, const std::string& Path,
                 TTempName& Temp) {
  for (int Attempt = 0; Attempt < NameAttempts; ++Attempt) {
    const std::string Name = TempNameFor(Path);
    if (LinkUnnamed(File, Folder, Name)) {
      Temp.Name = Name;
      return true;
    }
    const int Errno = errno;
    if (Errno == ENOENT) return false;
    if (Errno != EEXIST) throw EInOutError(ErrnoToInOutCode(Errno, true));
  }
  throw EInOutError(ErrnoToInOutCode(EEXIST, true));
}

// A new file under a fresh temporary name beside Path, made exclusively and without following
// links, so that nothing planted there (a link, another file) is ever opened.
TFileHandle CreateNamed(const TFileHandle& Folder, const std::string& Path, TTempName& Temp) {
  for (int Attempt = 0; Attempt < NameAttempts; ++Attempt) {
    const std::string Name = TempNameFor(Path);
    TFileHandle File = OpenIn(Folder, Name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (File.IsOpen()) {
      Temp.Name = Name;
      return File;
    }
    const int Errno = errno;
    if (Errno != EEXIST) throw EInOutError(ErrnoToInOutCode(Errno, true));
  }
  throw EInOutError(ErrnoToInOutCode(EEXIST, true));
}

// Writes the table to a new file in Folder, beside Path, synced and closed, and names it with
// Temp. The file is written unnamed and named only once complete, so that a save killed on the
// way leaves nothing behind; where the file system has no unnamed files, or the system no way
// to name one, it is named from the start.
void WriteNewFile(const TFileHandle& Folder, const std::string& Path, const TItemTable& Table,
                  const mode_t* Mode, TTempName& Temp) {
  TFileHandle File = OpenIn(Folder, ".", O_TMPFILE | O_WRONLY, 0666);
  if (File.IsOpen()) {
    const int Code = Fill(File, Table, Mode);
    if (Code != 0 || NameUnnamed(File, Folder, Path, Temp)) return Finish(File, Code);
  } else if (const int Errno = errno; !NoUnnamedFiles(Errno)) {
    throw EInOutError(ErrnoToInOutCode(Errno, true));
  }
  File = CreateNamed(Folder, Path, Temp);
  Finish(File, Fill(File, Table, Mode));
}

// The rename has put the new file in place; what is left is to make the change to the folder
// durable. A file system that does not sync folders says so, and then there is nothing to
// wait for; any other failure leaves the save done but unconfirmed.
void ConfirmSaved(const TFileHandle& Folder) {
  if (Sync(Folder)) return;
  const int Errno = errno;
  if (Errno == EINVAL || Errno == EROFS || Errno == EOPNOTSUPP) return;
  throw EUnconfirmedSave(ErrnoToInOutCode(Errno, true));
}

// Both saves: the file taken (opened through its links, locked, checked to be a regular file)
// and its folder opened before anything changes; the new file written beside it, renamed over
// it, and the folder synced.
void Save(const TItemTable& Table, const std::string& FileName, bool Alone) {
  std::string Path = NativeFileName(FileName);
  TFileHandle Present = OpenThroughLinks(Path, O_RDWR | ProbeFlags);
  mode_t Mode = 0;
  if (Present.IsOpen()) {
    struct stat Info {};
    if (!TryLock(Present, Alone)) RefuseTaking(Alone, errno, FileName, true);
    if (::fstat(Present.Fd(), &Info) != 0) throw EInOutError(ErrnoToInOutCode(errno, true));
    if (!S_ISREG(Info.st_mode)) throw EInOutError(InOutCode::AccessDenied);
    Mode = Info.st_mode & 07777;
  } else if (const int Errno = errno; Errno != ENOENT) {
    // A folder or a socket under the file's name: no regular file, refused as any other kind.
    if (Errno == EISDIR || Errno == ENXIO) throw EInOutError(InOutCode::AccessDenied);
    RefuseTaking(Alone, Errno, FileName, true);
  }

  // Opened before the rename: a folder that cannot be opened to be synced fails the save while
  // the old file is still in place.
  TFileHandle Folder = OpenFile(FolderOf(Path), O_RDONLY | O_DIRECTORY);
  if (!Folder.IsOpen()) {
    const int Errno = errno;
    if (Errno == ENOENT) RefuseTaking(Alone, Errno, FileName, false);
    throw EInOutError(ErrnoToInOutCode(Errno, true));
  }

  TTempName Temp(Folder);
  WriteNewFile(Folder, Path, Table, Present.IsOpen() ? &Mode : nullptr, Temp);
  const std::string Name = BaseNameOf(Path);
  if (RetryInterrupted([&] {
        return ::renameat(Folder.Fd(), Temp.Name.c_str(), Folder.Fd(), Name.c_str());
      }) != 0)
    throw EInOutError(ErrnoToInOutCode(errno, true));
  Temp.Keep();
  ConfirmSaved(Folder);
}

// Empties a file opened for it: locked alone first, checked to be a regular file, then
// truncated.
void Empty(const TFileHandle& File, const std::string& FileName) {
  struct stat Info {};
  if (!TryLock(File, true) || ::fstat(File.Fd(), &Info) != 0) ThrowCreate(errno, FileName);
  if (!S_ISREG(Info.st_mode)) ThrowCreate(EACCES, FileName);
  if (RetryInterrupted([&] { return ::ftruncate(File.Fd(), 0); }) != 0)
    ThrowCreate(errno, FileName);
}

// Creates Path as an empty file that is already locked alone when it appears: made unnamed,
// locked, then named, so that a refused lock leaves nothing behind. Without unnamed files it is
// created, locked, and removed again if the lock is refused. False when another program made
// the file meanwhile.
bool CreateEmpty(const std::string& Path, const std::string& FileName) {
  const TFileHandle Folder = OpenFile(FolderOf(Path), O_PATH | O_DIRECTORY);
  if (!Folder.IsOpen()) ThrowCreate(errno, FileName);
  const std::string Name = BaseNameOf(Path);
  TFileHandle File = OpenIn(Folder, ".", O_TMPFILE | O_RDWR, 0666);
  if (File.IsOpen()) {
    if (!TryLock(File, true)) ThrowCreate(errno, FileName);
    if (LinkUnnamed(File, Folder, Name)) return true;
    const int Errno = errno;
    if (Errno == EEXIST) return false;
    if (Errno != ENOENT) ThrowCreate(Errno, FileName);
  } else if (const int Errno = errno; !NoUnnamedFiles(Errno)) {
    ThrowCreate(Errno, FileName);
  }
  File = OpenIn(Folder, Name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (!File.IsOpen()) {
    const int Errno = errno;
    if (Errno == EEXIST) return false;
    ThrowCreate(Errno, FileName);
  }
  if (!TryLock(File, true)) {
    const int Errno = errno;
    ::unlinkat(Folder.Fd(), Name.c_str(), 0);
    ThrowCreate(Errno, FileName);
  }
  return true;
}

// Both loads: open, share-lock, check the kind, one read of all whole records. Returns the
// file's size.
std::uint64_t Load(TItemTable& Table, const std::string& FileName, int Access) {
  const std::string Path = NativeFileName(FileName);
  TFileHandle File = OpenFile(Path, Access | ProbeFlags);
  if (!File.IsOpen()) ThrowInOut(errno, Path);
  struct stat Info {};
  if (!TryLock(File, false) || ::fstat(File.Fd(), &Info) != 0)
    Finish(File, ErrnoToInOutCode(errno, true));
  if (!S_ISREG(Info.st_mode)) Finish(File, InOutCode::AccessDenied);

  const std::size_t Records = std::min<std::size_t>(Info.st_size / RecordSize, Table.size());
  // Left uninitialised: only the whole records read are copied out of it.
  const std::unique_ptr<TItem[]> Scratch(new TItem[Records]);
  const std::size_t Wanted = Records * RecordSize;
  const TTransfer Done = ReadFully(File, Scratch.get(), Wanted);
  // Only whole records reach the table.
  std::copy_n(Scratch.get(), Done.Bytes / RecordSize, Table.begin());
  Finish(File, CodeOf(Done, Wanted, InOutCode::ReadBeyondEnd));
  return static_cast<std::uint64_t>(Info.st_size);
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

void ReadFromFile(TItemTable& Table, const std::string& FileName) {
  // Opened for writing too: a file that may not be written is not loaded.
  Load(Table, FileName, O_RDWR);
}

std::uint64_t ReadFromFileReadOnly(TItemTable& Table, const std::string& FileName) {
  return Load(Table, FileName, O_RDONLY);
}

void WriteToFile(const TItemTable& Table, const std::string& FileName) {
  Save(Table, FileName, false);
}

void WriteToFileAlone(const TItemTable& Table, const std::string& FileName) {
  Save(Table, FileName, true);
}

void MakeFileEmpty(const std::string& FileName) {
  std::string Path = NativeFileName(FileName);
  // Twice at most: a file that another program makes while a missing one is being created is
  // emptied in the second round.
  for (int Round = 0; Round < 2; ++Round) {
    const TFileHandle File = OpenThroughLinks(Path, O_RDWR | ProbeFlags);
    if (File.IsOpen()) return Empty(File, FileName);
    if (const int Errno = errno; Errno != ENOENT) ThrowCreate(Errno, FileName);
    if (CreateEmpty(Path, FileName)) return;
  }
  ThrowCreate(EEXIST, FileName);
}
