// Operations run in a forked child, where the test process itself must not change: without
// root's rights, with fewer free descriptors, under a file-size limit.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace test_support {

// Runs Body in a forked child and returns what it returned; the child's own troubles (a crash,
// a failed setup) come back as text that matches no expected outcome.
inline std::string InChild(const std::function<std::string()>& Body) {
  int Pipe[2];
  if (::pipe2(Pipe, O_CLOEXEC) != 0) return "pipe failed";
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

// Runs Body in a child without root's rights, where permissions bind: as root the child
// becomes user nobody; an ordinary user is bound already and keeps its own identity. The
// child must still reach Folder, or every operation would fail for the wrong reason.
inline std::string AsOrdinaryUser(const std::string& Folder,
                                  const std::function<std::string()>& Body) {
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

// Kills and reaps a child however the test leaves its scope, so that nothing it started runs on.
class TChildKiller {
 public:
  explicit TChildKiller(pid_t Child) : Child_(Child) {}
  TChildKiller(const TChildKiller&) = delete;
  TChildKiller& operator=(const TChildKiller&) = delete;
  ~TChildKiller() {
    if (Child_ > 0) KillAndReap();
  }

  // The child's wait status.
  int KillAndReap() {
    int Status = 0;
    ::kill(Child_, SIGKILL);
    ::waitpid(Child_, &Status, 0);
    Child_ = -1;
    return Status;
  }

 private:
  pid_t Child_;
};

}  // namespace test_support
