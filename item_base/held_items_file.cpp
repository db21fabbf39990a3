/*
 * Keeps one TTakenFile, and the lock taking it holds, alive from construction to destruction, and
 * passes every load and save to it.
 */
#include "item_base/held_items_file.h"

#include "item_base/taken_file.h"

THeldItemsFile::THeldItemsFile(const std::string& FileName)
    : Taken_(std::make_unique<TTakenFile>()) {
  TakeFile(*Taken_, FileName, false);
}

THeldItemsFile::~THeldItemsFile() = default;

std::uint64_t THeldItemsFile::Load(TItemTable& Table) { return LoadTaken(*Taken_, Table); }

void THeldItemsFile::Save(const TItemTable& Table, const TBackupControl& Backup) {
  SaveTaken(*Taken_, Table, std::nullopt, Backup);
}
