/*
 * Names the temporary files a save makes beside an items file, recognises leftover ones by the
 * same pattern, and gives a new file the old one's owner and mode. TempNameFor and IsTempNameFor
 * must agree on that pattern.
 */
#include "item_base/temp_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "item_base/in_out_error.h"

bool NoUnnamedFiles(int Errno) { return Errno == EOPNOTSUPP || Errno == EISDIR || Errno == EINVAL; }

std::string TempNameFor(const std::string& Name) {
  // Shared by every call in the process; with the process ID it keeps two names apart, even for
  // the same Name.
  static unsigned Counter = 0;
  char Suffix[40];
  // Example: process 0x1a2b, third call, Name "items.dat" gives ".items.dat.1a2b-3.tmp".
  std::snprintf(Suffix, sizeof Suffix, ".%x-%x.tmp", static_cast<unsigned>(::getpid()), ++Counter);
  return "." + Name + Suffix;
}

bool IsTempNameFor(const std::string& Entry, const std::string& Name) {
  const std::string Front = "." + Name + ".", Back = ".tmp";
  // The strict size test demands at least one character between the front and ".tmp".
  if (Entry.size() <= Front.size() + Back.size() || !Entry.starts_with(Front) ||
      !Entry.ends_with(Back))
    return false;
  const std::string Numbers = Entry.substr(Front.size(), Entry.size() - Front.size() - Back.size());
  const auto Dash = Numbers.find('-');
  const auto Hex = [](const std::string& Digits) {
    // Lowercase only, as %x writes; "1A-3" is no match.
    return !Digits.empty() && Digits.find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  return Dash != std::string::npos && Hex(Numbers.substr(0, Dash)) && Hex(Numbers.substr(Dash + 1));
}

int KeepOwnerAndMode(const TFileHandle& File, const struct stat& Old) {
  if (::fchown(File.Fd(), Old.st_uid, Old.st_gid) != 0) {
    const int Errno = errno;
    // Only a refused owner falls back to changing the group alone; any other failure ends here.
    if (Errno != EPERM && Errno != EINVAL) return ErrnoToInOutCode(Errno, true);
    if (::fchown(File.Fd(), static_cast<uid_t>(-1), Old.st_gid) != 0 && errno != EPERM &&
        errno != EINVAL)
      return ErrnoToInOutCode(errno, true);
  }
  // The mask keeps permission, set-ID and sticky bits and drops the file-type bits of st_mode.
  return ::fchmod(File.Fd(), Old.st_mode & 07777) == 0 ? 0 : ErrnoToInOutCode(errno, true);
}
