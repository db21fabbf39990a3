#include <exception>

#include "item_base/items_file.h"
#include "item_changes/base_merge.h"
#include "item_text/shown_text.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/load_items.h"

int MergeCommand(const TCommandLine& Line) {
  TItemTable Base{}, Ours{}, Theirs{};
  const std::string& OursFile = Line.Files[1];
  if (!LoadItems(Line.Files[0], Base) || !LoadItems(OursFile, Ours) ||
      !LoadItems(Line.Files[2], Theirs))
    return ExitStatus::Failure;
  const TMerge Merge = MergeBases(Base, Ours, Theirs);
  try {
    WriteToFile(Merge.Merged, OursFile);
  } catch (const std::exception& Error) {
    ComplainAbout(VisibleBytes(OursFile), QString::fromStdString(Error.what()));
    return ExitStatus::Failure;
  }
  // Git names OURS with a temporary name: the slot tells where each conflict is.
  for (const std::uint16_t Slot : Merge.Conflicts)
    for (const QString& Conflict : ConflictLines(Slot, Ours[Slot], Theirs[Slot]))
      Complain(Conflict);
  return Merge.Conflicts.empty() ? ExitStatus::Success : ExitStatus::Refused;
}
