// The backup a save makes of the items file it replaces (numbered_backup.h), shared by the saves
// of items_file.cpp and THeldItemsFile. It is made while the save holds the file alone, after the
// new file is written and before that one takes the file's name: a backup that cannot be made
// stops the save with nothing changed, and a save that fails makes no numbered backup.
#pragma once

#include <string>

#include "item_base/numbered_backup.h"

struct TTakenFile;

class TSaveBackup {
 public:
  // Keeps the taken file as it is now, as Control says, beside it in its folder: a copy of its
  // bytes with its permission bits, its owner and group as far as the system lets, and its
  // times, synced, that takes its name only once complete. Nothing for a missing file or one
  // made by this save. Throws EBackupFailed, leaving no new name behind.
  TSaveBackup(const TTakenFile& Taken, const TBackupControl& Control);
  TSaveBackup(const TSaveBackup&) = delete;
  TSaveBackup& operator=(const TSaveBackup&) = delete;
  // A numbered backup of a save that never replaced the file is removed again.
  ~TSaveBackup();

  // The new file has replaced the old one: the backup stays, and a numbered one lets only the
  // newest KeptNumberedBackups remain. Removing an older one is best effort: the save is done.
  void Kept();

 private:
  const TTakenFile& Taken_;
  std::string Numbered_;  // the numbered backup made here, until kept
};
