/*
 * Merges three item tables and words the slots where the sides clash. MergeBases starts from ours
 * and copies theirs only into slots that ours left as they were in the base. ConflictLines reuses
 * SlotChange with ours as old and theirs as new.
 */
#include "item_changes/base_merge.h"

#include <QCoreApplication>

#include "item_changes/base_diff.h"
#include "item_formats/item_fields.h"

namespace {
struct TMergeTexts {
  Q_DECLARE_TR_FUNCTIONS(BaseMerge)
};
}  // namespace

TMerge MergeBases(const TItemTable& Base, const TItemTable& Ours, const TItemTable& Theirs) {
  TMerge Merge{Ours, {}};
  for (std::size_t At = 0; At < SlotCount; ++At) {
    // The sides agree, or theirs kept the base: ours, already in Merged, stays.
    if (SameRecord(Ours[At], Theirs[At]) || SameRecord(Theirs[At], Base[At])) continue;
    // Example: base A, ours A, theirs B gives B. Base A, ours B, theirs C is a conflict and keeps
    // B.
    if (SameRecord(Ours[At], Base[At]))
      Merge.Merged[At] = Theirs[At];
    else
      Merge.Conflicts.push_back(static_cast<std::uint16_t>(At));
  }
  return Merge;
}

QStringList ConflictLines(std::uint16_t Slot, const TItem& Ours, const TItem& Theirs) {
  // "slot N: " in every language, as diff's lines start.
  const QString Head = QStringLiteral("slot %1: ").arg(Slot);
  // Ours and Theirs must differ in some byte; for identical records SlotChange returns nothing to
  // dereference.
  const TSlotChange Change = *SlotChange(Slot, Ours, Theirs);
  if (Change.Kind != TSlotChange::Changed) {
    // One side is empty, and the change holds the other side's fields.
    const QString Empty = TMergeTexts::tr("empty"), Used = ItemFieldsText(Change);
    // Removed means theirs is empty, so ours is the used side.
    const bool OursUsed = Change.Kind == TSlotChange::Removed;
    return {Head + TMergeTexts::tr("ours %1; theirs %2")
                       .arg(OursUsed ? Used : Empty, OursUsed ? Empty : Used)};
  }
  QStringList Lines;
  for (const TFieldChange& Field : Change.Fields) {
    const QLatin1StringView Name(ItemFields[Field.Field].Name);
    // %1 appears twice, so the field name leads both halves.
    Lines << Head + TMergeTexts::tr("ours %1 %2, theirs %1 %3")
                        .arg(Name, ShownValue(Field.Field, Field.Old),
                             ShownValue(Field.Field, Field.New));
  }
  if (Change.UnusedBytesDiffer)
    Lines << Head + TMergeTexts::tr("ours and theirs differ in unused bytes");
  return Lines;
}
