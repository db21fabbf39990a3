// The items file: a plain sequence of 44-byte records (item_table.h), record i holding slot i,
// no header. A completed save leaves all 1001 records; a file of 0 bytes is an empty base.
//
// Files are shared through advisory locks taken without waiting: loading and saving take a
// shared lock, making the file empty an exclusive one. A lock held elsewhere is a sharing
// violation (code 32).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "item_base/item_table.h"

// The items file, relative to the current folder. The backslash is the folder separator.
inline constexpr std::string_view DataFileName = "data\\vdmitems.dat";

// A file name as this system spells it: each backslash becomes the folder separator.
std::string NativeFileName(std::string_view FileName);

// The name completed with the current folder.
std::string FullPathOf(std::string_view FileName);

// Copies the file's whole records into slots 0, 1, 2, ... (at most 1001; a trailing fragment
// and records beyond the table are ignored); later slots keep their contents. Slots read
// before a failure stay loaded. Throws EInOutError.
void ReadFromFile(TItemTable& Table, const std::string& FileName);

// Loads as ReadFromFile does, but needs only the right to read the file, and returns its size
// in bytes (a trailing fragment and records beyond the table included). Throws EInOutError.
std::uint64_t ReadFromFileReadOnly(TItemTable& Table, const std::string& FileName);

// Replaces the file with all 1001 slots in one step: the records go to a new file in the same
// folder that is then renamed over the old one, so a failure leaves the old file as it was.
// The new file keeps the old one's permission bits. Throws EInOutError.
void WriteToFile(const TItemTable& Table, const std::string& FileName);

// Replaces the file with an empty one, creating it if missing (never its folder). A failure
// leaves the file untouched. Throws EFCreateError.
void MakeFileEmpty(const std::string& FileName);

// Fails as MakeFileEmpty would, without changing or creating anything. Throws EFCreateError.
void CheckCanCreateFile(const std::string& FileName);
