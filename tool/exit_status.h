// The tool's exit statuses, as diff and grep use them.
#pragma once

namespace ExitStatus {
inline constexpr int Success = 0;
// check found problems, import refused its input, diff found differences, or merge a conflict.
inline constexpr int Refused = 1;
// A usage error (a workbook for a terminal included), a file that could not be read or written
// (standard output included), or the xlsx module missing or failing.
inline constexpr int Failure = 2;
}  // namespace ExitStatus
