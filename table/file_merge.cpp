/*
 * Reads the file over a copy of Base and merges base, ours and theirs with MergeBases, counting
 * the slots changed on one side only. Resolved then copies theirs over the merged table for each
 * conflict the caller picked.
 */
#include "table/file_merge.h"

#include "item_base/items_file.h"

TFileMerge MergeWithFile(const std::string& FileName, const TItemTable& Base,
                         const TItemTable& Ours) {
  TFileMerge Result;
  Result.Theirs = Base;
  InitItems(Result.Theirs);
  ReadFromFile(Result.Theirs, FileName, &Result.Seen);
  Result.Merge = MergeBases(Base, Ours, Result.Theirs);
  // A slot changed on both sides, or on neither, counts in neither tally.
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot) {
    const bool OursChanged = !SameRecord(Ours[Slot], Base[Slot]);
    const bool TheirsChanged = !SameRecord(Result.Theirs[Slot], Base[Slot]);
    Result.FromTheirs += TheirsChanged && !OursChanged;
    Result.FromOurs += OursChanged && !TheirsChanged;
  }
  return Result;
}

TItemTable Resolved(const TFileMerge& Merge, const std::vector<bool>& TakeTheirs) {
  TItemTable Table = Merge.Merge.Merged;
  const std::vector<std::uint16_t>& Conflicts = Merge.Merge.Conflicts;
  // Entries of TakeTheirs past the last conflict are ignored; conflicts past the end of TakeTheirs
  // stay as merged.
  for (std::size_t At = 0; At < Conflicts.size() && At < TakeTheirs.size(); ++At)
    if (TakeTheirs[At]) Table[Conflicts[At]] = Merge.Theirs[Conflicts[At]];
  return Table;
}
