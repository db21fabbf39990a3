// The items file: a plain sequence of 44-byte records (item_table.h), record i holding slot i,
// no header. A completed save leaves all 1001 records; a file of 0 bytes is an empty base.
//
// Files are shared through advisory locks taken without waiting: loading and WriteToFile take
// a shared lock, making the file empty and WriteToFileAlone an exclusive one. A lock held
// elsewhere is a sharing violation (code 32).
//
// The items file must be a regular file. A symbolic link to one is followed: the file it
// leads to is read, replaced (in its own folder, so the link stays a link) or emptied. Any
// other kind of file (a folder, a FIFO, a device), or a link to one, is never read, written
// or replaced: that is a refused access (code 5).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "item_base/in_out_error.h"  // the errors these functions raise
#include "item_base/item_table.h"

// The items file, relative to the current folder. The backslash is the folder separator.
inline constexpr std::string_view DataFileName = "data\\vdmitems.dat";

// A file name as this system spells it: each backslash becomes the folder separator.
std::string NativeFileName(std::string_view FileName);

// The name completed with the current folder.
std::string FullPathOf(std::string_view FileName);

// Copies the file's whole records into slots 0, 1, 2, ... (at most 1001; a trailing fragment
// and records beyond the table are ignored); later slots keep their contents. Slots read
// before a failure stay loaded. The file must be one that may be written as well as read.
// Throws EInOutError.
void ReadFromFile(TItemTable& Table, const std::string& FileName);

// Loads as ReadFromFile does, but needs only the right to read the file, and returns its size
// in bytes (a trailing fragment and records beyond the table included). Throws EInOutError.
std::uint64_t ReadFromFileReadOnly(TItemTable& Table, const std::string& FileName);

// Replaces the file with all 1001 slots, or creates it when it is missing (never its folder).
// The records go to a new file in the file's folder, written unnamed where the file system
// allows, synced, and only then named and renamed over the old one: a save that fails or is
// killed leaves the old file as it was and, but for a kill in the instant between naming and
// renaming, nothing else. The new file keeps the old one's permission bits.
// Throws EInOutError while the old file is still in place. Once the new file has replaced it,
// throws EUnconfirmedSave if the folder's sync then fails (a file system that cannot sync
// folders counts as synced).
void WriteToFile(const TItemTable& Table, const std::string& FileName);

// Saves as WriteToFile does, with one open and one lock for the whole save, taking the file
// first as MakeFileEmpty would: alone, so that another program holding any lock on it, a file
// that may not be written or a missing folder refuse the save with EFCreateError. Later
// failures are EInOutError or EUnconfirmedSave, as for WriteToFile.
void WriteToFileAlone(const TItemTable& Table, const std::string& FileName);

// Replaces the file with an empty one, creating it if missing (never its folder). The lock is
// taken before anything changes, so a failure leaves the file untouched and creates nothing.
// Throws EFCreateError.
void MakeFileEmpty(const std::string& FileName);
