/*
 * Finds the numbered backups NAME.~N~ beside the items file, picks the next number, and reads the
 * backup kind and simple suffix from the environment. A file name goes through PlaceOf to the real
 * path, OpenFolderOf opens its folder, and ForEachEntry lists that folder. NumberedBackupNumber
 * tests each name, and NumberedBackupNumbers collects the ones that match. NumberedBackups and
 * NextNumberedBackup both build on that list. The parser and the namer are exact inverses, so a
 * number read from a name rebuilds the same name.
 */
#include "item_base/numbered_backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "item_base/posix_file.h"

namespace {

// Digits enough for any count of saves, few enough that one above never overflows.
constexpr std::size_t MaxDigits = 18;

// The path of the file its name leads to, links resolved, where it leads to one; else the name
// as given. Its backups lie beside that path.
std::string PlaceOf(const std::string& FileName) {
  // realpath with a null buffer allocates its result, which the unique_ptr frees. It fails for a
  // file not yet saved, so the name as given is used instead.
  const std::unique_ptr<char, decltype(&::free)> Real(::realpath(FileName.c_str(), nullptr),
                                                      &::free);
  return Real != nullptr ? std::string(Real.get()) : FileName;
}

struct TCloseListing {
  void operator()(DIR* Listing) const { ::closedir(Listing); }
};

// Calls Visit with every name in the open folder. Throws EInOutError when it cannot be read.
template <typename TVisit>
void ForEachEntry(int Folder, const TVisit& Visit) {
  // A copy of the descriptor of its own, for the listing to own and close.
  const int Copy = ::fcntl(Folder, F_DUPFD_CLOEXEC, 0);
  // Folder stays open for its owner. fdopendir takes over the copy, and closedir closes the copy.
  if (Copy < 0) throw EInOutError(ErrnoToInOutCode(errno, true));
  const std::unique_ptr<DIR, TCloseListing> Listing(::fdopendir(Copy));
  // When fdopendir fails it owns nothing, so the copy is closed here. errno is saved first because
  // close may change it.
  if (Listing == nullptr) {
    const int Errno = errno;
    ::close(Copy);
    throw EInOutError(ErrnoToInOutCode(Errno, true));
  }
  ::rewinddir(Listing.get());
  for (;;) {
    // readdir returns null both at the end and on an error. Only errno tells the two apart, so it
    // is cleared before each call.
    errno = 0;
    const dirent* const Entry = ::readdir(Listing.get());
    if (Entry == nullptr) break;
    Visit(std::string_view(Entry->d_name));
  }
  if (errno != 0) throw EInOutError(ErrnoToInOutCode(errno, true));
}

TFileHandle OpenFolderOf(const std::string& Path) {
  TFileHandle Folder = OpenFile(FolderOf(Path), O_RDONLY | O_DIRECTORY);
  // A missing folder on the way is an invalid name, as for the file itself.
  if (!Folder.IsOpen()) throw EInOutError(ErrnoToInOutCode(errno, false));
  return Folder;
}

}  // namespace

TBackupKindMatch BackupKindNamed(std::string_view Word) {
  // An empty word begins every word and would be ambiguous, so it is turned away before the loop.
  if (Word.empty()) return {};
  TBackupKindMatch Match;
  for (const auto& [Name, Kind] : BackupKindWords) {
    // An exact word wins at once, even over words it begins. For example, "n" begins none, never,
    // nil and numbered, four kinds, so it is ambiguous; "nu" begins only numbered.
    if (Name == Word) return {Kind, false};
    if (!Name.starts_with(Word)) continue;
    // Words of the same kind do not make the match ambiguous.
    if (Match.Kind && *Match.Kind != Kind) Match.Ambiguous = true;
    Match.Kind = Kind;
  }
  if (Match.Ambiguous) Match.Kind.reset();
  return Match;
}

TBackupKindMatch EnvironmentBackupKind(TBackupKind Unset) {
  const char* const Value = std::getenv("VERSION_CONTROL");
  // An empty VERSION_CONTROL counts as unset.
  if (Value == nullptr || *Value == '\0') return {Unset, false};
  return BackupKindNamed(Value);
}

