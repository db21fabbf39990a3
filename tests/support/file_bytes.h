// Files written and read back byte for byte with plain system calls, beside the code under test.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

using TBytes = std::vector<std::uint8_t>;

// Writes the file anew with these bytes and this mode; a file left read-only by an earlier case
// is made writable first, as its owner may.
inline void WriteBytes(const std::string& Path, const TBytes& Bytes, mode_t Mode = 0644) {
  ::chmod(Path.c_str(), 0600);
  const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (Fd < 0) throw std::runtime_error("cannot create " + Path);
  const bool Written =
      ::write(Fd, Bytes.data(), Bytes.size()) == static_cast<ssize_t>(Bytes.size());
  const bool Changed = ::fchmod(Fd, Mode) == 0;
  ::close(Fd);
  if (!Written || !Changed) throw std::runtime_error("cannot write " + Path);
}

// The file's bytes; a missing file reads as no bytes and is told apart by Exists().
inline TBytes ReadBytes(const std::string& Path) {
  TBytes Bytes;
  const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0) return Bytes;
  std::uint8_t Buffer[8192];
  ssize_t Got;
  while ((Got = ::read(Fd, Buffer, sizeof Buffer)) > 0)
    Bytes.insert(Bytes.end(), Buffer, Buffer + Got);
  ::close(Fd);
  return Bytes;
}

inline bool Exists(const std::string& Path) {
  struct stat Info {};
  return ::lstat(Path.c_str(), &Info) == 0;
}

inline mode_t ModeOf(const std::string& Path) {
  struct stat Info {};
  return ::stat(Path.c_str(), &Info) == 0 ? Info.st_mode & 07777 : 0;
}

}  // namespace test_support
