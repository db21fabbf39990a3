// A failure to read or write a file, worded in the user's language. The item base words its
// errors in English for the designed window and gives their codes; the other programs word
// them here, the same English their source.
#pragma once

#include <QString>

#include <exception>

// The text of an item base code: "File not found", ..., or "I/O error <code>".
QString InOutCodeText(int Code);

// The text of what the item base threw (EInOutError, EBackupFailed, EUnconfirmedSave,
// EEmptiedUnseen, EFCreateError, EFileChanged); any other exception's own text.
QString FileErrorText(const std::exception& Error);
