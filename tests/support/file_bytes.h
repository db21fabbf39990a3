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

// What kind of thing the name is, without following a link: "file", "link", "fifo", "folder",
// "device" or "missing".
inline std::string KindOf(const std::string& Path) {
  struct stat Info {};
  if (::lstat(Path.c_str(), &Info) != 0) return "missing";
  if (S_ISREG(Info.st_mode)) return "file";
  if (S_ISLNK(Info.st_mode)) return "link";
  if (S_ISFIFO(Info.st_mode)) return "fifo";
  if (S_ISDIR(Info.st_mode)) return "folder";
  return "device";
}

// Where a symbolic link points, as written in it; empty for anything else.
inline std::string LinkTarget(const std::string& Path) {
  char Target[4096];
  const ssize_t Length = ::readlink(Path.c_str(), Target, sizeof Target);
  return Length > 0 ? std::string(Target, static_cast<std::size_t>(Length)) : std::string();
}

inline mode_t ModeOf(const std::string& Path) {
  struct stat Info {};
  return ::stat(Path.c_str(), &Info) == 0 ? Info.st_mode & 07777 : 0;
}

// The process's file creation mask, which the bits of a new file lose.
inline mode_t CurrentUmask() {
  const mode_t Mask = ::umask(0);
  ::umask(Mask);
  return Mask;
}

}  // namespace test_support
