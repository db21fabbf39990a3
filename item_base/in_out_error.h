// The errors of reading and writing the items file, with their numeric codes.
#pragma once

#include <stdexcept>
#include <string>

#include "item_base/file_identity.h"

// Codes of the file layer; the rest are system errors mapped by ErrnoToInOutCode.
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
// The name led to another file by the time the save was to replace it (a link or the file
// swapped meanwhile): nothing was changed.
inline constexpr int FileReplaced = 1006;
// The file as it was could not be kept as a backup, so the save stopped: nothing was changed.
inline constexpr int BackupFailed = 1007;
// A system error without a code of its own is this plus its errno number: above every code
// above, so that it can never read as one of them.
inline constexpr int UnmappedBase = 10000;
}  // namespace InOutCode

// The text shown for a code: "File not found", ..., or "I/O error <code>".
std::string InOutMessage(int ErrorCode);

class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int Code) : std::runtime_error(InOutMessage(Code)), ErrorCode(Code) {}
  int ErrorCode;

 protected:
  EInOutError(int Code, const std::string& Message)
      : std::runtime_error(Message), ErrorCode(Code) {}
};

// A save that stopped because it could not first keep the file as it was as a backup: the file
// is unchanged. ErrorCode is InOutCode::BackupFailed; Reason the code of the failure itself.
class EBackupFailed : public EInOutError {
 public:
  EBackupFailed(const std::string& BackupPath, int ReasonCode);
  std::string Backup;  // the backup's path
  int Reason;
};

// A save whose new file has replaced the old one, after which the system failed to confirm
// that the change reached the disk (the folder's sync failed). The base is saved; ErrorCode
// says why it is unconfirmed. Not an EInOutError: that one means the old file is still there.
class EUnconfirmedSave : public std::runtime_error {
 public:
  // Saved says what was saved: "The base was saved", "The file was written".
  EUnconfirmedSave(int Code, const TFileIdentity& New,
                   const std::string& Saved = "The base was saved");
  int ErrorCode;
  TFileIdentity Saved;  // the new file
  std::string SavedText;  // Saved, the words given
};

// Making the file empty emptied it (or made it, empty), after which the look at the emptied
// file failed: the file is empty, but which file the name leads to now is not known. Not an
// EFCreateError: that one means nothing changed.
class EEmptiedUnseen : public std::runtime_error {
 public:
  explicit EEmptiedUnseen(int Code);
  int ErrorCode;
};
