#include "item_changes/base_diff.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/load_items.h"

int DiffCommand(const TCommandLine& Line) {
  TItemTable Old{}, New{};
  LoadItems(Line.Files[0], Old);
  LoadItems(Line.Files[1], New);
  const std::vector<TSlotChange> Changes = BaseDiff(Old, New);
  WriteOut(ChangesText(Changes).toUtf8());
  return Changes.empty() ? ExitStatus::Success : ExitStatus::Refused;
}
