/*
 * Maps the layer's numeric codes to the texts shown for them, and builds the messages of the
 * backup, unconfirmed-save and emptied-file errors from those texts.
 */
#include "item_base/in_out_error.h"

std::string InOutMessage(int ErrorCode) {
  switch (ErrorCode) {
    case InOutCode::FileNotFound:
      return "File not found";
    case InOutCode::PathNotFound:
      return "Invalid filename";
    case InOutCode::TooManyOpenFiles:
      return "Too many open files";
    case InOutCode::AccessDenied:
      return "File access denied";
    case InOutCode::ReadBeyondEnd:
      return "Read beyond end of file";
    case InOutCode::DiskFull:
      return "Disk full";
    case InOutCode::FileReplaced:
      return "The file was replaced or moved by another program during the save; nothing was "
             "saved";
    case InOutCode::BackupFailed:
      return "The backup of the file could not be made; nothing was saved";
    case InOutCode::InvalidNumericInput:
      return "Invalid numeric input";
    // Codes without a text of their own, such as CloseFailed or UnmappedBase plus an errno, read
    // as the number: 10005 gives "I/O error 10005".
    default:
      return "I/O error " + std::to_string(ErrorCode);
  }
}

// ErrorCode is always BackupFailed; the failure's own code goes into Reason and only its text into
// the message, so Reason 101 ends in "Disk full; nothing was saved".
EBackupFailed::EBackupFailed(const std::string& BackupPath, int ReasonCode)
    : EInOutError(InOutCode::BackupFailed, "Cannot make the backup " + BackupPath + ": " +
                                               InOutMessage(ReasonCode) + "; nothing was saved"),
      Backup(BackupPath),
      Reason(ReasonCode) {}

EUnconfirmedSave::EUnconfirmedSave(int Code, const TFileIdentity& New, const std::string& Saved)
    : std::runtime_error(Saved + ", but the system could not confirm that it reached the disk: " +
                         InOutMessage(Code)),
      ErrorCode(Code),
      Saved(New),
      SavedText(Saved) {}

EEmptiedUnseen::EEmptiedUnseen(int Code)
    : std::runtime_error(
          "The file was made empty, but the system could not look at it afterwards: " +
          InOutMessage(Code)),
      ErrorCode(Code) {}
