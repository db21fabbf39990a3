// The error of a failed read or write of the items file, with its numeric code.
#pragma once

#include <stdexcept>
#include <string>

// Codes of the file layer; the rest are system codes mapped by ErrnoToInOutCode.
namespace InOutCode {
inline constexpr int CloseFailed = 1;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int SharingViolation = 32;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;
inline constexpr int DeviceError = 1117;
}  // namespace InOutCode

// The text shown for a code: "File not found", ..., or "I/O error <code>".
std::string InOutMessage(int ErrorCode);

class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int Code) : std::runtime_error(InOutMessage(Code)), ErrorCode(Code) {}
  int ErrorCode;
};
