// Backups that a save makes of the items file as it was, in GNU's scheme (cp, mv, patch,
// Emacs): numbered ones beside the file as NAME.~N~, N one above the highest there and never
// renumbered, or a simple one, NAME~, that each save replaces. `ls -B` and file managers hide
// names that end in ~. VERSION_CONTROL chooses the kind as GNU programs read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "item_base/in_out_error.h"  // the errors these functions raise

enum class TBackupKind {
  None,
  Numbered,  // NAME.~N~
  Existing,  // numbered when the file has numbered backups already, else simple
  Simple,    // NAME and the simple suffix
};

// How a save keeps the file it replaces. The default keeps nothing.
struct TBackupControl {
  TBackupKind Kind = TBackupKind::None;
  std::string SimpleSuffix = "~";
};

// How many numbered backups of a file a save leaves: after a save that made one, the older
// ones are removed.
inline constexpr std::size_t KeptNumberedBackups = 10;

// GNU's words for the kinds, in GNU's order, synonyms side by side.
inline constexpr std::array<std::pair<std::string_view, TBackupKind>, 8> BackupKindWords = {{
    {"none", TBackupKind::None},
    {"off", TBackupKind::None},
    {"simple", TBackupKind::Simple},
    {"never", TBackupKind::Simple},
    {"existing", TBackupKind::Existing},
    {"nil", TBackupKind::Existing},
    {"numbered", TBackupKind::Numbered},
    {"t", TBackupKind::Numbered},
}};

struct TBackupKindMatch {
  std::optional<TBackupKind> Kind;  // empty when no word fits, or words of several kinds do
  bool Ambiguous = false;           // the word begins words of different kinds
};

// The kind a word names: one of BackupKindWords exactly, or the beginning of words of one kind
// only ("nu" is numbered, "n" is ambiguous), as GNU's argmatch reads it. An empty word matches
// nothing.
TBackupKindMatch BackupKindNamed(std::string_view Word);

// VERSION_CONTROL read as BackupKindNamed reads a word; Unset where it is unset or empty.
TBackupKindMatch EnvironmentBackupKind(TBackupKind Unset);

// SIMPLE_BACKUP_SUFFIX where it is set to something a name can end in (not empty, no '/'),
// else "~".
std::string SimpleBackupSuffix();

// The control of a window's saves: the kind VERSION_CONTROL names, numbered where it is unset
// or names no kind (a misspelt value must not turn backups off), with the simple suffix.
TBackupControl DefaultBackupControl();

// The name of the numbered backup N of the file named Name: Name.~N~.
std::string NumberedBackupName(std::string_view Name, std::uint64_t Number);

// N when Entry, a name in the file's folder, is Name.~N~ for the file named Name: N in decimal
// digits, at most 18 of them and no leading 0, so that one above it always has a name of the
// same form. Nothing for any other name.
std::optional<std::uint64_t> NumberedBackupNumber(std::string_view Entry, std::string_view Name);

// The numbers of the numbered backups of the file named Name in an open folder (a descriptor),
// in no order, whatever kind of entry bears them. Throws EInOutError when the folder cannot be
// read.
std::vector<std::uint64_t> NumberedBackupNumbers(int Folder, const std::string& Name);

struct TNumberedBackup {
  std::string Path;  // beside the file: FOLDER/NAME.~N~
  std::uint64_t Number;
  std::int64_t ModifiedNs;  // the modification time of the file it keeps, in ns since the epoch
};

// The numbered backups of the file, lowest number (the oldest) first, regular files only. They
// lie beside the file its name leads to, links followed, where a save makes them. Throws
// EInOutError when the folder cannot be read.
std::vector<TNumberedBackup> NumberedBackups(const std::string& FileName);

// The path the next numbered backup of the file takes: one above the highest number there, 1
// where there is none. Throws EInOutError when the folder cannot be read.
std::string NextNumberedBackup(const std::string& FileName);
