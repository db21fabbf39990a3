// The tool's exit statuses.
#pragma once

namespace ExitStatus {
inline constexpr int Success = 0;
// check found problems, or import refused its input.
inline constexpr int Refused = 1;
// A usage error, or a file that could not be read or written.
inline constexpr int Failure = 2;
}  // namespace ExitStatus
