#include "item_base/items_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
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
#include "item_base/save_backup.h"
#include "item_base/taken_file.h"
#include "item_base/temp_file.h"

namespace {

// Opening a file of the wrong kind, to find out what it is, must do nothing: no wait for the
// other end of a FIFO, no terminal taken as the controlling one.
constexpr int ProbeFlags = O_NONBLOCK | O_NOCTTY;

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

TFileIdentity IdentityOfInfo(const struct stat& Info) {
  return {.Exists = true,
          .Device = static_cast<std::uint64_t>(Info.st_dev),
          .Inode = static_cast<std::uint64_t>(Info.st_ino),
          .Size = static_cast<std::uint64_t>(Info.st_size),
          .ModifiedNs =
              static_cast<std::int64_t>(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec};
}

// Made empty, but the look at the emptied file failed: raised with that look's errno.
[[noreturn]] void ThrowEmptiedUnseen(int Errno) {
  throw EEmptiedUnseen(ErrnoToInOutCode(Errno, true));
}

// Whether the name is a symbolic link itself (its target may be missing); empty, with errno
// set, when the system cannot tell. A missing name is no link.
std::optional<bool> IsLink(const std::string& FileName) {
  struct stat Info {};
  if (LookAtName(AT_FDCWD, FileName, Info, false)) return S_ISLNK(Info.st_mode);
  if (errno == ENOENT) return false;
  return std::nullopt;
}

// Removes the temporary files beside the items file. Only a save that holds the file now named
// alone may do this: every other save of it then either has not begun or will refuse, so each
// such file is left over from a save that was killed. Best effort: one that cannot be removed
// is no reason to fail the save.
void RemoveLeftovers(const TFileHandle& Folder, const std::string& Name) {
  const int Copy = ::fcntl(Folder.Fd(), F_DUPFD_CLOEXEC, 0);
  if (Copy < 0) return;
  DIR* const Listing = ::fdopendir(Copy);
  if (Listing == nullptr) {
    ::close(Copy);
    return;
  }
  ::rewinddir(Listing);
  while (const dirent* Entry = ::readdir(Listing))
    if (IsTempNameFor(Entry->d_name, Name)) ::unlinkat(Folder.Fd(), Entry->d_name, 0);
  ::closedir(Listing);
}

// Writes all of Bytes to File, gives it the old file's owner and bits when there is one, syncs
// it and takes its identity. Returns the code of the first failure, 0 when there is none.
int Fill(const TFileHandle& File, std::string_view Bytes, const struct stat* Old,
         TFileIdentity& New) {
  if (Old != nullptr)
    if (const int Code = KeepOwnerAndMode(File, *Old); Code != 0) return Code;
  const std::size_t Wanted = Bytes.size();
  const int Code = CodeOf(WriteFully(File, Bytes.data(), Wanted), Wanted, InOutCode::DiskFull);
  if (Code != 0) return Code;
  if (!Sync(File)) return ErrnoToInOutCode(errno, true);
  struct stat Info {};
  if (!LookAt(File, Info)) return ErrnoToInOutCode(errno, true);
  New = IdentityOfInfo(Info);
  return 0;
}

// Gives the unnamed File a fresh temporary name beside Name. False when the system offers no
// way to name it (no /proc).
bool NameUnnamed(const TFileHandle& File, const TFileHandle& Folder, const std::string& Name,
                 TTempName& Temp) {
  for (int Attempt = 0; Attempt < NameAttempts; ++Attempt) {
    const std::string Candidate = TempNameFor(Name);
    if (LinkUnnamed(File, Folder, Candidate)) {
      Temp.Name = Candidate;
      return true;
    }
    const int Errno = errno;
    if (Errno == ENOENT) return false;
    if (Errno != EEXIST) throw EInOutError(ErrnoToInOutCode(Errno, true));
  }
  throw EInOutError(ErrnoToInOutCode(EEXIST, true));
}

// A new file under a fresh temporary name beside Name, made exclusively and without following
// links, so that nothing planted there (a link, another file) is ever opened.
TFileHandle CreateNamed(const TFileHandle& Folder, const std::string& Name, TTempName& Temp) {
  for (int Attempt = 0; Attempt < NameAttempts; ++Attempt) {
    const std::string Candidate = TempNameFor(Name);
    TFileHandle File = OpenIn(Folder, Candidate, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (File.IsOpen()) {
      Temp.Name = Candidate;
      return File;
    }
    const int Errno = errno;
    if (Errno != EEXIST) throw EInOutError(ErrnoToInOutCode(Errno, true));
  }
  throw EInOutError(ErrnoToInOutCode(EEXIST, true));
}

// Writes Bytes to a new file in Folder, beside Name, synced and closed, names it with
// Temp and returns its identity. The file is written unnamed and named only once complete, so
// that a save killed on the way leaves nothing behind; where the file system has no unnamed
// files, or the system no way to name one, it is named from the start.
TFileIdentity WriteNewFile(const TFileHandle& Folder, const std::string& Name,
                           std::string_view Bytes, const struct stat* Old, TTempName& Temp) {
  TFileIdentity New;
  TFileHandle File = OpenIn(Folder, ".", O_TMPFILE | O_WRONLY, 0666);
  if (File.IsOpen()) {
    const int Code = Fill(File, Bytes, Old, New);
    if (Code != 0 || NameUnnamed(File, Folder, Name, Temp)) {
      Finish(File, Code);
      return New;
    }
  } else if (const int Errno = errno; !NoUnnamedFiles(Errno)) {
    throw EInOutError(ErrnoToInOutCode(Errno, true));
  }
  File = CreateNamed(Folder, Name, Temp);
  Finish(File, Fill(File, Bytes, Old, New));
  return New;
}

// Whether the name in the folder is still the file that was taken, itself and not a link to
// it; empty, with errno set, when the system cannot tell. A name that is gone leads nowhere.
std::optional<bool> StillNamed(const TTakenFile& Taken) {
  struct stat Now {};
  if (!LookAtName(Taken.Folder.Fd(), Taken.Name, Now, false))
    return errno == ENOENT ? std::optional(false) : std::nullopt;
  return Now.st_dev == Taken.Info.st_dev && Now.st_ino == Taken.Info.st_ino;
}

// StillNamed, where a look that fails is the I/O error it is, and no other program's doing.
bool CheckStillNamed(const TTakenFile& Taken) {
  const std::optional<bool> Named = StillNamed(Taken);
  if (!Named) throw EInOutError(ErrnoToInOutCode(errno, true));
  return *Named;
}

// Puts the new file in the taken file's place: over it only while the name still leads to it,
// and where there was none only while there still is none. Anything else is another program's
// doing (or a link swapped under the save), and is left alone.
void Replace(const TTakenFile& Taken, const std::string& Temp) {
  const int Folder = Taken.Folder.Fd();
  const char* const Name = Taken.Name.c_str();
  int Result;
  if (Taken.File.IsOpen()) {
    if (!CheckStillNamed(Taken)) throw EInOutError(InOutCode::FileReplaced);
    Result = RetryInterrupted([&] { return ::renameat(Folder, Temp.c_str(), Folder, Name); });
  } else {
    Result = RetryInterrupted(
        [&] { return ::renameat2(Folder, Temp.c_str(), Folder, Name, RENAME_NOREPLACE); });
    if (Result != 0 && errno == EINVAL) {  // a file system that cannot refuse to replace
      // Only a name that is surely missing is taken; a look that fails leaves its errno.
      struct stat Info {};
      if (LookAtName(Folder, Taken.Name, Info, false))
        errno = EEXIST;
      else if (errno == ENOENT)
        Result = RetryInterrupted([&] { return ::renameat(Folder, Temp.c_str(), Folder, Name); });
    }
  }
  if (Result == 0) return;
  if (errno == EEXIST) throw EInOutError(InOutCode::FileReplaced);
  throw EInOutError(ErrnoToInOutCode(errno, true));
}

// The rename has put the new file in place; what is left is to make the change to the folder
// durable. A file system that does not sync folders says so, and then there is nothing to
// wait for; any other failure leaves the save done but unconfirmed.
void ConfirmSaved(const TFileHandle& Folder, const TFileIdentity& New) {
  if (Sync(Folder)) return;
  const int Errno = errno;
  if (Errno == EINVAL || Errno == EROFS || Errno == EOPNOTSUPP) return;
  throw EUnconfirmedSave(ErrnoToInOutCode(Errno, true), New);
}

// Where there is no file, the folder it is to be made in, opened before anything changes: a
// folder that cannot be opened to be synced fails the save while nothing has changed.
void TakeMissing(TTakenFile& Taken, bool Alone) {
  Taken.Folder = OpenFile(FolderOf(Taken.FileName), O_RDONLY | O_DIRECTORY);
  if (!Taken.Folder.IsOpen()) {
    const int Errno = errno;
    if (Errno == ENOENT) RefuseTaking(Alone, Errno, Taken.FileName, false);
    throw EInOutError(ErrnoToInOutCode(Errno, true));
  }
  Taken.Name = BaseNameOf(Taken.FileName);
}

// The real path of the open file: the one the kernel reached, links resolved. Without /proc
// the name is resolved once more; the check that the name still leads to the opened file
// makes up for the difference.
std::string RealPathOf(const TTakenFile& Taken) {
  std::string Real = PathOfOpenFile(Taken.File);
  if (!Real.empty()) return Real;
  const std::unique_ptr<char, decltype(&::free)> Resolved(
      ::realpath(Taken.FileName.c_str(), nullptr), &::free);
  if (Resolved == nullptr) throw EInOutError(ErrnoToInOutCode(errno, true));
  return Resolved.get();
}

// Attempts at taking a file that another program keeps replacing under our hands.
constexpr int TakeAttempts = 3;

// Empties a file opened for it: locked alone first, checked to be a regular file, then
// truncated. Returns its identity once empty. Made: the open made the file (through a link to
// a missing one), which is then empty already, so a failed look at it is no longer a failure
// that changed nothing.
TFileIdentity Empty(const TFileHandle& File, const std::string& FileName, bool Made) {
  struct stat Info {};
  if (!TryLock(File, true)) ThrowCreate(errno, FileName);
  if (!LookAt(File, Info)) {
    const int Errno = errno;
    if (Made) ThrowEmptiedUnseen(Errno);
    ThrowCreate(Errno, FileName);
  }
  if (!S_ISREG(Info.st_mode)) ThrowCreate(EACCES, FileName);
  if (RetryInterrupted([&] { return ::ftruncate(File.Fd(), 0); }) != 0)
    ThrowCreate(errno, FileName);
  if (!LookAt(File, Info)) ThrowEmptiedUnseen(errno);
  return IdentityOfInfo(Info);
}

// Creates Path as an empty file that is already locked alone when it appears: made unnamed,
// locked, then named, so that a refused lock leaves nothing behind. Without unnamed files it is
// created, locked, and removed again if the lock is refused. Empty when another program made
// the file meanwhile.
std::optional<TFileIdentity> CreateEmpty(const std::string& Path) {
  const TFileHandle Folder = OpenFile(FolderOf(Path), O_PATH | O_DIRECTORY);
  if (!Folder.IsOpen()) ThrowCreate(errno, Path);
  const std::string Name = BaseNameOf(Path);
  // The file is there from here on: a failed look no longer means that nothing changed.
  const auto Made = [&](const TFileHandle& File) -> TFileIdentity {
    struct stat Info {};
    if (!LookAt(File, Info)) ThrowEmptiedUnseen(errno);
    return IdentityOfInfo(Info);
  };
  TFileHandle File = OpenIn(Folder, ".", O_TMPFILE | O_RDWR, 0666);
  if (File.IsOpen()) {
    if (!TryLock(File, true)) ThrowCreate(errno, Path);
    if (LinkUnnamed(File, Folder, Name)) return Made(File);
    const int Errno = errno;
    if (Errno == EEXIST) return std::nullopt;
    if (Errno != ENOENT) ThrowCreate(Errno, Path);
  } else if (const int Errno = errno; !NoUnnamedFiles(Errno)) {
    ThrowCreate(Errno, Path);
  }
  File = OpenIn(Folder, Name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (!File.IsOpen()) {
    const int Errno = errno;
    if (Errno == EEXIST) return std::nullopt;
    ThrowCreate(Errno, Path);
  }
  if (!TryLock(File, true)) {
    const int Errno = errno;
    ::unlinkat(Folder.Fd(), Name.c_str(), 0);
    ThrowCreate(Errno, Path);
  }
  return Made(File);
}

// Reads the whole records of an open regular file from its start into the table. Returns the
// code of a failure, 0 when there is none; the whole records read reach the table either way.
int ReadRecords(TItemTable& Table, const TFileHandle& File, const struct stat& Info) {
  const std::size_t Records = std::min<std::size_t>(Info.st_size / RecordSize, Table.size());
  // Left uninitialised: only the whole records read are copied out of it.
  const std::unique_ptr<TItem[]> Scratch(new TItem[Records]);
  const std::size_t Wanted = Records * RecordSize;
  const TTransfer Done = ReadFully(File, Scratch.get(), Wanted);
  std::copy_n(Scratch.get(), Done.Bytes / RecordSize, Table.begin());
  return CodeOf(Done, Wanted, InOutCode::ReadBeyondEnd);
}

// Both loads: open (the kernel following links), share-lock, check the kind, one read of all
// whole records. Returns the identity of the file read, and gives it to Seen once it is known.
TFileIdentity Load(TItemTable& Table, const std::string& FileName, int Access,
                   TFileIdentity* Seen) {
  if (Seen != nullptr) *Seen = {};
  TFileHandle File = OpenFile(FileName, Access | ProbeFlags);
  if (!File.IsOpen()) ThrowInOut(errno, FileName);
  struct stat Info {};
  if (!TryLock(File, false) || !LookAt(File, Info)) Finish(File, ErrnoToInOutCode(errno, true));
  if (!S_ISREG(Info.st_mode)) Finish(File, InOutCode::AccessDenied);
  if (Seen != nullptr) *Seen = IdentityOfInfo(Info);
  Finish(File, ReadRecords(Table, File, Info));
  return IdentityOfInfo(Info);
}

}  // namespace

TTakenFile::~TTakenFile() {
  // Only while it is still the empty file made here, under the same name.
  struct stat Now {};
  if (Created && Folder.IsOpen() && StillNamed(*this).value_or(false) && LookAt(File, Now) &&
      Now.st_size == 0)
    ::unlinkat(Folder.Fd(), Name.c_str(), 0);
}

void TakeFile(TTakenFile& Taken, const std::string& FileName, bool Alone, int Access) {
  Taken.FileName = FileName;
  for (int Attempt = 1;; ++Attempt) {
    Taken.Created = false;
    Taken.Folder = TFileHandle();
    // The kernel follows the links, so that its rules for them (fs.protected_symlinks) apply.
    Taken.File = OpenFile(FileName, Access | ProbeFlags);
    if (!Taken.File.IsOpen()) {
      const int Errno = errno;
      // A folder or a socket under the file's name: no regular file, refused as any other kind.
      if (Errno == EISDIR || Errno == ENXIO) throw EInOutError(InOutCode::AccessDenied);
      if (Errno != ENOENT) RefuseTaking(Alone, Errno, FileName, true);
      const std::optional<bool> Link = IsLink(FileName);
      if (!Link) RefuseTaking(Alone, errno, FileName, true);
      if (!*Link) return TakeMissing(Taken, Alone);
      // A link to a missing file: the kernel makes the file it leads to, as it opens one.
      Taken.File = OpenFile(FileName, Access | O_CREAT | ProbeFlags, 0666);
      if (!Taken.File.IsOpen()) {
        const int Failure = errno;
        if (Failure == EISDIR || Failure == ENXIO) throw EInOutError(InOutCode::AccessDenied);
        RefuseTaking(Alone, Failure, FileName, Failure != ENOENT);
      }
      Taken.Created = true;
    }
    if (!TryLock(Taken.File, true)) RefuseTaking(Alone, errno, FileName, true);
    if (!LookAt(Taken.File, Taken.Info)) throw EInOutError(ErrnoToInOutCode(errno, true));
    if (!S_ISREG(Taken.Info.st_mode)) throw EInOutError(InOutCode::AccessDenied);

    const std::string Real = RealPathOf(Taken);
    Taken.Folder = OpenFile(FolderOf(Real), O_RDONLY | O_DIRECTORY);
    if (!Taken.Folder.IsOpen()) throw EInOutError(ErrnoToInOutCode(errno, true));
    Taken.Name = BaseNameOf(Real);
    // Replaced between the open and the lock: the lock is on a file no longer named, so try
    // again with the one that is.
    if (CheckStillNamed(Taken)) return;
    if (Attempt == TakeAttempts) throw EInOutError(InOutCode::FileReplaced);
  }
}

TFileIdentity IdentityOf(const TTakenFile& Taken) {
  if (!Taken.File.IsOpen() || Taken.Created) return {};
  return IdentityOfInfo(Taken.Info);
}

TFileIdentity SaveTaken(TTakenFile& Taken, const TItemTable& Table,
                        const std::optional<TFileIdentity>& Expected,
                        const TBackupControl& Backup) {
  return SaveTaken(Taken,
                   std::string_view(reinterpret_cast<const char*>(Table.data()), sizeof Table),
                   Expected, Backup);
}

TFileIdentity SaveTaken(TTakenFile& Taken, std::string_view Bytes,
                        const std::optional<TFileIdentity>& Expected,
                        const TBackupControl& Backup) {
  // A missing file is no change: there is nothing to write over.
  if (const TFileIdentity Found = IdentityOf(Taken); Expected && Found.Exists && Found != *Expected)
    throw EFileChanged(Found);
  const bool Present = Taken.File.IsOpen();
  if (Present) RemoveLeftovers(Taken.Folder, Taken.Name);
  TTempName Temp(Taken.Folder);
  const TFileIdentity New =
      WriteNewFile(Taken.Folder, Taken.Name, Bytes, Present ? &Taken.Info : nullptr, Temp);
  TSaveBackup Kept(Taken, Backup);
  Replace(Taken, Temp.Name);
  Temp.Keep();
  Kept.Kept();
  Taken.Created = false;
  ConfirmSaved(Taken.Folder, New);
  return New;
}

std::uint64_t LoadTaken(TTakenFile& Taken, TItemTable& Table) {
  if (!Taken.File.IsOpen()) return 0;
  if (::lseek(Taken.File.Fd(), 0, SEEK_SET) != 0 || !LookAt(Taken.File, Taken.Info))
    throw EInOutError(ErrnoToInOutCode(errno, true));
  if (const int Code = ReadRecords(Table, Taken.File, Taken.Info); Code != 0)
    throw EInOutError(Code);
  return static_cast<std::uint64_t>(Taken.Info.st_size);
}

std::string FullPathOf(std::string_view FileName) {
  return std::filesystem::absolute(std::string(FileName)).string();
}

std::optional<TFileIdentity> CurrentIdentity(const std::string& FileName) {
  struct stat Info {};
  if (LookAtName(AT_FDCWD, FileName, Info, true)) return IdentityOfInfo(Info);
  if (errno == ENOENT) return TFileIdentity{};
  return std::nullopt;
}

void ReadFromFile(TItemTable& Table, const std::string& FileName, TFileIdentity* Seen) {
  // Opened for writing too: a file that may not be written is not loaded.
  Load(Table, FileName, O_RDWR, Seen);
}

std::uint64_t ReadFromFileReadOnly(TItemTable& Table, const std::string& FileName) {
  return Load(Table, FileName, O_RDONLY, nullptr).Size;
}

TFileIdentity WriteToFile(const TItemTable& Table, const std::string& FileName) {
  TTakenFile Taken;
  TakeFile(Taken, FileName, false);
  return SaveTaken(Taken, Table, std::nullopt);
}

TFileIdentity WriteToFileAlone(const TItemTable& Table, const std::string& FileName,
                               const std::optional<TFileIdentity>& Expected,
                               const TBackupControl& Backup) {
  TTakenFile Taken;
  TakeFile(Taken, FileName, true);
  return SaveTaken(Taken, Table, Expected, Backup);
}

TFileIdentity MakeFileEmpty(const std::string& FileName) {
  // Twice at most: a file that another program makes while a missing one is being created is
  // emptied in the second round.
  for (int Round = 0; Round < 2; ++Round) {
    // The kernel follows the links, so that its rules for them apply.
    TFileHandle File = OpenFile(FileName, O_RDWR | ProbeFlags);
    if (File.IsOpen()) return Empty(File, FileName, false);
    if (const int Errno = errno; Errno != ENOENT) ThrowCreate(Errno, FileName);
    const std::optional<bool> Link = IsLink(FileName);
    if (!Link) ThrowCreate(errno, FileName);
    if (*Link) {
      // A link to a missing file: the kernel makes the file it leads to.
      File = OpenFile(FileName, O_RDWR | O_CREAT | ProbeFlags, 0666);
      if (!File.IsOpen()) ThrowCreate(errno, FileName);
      return Empty(File, FileName, true);
    }
    if (const auto Made = CreateEmpty(FileName)) return *Made;
  }
  ThrowCreate(EEXIST, FileName);
}
