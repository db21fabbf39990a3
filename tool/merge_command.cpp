#include "item_base/items_file.h"
#include "item_changes/base_merge.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/file_failure.h"
#include "tool/load_items.h"

int MergeCommand(const TCommandLine& Line) {
  TItemTable Base{}, Ours{}, Theirs{};
  const std::string& OursFile = Line.Files[1];
  LoadItems(Line.Files[0], Base);
  LoadItems(OursFile, Ours);
  LoadItems(Line.Files[2], Theirs);
  const TMerge Merge = MergeBases(Base, Ours, Theirs);
  OnFile(OursFile, [&] { WriteToFile(Merge.Merged, OursFile); });
  // Git names OURS with a temporary name: the slot tells where each conflict is.
  for (const std::uint16_t Slot : Merge.Conflicts)
    for (const QString& Conflict : ConflictLines(Slot, Ours[Slot], Theirs[Slot]))
      Complain(Conflict);
  return Merge.Conflicts.empty() ? ExitStatus::Success : ExitStatus::Refused;
}
