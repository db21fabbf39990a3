// The items file: a plain sequence of 44-byte records (item_table.h), record i holding slot i,
// no header. A completed save leaves all 1001 records; a file of 0 bytes is an empty base.
//
// File names are taken as the system spells them.
//
// Files are shared through advisory locks taken without waiting: loading takes a shared lock;
// every save, and making the file empty, take the file alone, so that two saves of one file
// never run at once. A lock held elsewhere is a sharing violation (code 32).
//
// The items file must be a regular file. A symbolic link to one is followed by the kernel, so
// its rules for links apply (fs.protected_symlinks): the file it leads to is read, replaced (in
// its own folder, so the link stays a link) or emptied. Any other kind of file (a folder, a
// FIFO, a device), or a link to one, is never read, written or replaced: that is a refused
// access (code 5).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "item_base/file_identity.h"
#include "item_base/in_out_error.h"  // the errors these functions raise
#include "item_base/item_table.h"
#include "item_base/numbered_backup.h"

// The name completed with the current folder.
std::string FullPathOf(std::string_view FileName);

// The identity of the file the name leads to now (links followed), or of no file when it is
// missing; empty when the system cannot tell (no right to look, for one).
std::optional<TFileIdentity> CurrentIdentity(const std::string& FileName);

// Copies the file's whole records into slots 0, 1, 2, ... (at most 1001; a trailing fragment
// and records beyond the table are ignored); later slots keep their contents. Slots read
// before a failure stay loaded. The file must be one that may be written as well as read.
// Seen, when given, gets the identity of the very file opened as soon as it is open, so that
// it tells which file was read also when the read then fails (no file when none was opened).
// Throws EInOutError.
void ReadFromFile(TItemTable& Table, const std::string& FileName, TFileIdentity* Seen = nullptr);

// Loads as ReadFromFile does, but needs only the right to read the file, and returns its size
// in bytes (a trailing fragment and records beyond the table included). Throws EInOutError.
std::uint64_t ReadFromFileReadOnly(TItemTable& Table, const std::string& FileName);

// Replaces the file with all 1001 slots, or creates it when it is missing (never its folder),
// holding it alone throughout. The records go to a new file in the file's own folder, written
// unnamed where the file system allows, given the old file's owner, group and permission bits
// as far as the system lets us, synced, and only then named and renamed over the old one, and
// only while the name still leads to the file that was opened. A save that fails or is killed
// leaves the old file as it was and, but for a kill in the instant between naming and renaming,
// nothing else; the next save removes what such a kill left. Returns the new file's identity.
// Throws EInOutError while the old file is still in place. Once the new file has replaced it,
// throws EUnconfirmedSave if the folder's sync then fails (a file system that cannot sync
// folders counts as synced).
TFileIdentity WriteToFile(const TItemTable& Table, const std::string& FileName);

// Saves as WriteToFile does, taking the file first as MakeFileEmpty would, so that another
// program holding any lock on it, a file that may not be written or a missing folder refuse
// the save with EFCreateError. With Expected, a file that is there must be that one, or the save
// throws EFileChanged with what it found, and nothing changes; a missing file is no change,
// since there is nothing to write over. Backup says how the file that is replaced is kept
// (numbered_backup.h); one that cannot be made is EBackupFailed, with nothing changed. Later
// failures are EInOutError or EUnconfirmedSave.
TFileIdentity WriteToFileAlone(const TItemTable& Table, const std::string& FileName,
                               const std::optional<TFileIdentity>& Expected = std::nullopt,
                               const TBackupControl& Backup = {});

// Replaces the file with an empty one, creating it if missing (never its folder). The lock is
// taken before anything changes, so a failure leaves the file untouched and creates nothing.
// Returns the identity of the emptied file. Throws EFCreateError while nothing has changed;
// EEmptiedUnseen once the file is empty, when the look at it then fails.
TFileIdentity MakeFileEmpty(const std::string& FileName);
