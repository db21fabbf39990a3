// What an import would make of the base it replaces, and whether it may: import never removes
// or hides an item unless asked.
#pragma once

#include <QString>
#include <QStringList>

#include <bitset>
#include <cstddef>
#include <vector>

#include "item_base/item_table.h"
#include "item_changes/base_diff.h"

enum class TImportMode {
  // The base becomes the input, and may lose none of its items.
  Plain,
  // The base becomes exactly the input (--replace).
  Replace,
  // The input's slots change or are added; every other slot keeps its item (--update).
  Update,
};

struct TImportPlan {
  // The base the import would save.
  TItemTable Base{};
  // Why it may not be saved, a few lines; empty when it may.
  QStringList Refusal;
};

struct TImportRules {
  TImportMode Mode = TImportMode::Plain;
  // Whether the input may leave an empty slot before a used one (JSON, the lossless backup).
  bool GapsAllowed = false;
  // For the messages: the items file saved, and the input.
  QString OutputName, InputName;
};

// Old is the base on disk (all zero when there is none); Input the table the input gives, in
// which Named marks the slots the input names.
TImportPlan PlanImport(const TItemTable& Old, const TItemTable& Input,
                       const std::bitset<SlotCount>& Named, const TImportRules& Rules);

struct TChangeCount {
  int Changed = 0, Added = 0, Removed = 0;
};

// Used slots that became empty, empty ones that became used, and used ones with any byte
// changed, from the changes BaseDiff found from Old. Empty slots' bytes count for nothing.
TChangeCount CountChanges(const TItemTable& Old, const std::vector<TSlotChange>& Changes);

// "<Name>: 3 changed, 1 added, 0 removed"
QString ChangesLine(const QString& Name, const TChangeCount& Count);

// The slots for a message: all of them up to five, else the first five "and N more".
QString SlotList(const std::vector<std::size_t>& Slots);
