// A lock on a file held as another program holds it.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace test_support {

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

}  // namespace test_support
