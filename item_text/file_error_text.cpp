/*
 * Turns the item base's exceptions and numeric codes into messages in the user's language.
 * FileErrorText tests the exception against each known type in turn and builds its message. It
 * calls InOutCodeText for any embedded code, and Phrased for English phrases the item base put
 * into the exception. The phrase tables hold only translation markers, so a phrase is matched by
 * its English text and translated only on a match.
 */
#include "item_text/file_error_text.h"

#include <QCoreApplication>

#include "item_base/create_error.h"
#include "item_base/file_identity.h"
#include "item_base/in_out_error.h"

namespace {

// Gives tr() the context FileError, the same context the QT_TRANSLATE_NOOP markers use, so marked
// phrases and direct tr() calls find the same translations.
struct TFileErrorTexts {
  Q_DECLARE_TR_FUNCTIONS(FileError)
};

// What EUnconfirmedSave says was saved: the item base's two phrases.
const char* const SavedPhrases[] = {QT_TRANSLATE_NOOP("FileError", "The base was saved"),
                                    QT_TRANSLATE_NOOP("FileError", "The file was written")};

// The item base's own text for a file another process holds, in place of the system's.
const char SharingPhrase[] = QT_TRANSLATE_NOOP(
    "FileError", "The process cannot access the file because it is being used by another process");

// Phrase translated when it is one of Known, else as it is (the system's own text).
template <std::size_t Count>
QString Phrased(const std::string& Phrase, const char* const (&Known)[Count]) {
  // Phrase is a std::string, so == compares characters, not pointers. "The file was written"
  // matches the second saved phrase and is translated; a system text that matches nothing is
  // passed through as worded.
  for (const char* Text : Known)
    if (Phrase == Text) return TFileErrorTexts::tr(Text);
  return QString::fromStdString(Phrase);
}

}  // namespace

QString InOutCodeText(int Code) {
  switch (Code) {
    case InOutCode::FileNotFound:
      return TFileErrorTexts::tr("File not found");
    case InOutCode::PathNotFound:
      return TFileErrorTexts::tr("Invalid filename");
    case InOutCode::TooManyOpenFiles:
      return TFileErrorTexts::tr("Too many open files");
    case InOutCode::AccessDenied:
      return TFileErrorTexts::tr("File access denied");
    case InOutCode::ReadBeyondEnd:
      return TFileErrorTexts::tr("Read beyond end of file");
    case InOutCode::DiskFull:
      return TFileErrorTexts::tr("Disk full");
    case InOutCode::FileReplaced:
      return TFileErrorTexts::tr(
          "The file was replaced or moved by another program during the save; nothing was saved");
    case InOutCode::BackupFailed:
      return TFileErrorTexts::tr("The backup of the file could not be made; nothing was saved");
    case InOutCode::InvalidNumericInput:
      return TFileErrorTexts::tr("Invalid numeric input");
    // Any code not named above is shown by its number after "I/O error".
    default:
      return TFileErrorTexts::tr("I/O error %1").arg(Code);
  }
}

QString FileErrorText(const std::exception& Error) {
  // The first dynamic_cast that succeeds decides the wording, so a type derived from one tested
  // later must stay above it.
  if (const auto* Backup = dynamic_cast<const EBackupFailed*>(&Error))
    return TFileErrorTexts::tr("Cannot make the backup %1: %2; nothing was saved")
        .arg(QString::fromStdString(Backup->Backup), InOutCodeText(Backup->Reason));
  if (const auto* InOut = dynamic_cast<const EInOutError*>(&Error))
    return InOutCodeText(InOut->ErrorCode);
  // SavedText arrives in English. The message reads, for example, "The base was saved, but the
  // system could not confirm that it reached the disk: Disk full".
  if (const auto* Unconfirmed = dynamic_cast<const EUnconfirmedSave*>(&Error))
    return TFileErrorTexts::tr("%1, but the system could not confirm that it reached the disk: %2")
        .arg(Phrased(Unconfirmed->SavedText, SavedPhrases), InOutCodeText(Unconfirmed->ErrorCode));
  if (const auto* Emptied = dynamic_cast<const EEmptiedUnseen*>(&Error))
    return TFileErrorTexts::tr(
               "The file was made empty, but the system could not look at it afterwards: %1")
        .arg(InOutCodeText(Emptied->ErrorCode));
  // Because is translated only when it is the item base's sharing phrase; any other reason keeps
  // the system's wording.
  if (const auto* Create = dynamic_cast<const EFCreateError*>(&Error))
    return TFileErrorTexts::tr("Cannot create file \"%1\". %2")
        .arg(QString::fromStdString(Create->Path), Phrased(Create->Because, {SharingPhrase}));
  if (dynamic_cast<const EFileChanged*>(&Error))
    return TFileErrorTexts::tr("The file was changed by another program since it was read");
  // Any other exception keeps its own what() text, untranslated.
  return QString::fromStdString(Error.what());
}
