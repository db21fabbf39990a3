/*
 * Runs the check command: it loads the items file named on the command line, prints each problem
 * FileProblems finds as a "file: problem" line, and exits Refused if any problem was found,
 * Success if none, and Failure if the file could not be loaded.
 */
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "item_text/file_problems.h"
#include "tool/load_items.h"
#include "item_text/shown_text.h"

int CheckCommand(const TCommandLine& Line) {
  TItemTable Table{};
  const auto Size = LoadItems(Line.File(), Table);
  if (!Size) return ExitStatus::Failure;
  const QStringList Problems = FileProblems(Table, *Size);
  const QString Name = VisibleBytes(Line.File());
  QString Text;
  // The file name is passed through VisibleBytes once and put in front of every problem line.
  for (const QString& Problem : Problems) Text += Name + QStringLiteral(": ") + Problem + u'\n';
  WriteOut(Text.toUtf8());
  return Finish(Problems.isEmpty() ? ExitStatus::Success : ExitStatus::Refused);
}
