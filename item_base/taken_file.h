// The steps of a save that holds the items file alone from its first step to its last, shared
// by the saves of items_file.cpp, by THeldItemsFile, and by ReplaceFile for any other file.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "item_base/file_identity.h"
#include "item_base/item_table.h"
#include "item_base/numbered_backup.h"
#include "item_base/posix_file.h"

// The items file opened through its links by the kernel, locked alone and known to be a
// regular file that still goes by the name the kernel reached it by; or, when there is none,
// the folder it is to be made in.
struct TTakenFile {
  TTakenFile() = default;
  TTakenFile(const TTakenFile&) = delete;
  TTakenFile& operator=(const TTakenFile&) = delete;
  // A file made here through a link to a missing file and never saved over is removed again.
  ~TTakenFile();

  std::string FileName;  // as given, for messages
  TFileHandle File;      // closed when there is no file yet
  struct stat Info {};   // of File
  bool Created = false;  // made empty here, through a link to a missing file
  TFileHandle Folder;    // the folder the file really lies in (or is to be made in)
  std::string Name;      // its name in that folder
};

// Takes FileName alone. Alone tells a refusal (a lock held elsewhere, no right to write, a
// missing folder) as making the file empty does, with EFCreateError; otherwise it is an
// EInOutError with its code. Anything that is no regular file is code 5. Access is O_RDWR for
// a file that is loaded as well, O_WRONLY for one only replaced.
void TakeFile(TTakenFile& Taken, const std::string& FileName, bool Alone, int Access = O_RDWR);

// The identity of the taken file; a file made here counts as none.
TFileIdentity IdentityOf(const TTakenFile& Taken);

// Replaces the taken file with all 1001 slots (see WriteToFile), keeping the old one as Backup
// says, and returns the new file's identity. With Expected, refuses with EFileChanged, changing
// nothing, unless the taken file is that one.
TFileIdentity SaveTaken(TTakenFile& Taken, const TItemTable& Table,
                        const std::optional<TFileIdentity>& Expected,
                        const TBackupControl& Backup = {});

// The same with any bytes in place of the table's records.
TFileIdentity SaveTaken(TTakenFile& Taken, std::string_view Bytes,
                        const std::optional<TFileIdentity>& Expected,
                        const TBackupControl& Backup = {});

// Loads the taken file's whole records as ReadFromFile does and returns its size; a missing
// file loads nothing and is 0 bytes. Throws EInOutError.
std::uint64_t LoadTaken(TTakenFile& Taken, TItemTable& Table);
