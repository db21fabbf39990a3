// Helpers of the items file tests: a fresh folder per test, files built byte by byte, the
// outcome of an operation as one comparable string, and child processes that run an operation
// unprivileged or under a lowered resource limit, where the test process itself must not be.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "item_base/create_error.h"
#include "item_base/file_seam.h"
#include "item_base/in_out_error.h"
#include "item_base/item_table.h"
#include "item_base/items_file.h"

namespace items_file_test {

using TBytes = std::vector<std::uint8_t>;

inline constexpr std::size_t FullFileSize = SlotCount * RecordSize;  // 44044

// A folder of its own, removed with everything in it.
class TTempFolder {
 public:
  TTempFolder() {
    std::string Template =
        (std::filesystem::temp_directory_path() / "items_file_test.XXXXXX").string();
    if (::mkdtemp(Template.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    Path = std::filesystem::canonical(Template).string();
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  ~TTempFolder() {
    // A test may have left a folder read-only; that must not keep it from being removed.
    std::error_code Ignored;
    for (auto It = std::filesystem::recursive_directory_iterator(Path, Ignored);
         It != std::filesystem::recursive_directory_iterator(); It.increment(Ignored))
      if (It->is_directory(Ignored))
        std::filesystem::permissions(It->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, Ignored);
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, Ignored);
    std::filesystem::remove_all(Path, Ignored);
  }

  std::string operator/(const std::string& Name) const { return Path + "/" + Name; }

  // The names in the folder, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Path))
      Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
  }

  std::string Path;
};

// Bytes that differ from record to record and from one Seed to another.
inline TBytes PatternBytes(std::size_t Size, unsigned Seed) {
  std::minstd_rand Random(Seed);
  TBytes Bytes(Size);
  for (auto& Byte : Bytes) Byte = static_cast<std::uint8_t>(Random() >> 7);
  return Bytes;
}

// One record, field by field, in the file's byte order.
struct TRecordFields {
  std::uint8_t ItemClass = 0;
  std::uint8_t Grade = 0;
  std::uint8_t NameLength = 0;
  std::string NameChars;  // up to 30; the rest of the 30 chars is filled with Filler
  std::uint8_t Filler = 0;
  std::uint8_t Gap1 = 0;
  std::uint16_t Cry = 0;
  std::uint32_t Price = 0;
  std::uint8_t Trade = 0;
  std::uint8_t Gap2[3] = {0, 0, 0};
};

inline TBytes RecordBytes(const TRecordFields& F) {
  TBytes B(RecordSize);
  B[0] = F.ItemClass;
  B[1] = F.Grade;
  B[2] = F.NameLength;
  for (std::size_t I = 0; I < NameCapacity; ++I)
    B[3 + I] = I < F.NameChars.size() ? static_cast<std::uint8_t>(F.NameChars[I]) : F.Filler;
  B[33] = F.Gap1;
  B[34] = static_cast<std::uint8_t>(F.Cry);
  B[35] = static_cast<std::uint8_t>(F.Cry >> 8);
  for (int I = 0; I < 4; ++I) B[36 + I] = static_cast<std::uint8_t>(F.Price >> (8 * I));
  B[40] = F.Trade;
  for (int I = 0; I < 3; ++I) B[41 + I] = F.Gap2[I];
  return B;
}

// Equal bytes, or where the first difference lies: a whole dump of 44044 bytes would hide it.
inline ::testing::AssertionResult SameBytes(const TBytes& Actual, const TBytes& Expected) {
  const auto Diff = std::mismatch(Actual.begin(), Actual.end(), Expected.begin(), Expected.end());
  if (Diff.first == Actual.end() && Diff.second == Expected.end())
    return ::testing::AssertionSuccess();
  auto Failure = ::testing::AssertionFailure();
  if (Actual.size() != Expected.size())
    Failure << Actual.size() << " bytes instead of " << Expected.size() << "; ";
  const std::size_t At = static_cast<std::size_t>(Diff.first - Actual.begin());
  Failure << "first difference at byte " << At << " (record " << At / RecordSize << ", offset "
          << At % RecordSize << ")";
  if (Diff.first != Actual.end() && Diff.second != Expected.end())
    Failure << ": " << int{*Diff.first} << " instead of " << int{*Diff.second};
  return Failure;
}

inline TBytes TableBytes(const TItemTable& Table) {
  TBytes Bytes(sizeof Table);
  std::memcpy(Bytes.data(), Table.data(), sizeof Table);
  return Bytes;
}

inline TItemTable TableOfBytes(const TBytes& Bytes) {
  TItemTable Table;
  if (Bytes.size() != sizeof Table) throw std::logic_error("a table needs 44044 bytes");
  std::memcpy(Table.data(), Bytes.data(), sizeof Table);
  return Table;
}

inline void WriteBytes(const std::string& Path, const TBytes& Bytes, mode_t Mode = 0644) {
  const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (Fd < 0) throw std::runtime_error("cannot create " + Path);
  const bool Written =
      ::write(Fd, Bytes.data(), Bytes.size()) == static_cast<ssize_t>(Bytes.size());
  const bool Changed = ::fchmod(Fd, Mode) == 0;
  ::close(Fd);
  if (!Written || !Changed) throw std::runtime_error("cannot write " + Path);
}

// The file's bytes; a missing file reads as "no bytes" and is told apart by Exists().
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

// What an operation did, as one string that names the error class, code and text.
inline std::string Outcome(const std::function<void()>& Operation) {
  try {
    Operation();
    return "ok";
  } catch (const EInOutError& E) {
    return "EInOutError " + std::to_string(E.ErrorCode) + ": " + E.what();
  } catch (const EFCreateError& E) {
    return std::string("EFCreateError: ") + E.what();
  } catch (const std::exception& E) {
    return std::string("unexpected exception: ") + E.what();
  }
}

inline std::string InOutFailure(int Code, const std::string& Text) {
  return "EInOutError " + std::to_string(Code) + ": " + Text;
}

inline std::string CreateFailure(const std::string& FullPath, const std::string& Reason) {
  return "EFCreateError: Cannot create file \"" + FullPath + "\". " + Reason;
}

// Runs Body in a forked child and returns what it returned; the child's own troubles (a crash,
// a failed setup) come back as text that matches no expected outcome.
inline std::string InChild(const std::function<std::string()>& Body) {
  int Pipe[2];
  if (::pipe(Pipe) != 0) return "pipe failed";
  const pid_t Child = ::fork();
  if (Child < 0) return "fork failed";
  if (Child == 0) {
    ::close(Pipe[0]);
    std::string Result;
    try {
      Result = Body();
    } catch (...) {
      Result = "child threw";
    }
    for (std::size_t Sent = 0; Sent < Result.size();) {
      const ssize_t Put = ::write(Pipe[1], Result.data() + Sent, Result.size() - Sent);
      if (Put <= 0) break;
      Sent += static_cast<std::size_t>(Put);
    }
    ::_exit(0);  // no test framework teardown in the child
  }
  ::close(Pipe[1]);
  std::string Result;
  char Buffer[512];
  ssize_t Got;
  while ((Got = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0) Result.append(Buffer, Buffer + Got);
  ::close(Pipe[0]);
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
    return "child ended abnormally, status " + std::to_string(Status);
  return Result;
}

// Root passes every permission check, so refused access is shown by an unprivileged child.
// The child must still reach Folder, or every operation would fail for the wrong reason.
inline std::string AsNobody(const std::string& Folder, const std::function<std::string()>& Body) {
  return InChild([&]() -> std::string {
    if (::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
        return "cannot drop privileges";
      if (::setuid(0) == 0) return "privileges came back";
    }
    if (::access(Folder.c_str(), R_OK | X_OK) != 0) return "folder unreachable unprivileged";
    return Body();
  });
}

// Runs Body in a child where only Spare more files can be opened (0 or 1).
inline std::string WithFreeDescriptors(int Spare, const std::function<std::string()>& Body) {
  return InChild([&]() -> std::string {
    // Every descriptor below the lowest free one is taken, so a limit of Lowest + Spare
    // leaves exactly Spare to open.
    const int Lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (Lowest < 0) return "cannot find the lowest free descriptor";
    ::close(Lowest);
    const rlimit Limit{static_cast<rlim_t>(Lowest + Spare), static_cast<rlim_t>(Lowest + Spare)};
    if (::setrlimit(RLIMIT_NOFILE, &Limit) != 0) return "cannot lower RLIMIT_NOFILE";
    return Body();
  });
}

// Runs Body in a child that may not grow any file beyond MaxBytes.
inline std::string WithFileSizeLimit(rlim_t MaxBytes, const std::function<std::string()>& Body) {
  return InChild([&]() -> std::string {
    // Without this the kernel kills the child instead of failing the write.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit Limit{MaxBytes, MaxBytes};
    if (::setrlimit(RLIMIT_FSIZE, &Limit) != 0) return "cannot lower RLIMIT_FSIZE";
    return Body();
  });
}

// A lock on the file through an open file description of its own, as another program has it.
class THeldLock {
 public:
  THeldLock(const std::string& Path, int How) : Fd_(::open(Path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (Fd_ < 0 || ::flock(Fd_, How | LOCK_NB) != 0)
      throw std::runtime_error("cannot lock " + Path);
  }
  THeldLock(const THeldLock&) = delete;
  THeldLock& operator=(const THeldLock&) = delete;
  ~THeldLock() { ::close(Fd_); }

 private:
  int Fd_;
};

// Puts the system's calls back whatever a test swapped in.
class TSeamGuard {
 public:
  TSeamGuard() : Saved_(FileSeam) {}
  TSeamGuard(const TSeamGuard&) = delete;
  TSeamGuard& operator=(const TSeamGuard&) = delete;
  ~TSeamGuard() { FileSeam = Saved_; }

 private:
  TFileSeam Saved_;
};

// Changes the current folder for one test.
class TCurrentFolder {
 public:
  explicit TCurrentFolder(const std::string& Folder) : Saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(Folder);
  }
  TCurrentFolder(const TCurrentFolder&) = delete;
  TCurrentFolder& operator=(const TCurrentFolder&) = delete;
  ~TCurrentFolder() { std::filesystem::current_path(Saved_); }

 private:
  std::filesystem::path Saved_;
};

// A test's own folder with the items file's path in it.
class ItemsFileTest : public ::testing::Test {
 protected:
  // Everything in the folder should be the items file alone: no temp file left behind.
  void ExpectOnlyTheItemsFile() const {
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"vdmitems.dat"});
  }

  TTempFolder Folder;
  const std::string Path = Folder / "vdmitems.dat";
};

}  // namespace items_file_test
