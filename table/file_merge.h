// The table merged with its file as another program left it, three ways, by the rule of
// `vdmitems-tool merge` (MergeBases): base = the file as last read or saved, ours = the table,
// theirs = the file now. Pure but for the read: the window asks about the conflicts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "item_base/file_identity.h"
#include "item_base/item_table.h"
#include "item_changes/base_merge.h"

struct TFileMerge {
  TItemTable Theirs{};
  TFileIdentity Seen;  // the file theirs was read from
  TMerge Merge;        // ours in every conflicting slot
  int FromTheirs = 0;  // slots changed in the file only, taken from it
  int FromOurs = 0;    // slots changed in the table only, kept
};

// Reads the file as it is now, as a load reads it over Base (slots behind its records are
// Base's, emptied), and merges it with Ours. Throws EInOutError.
TFileMerge MergeWithFile(const std::string& FileName, const TItemTable& Base,
                         const TItemTable& Ours);

// The merge with each conflict, in order, taken from theirs where TakeTheirs says so (ours
// where it is shorter).
TItemTable Resolved(const TFileMerge& Merge, const std::vector<bool>& TakeTheirs);
