#include "item_base/save_backup.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>

#include "item_base/posix_file.h"
#include "item_base/taken_file.h"
#include "item_base/temp_file.h"

namespace {

constexpr std::size_t CopyChunk = 64 * 1024;

// The path of Entry beside the taken file, for messages: in the folder the file really lies in.
std::string PathBeside(const TTakenFile& Taken, const std::string& Entry) {
  std::string Real = PathOfOpenFile(Taken.File);
  if (Real.empty()) {
    const std::unique_ptr<char, decltype(&::free)> Resolved(
        ::realpath(Taken.FileName.c_str(), nullptr), &::free);
    Real = Resolved != nullptr ? std::string(Resolved.get()) : Taken.FileName;
  }
  const auto Slash = Real.find_last_of('/');
  return Slash == std::string::npos ? Entry : Real.substr(0, Slash + 1) + Entry;
}

// Every byte of the taken file, from its start, into To. Returns the code of the first failure,
// 0 when there is none.
int CopyBytes(const TFileHandle& From, const TFileHandle& To) {
  if (::lseek(From.Fd(), 0, SEEK_SET) != 0) return ErrnoToInOutCode(errno, true);
  const std::unique_ptr<char[]> Buffer(new char[CopyChunk]);
  for (;;) {
    const TTransfer Got = ReadFully(From, Buffer.get(), CopyChunk);
    if (Got.Errno != 0) return ErrnoToInOutCode(Got.Errno, true);
    const TTransfer Put = WriteFully(To, Buffer.get(), Got.Bytes);
    if (Put.Errno != 0) return ErrnoToInOutCode(Put.Errno, true);
    if (Put.Bytes < Got.Bytes) return InOutCode::DiskFull;
    if (Got.Bytes < CopyChunk) return 0;
  }
}

// The copy of the taken file in File: its owner and bits, its bytes, its times (the
// modification time tells which version a backup keeps), synced.
int Fill(const TFileHandle& File, const TTakenFile& Taken) {
  if (const int Code = KeepOwnerAndMode(File, Taken.Info); Code != 0) return Code;
  if (const int Code = CopyBytes(Taken.File, File); Code != 0) return Code;
  const timespec Times[2] = {Taken.Info.st_atim, Taken.Info.st_mtim};
  if (::futimens(File.Fd(), Times) != 0) return ErrnoToInOutCode(errno, true);
  return Sync(File) ? 0 : ErrnoToInOutCode(errno, true);
}

// A file made under a fresh temporary name in the folder, exclusively and without following
// links, filled with Fill(File) and closed. Returns the code of the first failure, 0 when none.
int FillNamed(const TFileHandle& Folder, const std::string& Name, TTempName& Temp,
              const std::function<int(const TFileHandle&)>& Fill) {
  for (int Attempt = 0; Attempt < NameAttempts; ++Attempt) {
    const std::string Candidate = TempNameFor(Name);
    TFileHandle File = OpenIn(Folder, Candidate, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (!File.IsOpen()) {
      if (errno == EEXIST) continue;
      return ErrnoToInOutCode(errno, true);
    }
    Temp.Name = Candidate;
    const int Code = Fill(File);
    return File.Close() ? Code : InOutCode::CloseFailed;
  }
  return ErrnoToInOutCode(EEXIST, true);
}

// The complete copy under a temporary name: written unnamed and named only once complete, or,
// where the file system has no unnamed files or the system no way to name one, named from the
// start. Returns the code of the first failure, 0 when there is none.
int WriteCopy(const TTakenFile& Taken, TTempName& Temp) {
  const auto Filled = [&](const TFileHandle& File) { return Fill(File, Taken); };
  TFileHandle File = OpenIn(Taken.Folder, ".", O_TMPFILE | O_WRONLY, 0600);
  if (!File.IsOpen()) {
    if (const int Errno = errno; !NoUnnamedFiles(Errno)) return ErrnoToInOutCode(Errno, true);
    return FillNamed(Taken.Folder, Taken.Name, Temp, Filled);
  }
  if (const int Code = Filled(File); Code != 0) return Code;
  for (int Attempt = 0; Attempt < NameAttempts; ++Attempt) {
    const std::string Candidate = TempNameFor(Taken.Name);
    if (LinkUnnamed(File, Taken.Folder, Candidate)) {
      Temp.Name = Candidate;
      return File.Close() ? 0 : InOutCode::CloseFailed;
    }
    const int Errno = errno;
    if (Errno == ENOENT) return FillNamed(Taken.Folder, Taken.Name, Temp, Filled);  // no /proc
    if (Errno != EEXIST) return ErrnoToInOutCode(Errno, true);
  }
  return ErrnoToInOutCode(EEXIST, true);
}

// Gives the copy its name: over whatever bears it when Replace, else only while nothing does
// (EEXIST otherwise). False, with errno set, when it cannot.
bool Rename(const TFileHandle& Folder, const std::string& From, const std::string& To,
            bool Replace) {
  const int At = Folder.Fd();
  if (Replace)
    return RetryInterrupted([&] { return ::renameat(At, From.c_str(), At, To.c_str()); }) == 0;
  if (RetryInterrupted(
          [&] { return ::renameat2(At, From.c_str(), At, To.c_str(), RENAME_NOREPLACE); }) == 0)
    return true;
  if (errno != EINVAL) return false;
  // A file system that cannot refuse to replace: the save holds the file alone, so only another
  // program could make the name meanwhile.
  struct stat Info {};
  if (::fstatat(At, To.c_str(), &Info, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return RetryInterrupted([&] { return ::renameat(At, From.c_str(), At, To.c_str()); }) == 0;
}

// A suffix that could name the items file itself, or another folder, is no simple suffix.
std::string SimpleName(const std::string& Name, const std::string& Suffix) {
  return Name + (Suffix.empty() || Suffix.find('/') != std::string::npos ? "~" : Suffix);
}

}  // namespace

TSaveBackup::TSaveBackup(const TTakenFile& Taken, const TBackupControl& Control) : Taken_(Taken) {
  if (Control.Kind == TBackupKind::None || !IdentityOf(Taken).Exists) return;
  TBackupKind Kind = Control.Kind;
  std::uint64_t Number = 1;
  if (Kind != TBackupKind::Simple) {
    std::vector<std::uint64_t> Numbers;
    try {
      Numbers = NumberedBackupNumbers(Taken.Folder.Fd(), Taken.Name);
    } catch (const EInOutError& Error) {
      throw EBackupFailed(PathBeside(Taken, Taken.Name + ".~N~"), Error.ErrorCode);
    }
    if (Kind == TBackupKind::Existing)
      Kind = Numbers.empty() ? TBackupKind::Simple : TBackupKind::Numbered;
    if (!Numbers.empty()) Number = *std::max_element(Numbers.begin(), Numbers.end()) + 1;
  }
  const bool Simple = Kind == TBackupKind::Simple;
  std::string Target = Simple ? SimpleName(Taken.Name, Control.SimpleSuffix)
                              : NumberedBackupName(Taken.Name, Number);

  TTempName Temp(Taken.Folder);
  if (const int Code = WriteCopy(Taken, Temp); Code != 0)
    throw EBackupFailed(PathBeside(Taken, Target), Code);
  // A name taken meanwhile by another program: the number above it, as a later look would give.
  for (int Attempt = 1; !Rename(Taken.Folder, Temp.Name, Target, Simple); ++Attempt) {
    const int Errno = errno;
    if (Simple || Errno != EEXIST || Attempt == NameAttempts)
      throw EBackupFailed(PathBeside(Taken, Target), ErrnoToInOutCode(Errno, true));
    Target = NumberedBackupName(Taken.Name, ++Number);
  }
  Temp.Keep();
  if (!Simple) Numbered_ = Target;
}

TSaveBackup::~TSaveBackup() {
  if (!Numbered_.empty()) ::unlinkat(Taken_.Folder.Fd(), Numbered_.c_str(), 0);
}

void TSaveBackup::Kept() {
  if (Numbered_.empty()) return;
  Numbered_.clear();
  std::vector<std::uint64_t> Numbers;
  try {
    Numbers = NumberedBackupNumbers(Taken_.Folder.Fd(), Taken_.Name);
  } catch (const EInOutError&) {
    return;
  }
  if (Numbers.size() <= KeptNumberedBackups) return;
  // Never renumbered, so the highest numbers are the newest.
  std::sort(Numbers.begin(), Numbers.end(), std::greater<>());
  for (auto Old = Numbers.begin() + KeptNumberedBackups; Old != Numbers.end(); ++Old)
    ::unlinkat(Taken_.Folder.Fd(), NumberedBackupName(Taken_.Name, *Old).c_str(), 0);
}
