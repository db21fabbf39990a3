// Which file a name led to, and when it last changed: enough to tell that another program has
// replaced or rewritten it since.
#pragma once

#include <cstdint>
#include <stdexcept>

struct TFileIdentity {
  bool Exists = false;  // false: no file by that name; the other fields are then 0
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::uint64_t Size = 0;
  std::int64_t ModifiedNs = 0;  // modification time in nanoseconds since the epoch

  bool operator==(const TFileIdentity&) const = default;
};

// A save that expected one file and found another: nothing was changed. Found is what is
// there now, to expect in a save that is meant to go over it.
class EFileChanged : public std::runtime_error {
 public:
  explicit EFileChanged(const TFileIdentity& Now)
      : std::runtime_error("The file was changed by another program since it was read"),
        Found(Now) {}
  TFileIdentity Found;
};
