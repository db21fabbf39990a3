// The items file held alone for as long as a program needs it unchanged by any other: from
// before it reads the old base until the new one has replaced it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "item_base/in_out_error.h"  // the errors it raises
#include "item_base/item_table.h"
#include "item_base/numbered_backup.h"

struct TTakenFile;

class THeldItemsFile {
 public:
  // Takes the file alone, without waiting: a lock held elsewhere is the sharing violation
  // (code 32); the file must be one that may be written. A missing file is an empty base,
  // made by Save. Throws EInOutError.
  explicit THeldItemsFile(const std::string& FileName);
  THeldItemsFile(const THeldItemsFile&) = delete;
  THeldItemsFile& operator=(const THeldItemsFile&) = delete;
  ~THeldItemsFile();

  // Loads the file's whole records into the table as ReadFromFile does; returns the file's
  // size in bytes, 0 when it is missing. Throws EInOutError.
  std::uint64_t Load(TItemTable& Table);

  // Replaces the file with all 1001 slots, as WriteToFile does, still holding it, and keeps the
  // file it replaces as Backup says (EBackupFailed, with nothing changed, when it cannot). Throws
  // EInOutError, or EUnconfirmedSave once the new file is in place.
  void Save(const TItemTable& Table, const TBackupControl& Backup = {});

 private:
  std::unique_ptr<TTakenFile> Taken_;
};