std::string SimpleBackupSuffix() {
  const char* const Value = std::getenv("SIMPLE_BACKUP_SUFFIX");
  // A suffix with '/' would put the backup in another folder, so "~" is used instead.
  if (Value == nullptr || *Value == '\0' || std::string_view(Value).find('/') != std::string::npos)
    return "~";
  return Value;
}

TBackupControl DefaultBackupControl() {
  return {EnvironmentBackupKind(TBackupKind::Numbered).Kind.value_or(TBackupKind::Numbered),
          SimpleBackupSuffix()};
}

std::string NumberedBackupName(std::string_view Name, std::uint64_t Number) {
  // For example, "items.dat" and 3 give "items.dat.~3~".
  return std::string(Name) + ".~" + std::to_string(Number) + "~";
}

std::optional<std::uint64_t> NumberedBackupNumber(std::string_view Entry, std::string_view Name) {
  if (!Entry.starts_with(Name)) return std::nullopt;
  const std::string_view Tail = Entry.substr(Name.size());
  // The shortest form is ".~" plus one digit plus "~", which is 4 characters. The ".~" check also
  // rejects "items.dat2.~1~" for the name "items.dat".
  if (Tail.size() < 4 || !Tail.starts_with(".~") || !Tail.ends_with('~')) return std::nullopt;
  // For the tail ".~12~", substr(2, 2) gives "12".
  const std::string_view Digits = Tail.substr(2, Tail.size() - 3);
  // A leading '0' rejects "0" and "007", so each number has one spelling. At most 18 digits keeps
  // Number below 10^18, so the steps below never overflow uint64.
  if (Digits.size() > MaxDigits || Digits.front() == '0') return std::nullopt;
  std::uint64_t Number = 0;
  for (const char Digit : Digits) {
    if (Digit < '0' || Digit > '9') return std::nullopt;
    Number = Number * 10 + static_cast<std::uint64_t>(Digit - '0');
  }
  return Number;
}

std::vector<std::uint64_t> NumberedBackupNumbers(int Folder, const std::string& Name) {
  std::vector<std::uint64_t> Numbers;
  ForEachEntry(Folder, [&](std::string_view Entry) {
    if (const auto Number = NumberedBackupNumber(Entry, Name)) Numbers.push_back(*Number);
  });
  return Numbers;
}

std::vector<TNumberedBackup> NumberedBackups(const std::string& FileName) {
  const std::string Path = PlaceOf(FileName);
  const std::string Name = BaseNameOf(Path);
  // Front is the folder with its trailing slash: "/data/items.dat" gives "/data/". It is empty
  // when the path has no slash.
  const std::string Front = Path.substr(0, Path.size() - Name.size());
  const TFileHandle Folder = OpenFolderOf(Path);
  std::vector<TNumberedBackup> Backups;
  for (const std::uint64_t Number : NumberedBackupNumbers(Folder.Fd(), Name)) {
    const std::string Entry = NumberedBackupName(Name, Number);
    struct stat Info {};
    // The entry is not followed, so a link or folder bearing a backup name is skipped, and so is
    // an entry gone since the listing.
    if (::fstatat(Folder.Fd(), Entry.c_str(), &Info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(Info.st_mode))
      continue;
    // For example, 2 s and 5 ns give 2000000005.
    Backups.push_back(
        {Front + Entry, Number,
         static_cast<std::int64_t>(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec});
  }
  std::sort(Backups.begin(), Backups.end(),
            [](const TNumberedBackup& A, const TNumberedBackup& B) { return A.Number < B.Number; });
  return Backups;
}

std::string NextNumberedBackup(const std::string& FileName) {
  const std::string Path = PlaceOf(FileName);
  const std::string Name = BaseNameOf(Path);
  // The folder handle is a temporary. It closes once the listing is done.
  const std::vector<std::uint64_t> Numbers = NumberedBackupNumbers(OpenFolderOf(Path).Fd(), Name);
  const std::uint64_t Next =
      Numbers.empty() ? 1 : *std::max_element(Numbers.begin(), Numbers.end()) + 1;
  return Path.substr(0, Path.size() - Name.size()) + NumberedBackupName(Name, Next);
}
