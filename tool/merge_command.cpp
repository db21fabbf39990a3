#include <cstring>
#include <exception>

#include "item_base/items_file.h"
#include "item_changes/base_diff.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "item_formats/item_fields.h"
#include "tool/load_items.h"
#include "item_text/shown_text.h"

namespace {

bool Same(const TItem& A, const TItem& B) { return std::memcmp(&A, &B, sizeof A) == 0; }

// The lines that show how our item and theirs differ in one slot.
QStringList ConflictLines(std::uint16_t Slot, const TItem& Ours, const TItem& Theirs) {
  const QString Head = QStringLiteral("slot %1: ").arg(Slot);
  const TSlotChange Change = *SlotChange(Slot, Ours, Theirs);
  const auto Item = [&](const TItem& Side) {
    if (!IsUsed(Side)) return QStringLiteral("empty");
    QStringList Fields;
    for (std::size_t At = 1; At < ItemFields.size(); ++At)
      Fields << QStringLiteral("%1 %2").arg(QLatin1StringView(ItemFields[At].Name),
                                            ShownValue(At, ItemFields[At].Write(Slot, Side).Utf8));
    return Fields.join(QStringLiteral(", "));
  };
  if (Change.Kind != TSlotChange::Changed)
    return {Head + QStringLiteral("ours %1; theirs %2").arg(Item(Ours), Item(Theirs))};
  QStringList Lines;
  for (const TFieldChange& Field : Change.Fields) {
    const QLatin1StringView Name(ItemFields[Field.Field].Name);
    Lines << Head + QStringLiteral("ours %1 %2, theirs %1 %3")
                        .arg(Name, ShownValue(Field.Field, Field.Old),
                             ShownValue(Field.Field, Field.New));
  }
  if (Change.UnusedBytesDiffer)
    Lines << Head + QStringLiteral("ours and theirs differ in unused bytes");
  return Lines;
}

}  // namespace

// Slot by slot: a side that left the slot as it was in BASE takes the other side's record;
// two sides that changed it alike agree; two that changed it differently conflict, and ours
// stays. Whole records are compared, so no byte of either side is lost unseen.
int MergeCommand(const TCommandLine& Line) {
  TItemTable Base{}, Ours{}, Theirs{};
  const std::string& OursFile = Line.Files[1];
  if (!LoadItems(Line.Files[0], Base) || !LoadItems(OursFile, Ours) ||
      !LoadItems(Line.Files[2], Theirs))
    return ExitStatus::Failure;

  TItemTable Merged = Ours;
  QStringList Conflicts;
  for (std::size_t At = 0; At < SlotCount; ++At) {
    if (Same(Ours[At], Theirs[At]) || Same(Theirs[At], Base[At])) continue;
    if (Same(Ours[At], Base[At]))
      Merged[At] = Theirs[At];
    else
      Conflicts << ConflictLines(static_cast<std::uint16_t>(At), Ours[At], Theirs[At]);
  }

  try {
    WriteToFile(Merged, OursFile);
  } catch (const std::exception& Error) {
    ComplainAbout(VisibleBytes(OursFile), QString::fromStdString(Error.what()));
    return ExitStatus::Failure;
  }
  // Git names OURS with a temporary name: the slot tells where each conflict is.
  for (const QString& Conflict : Conflicts) Complain(Conflict);
  return Conflicts.isEmpty() ? ExitStatus::Success : ExitStatus::Refused;
}
