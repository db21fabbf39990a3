/*
 * Loads two item files, prints each changed slot's lines from BaseDiff to standard output, and
 * passes the refused status to Finish when any slot differs.
 */
#include "item_changes/base_diff.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/load_items.h"

int DiffCommand(const TCommandLine& Line) {
  TItemTable Old{}, New{};
  // If the first file fails to load, the second is never read.
  if (!LoadItems(Line.Files[0], Old) || !LoadItems(Line.Files[1], New)) return ExitStatus::Failure;
  const std::vector<TSlotChange> Changes = BaseDiff(Old, New);
  QString Text;
  for (const TSlotChange& Change : Changes)
    for (const QString& Shown : ChangeLines(Change)) Text += Shown + u'\n';
  WriteOut(Text.toUtf8());
  return Finish(Changes.empty() ? ExitStatus::Success : ExitStatus::Refused);
}
