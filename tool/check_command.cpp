#include "item_text/file_problems.h"
#include "item_text/shown_text.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/load_items.h"

int CheckCommand(const TCommandLine& Line) {
  TItemTable Table{};
  const std::uint64_t Size = LoadItems(Line.Input(), Table);
  const QStringList Problems = FileProblems(Table, Size);
  const QString Name = VisibleBytes(Line.Input());
  QString Text;
  for (const QString& Problem : Problems) Text += Name + QStringLiteral(": ") + Problem + u'\n';
  WriteOut(Text.toUtf8());
  return Problems.isEmpty() ? ExitStatus::Success : ExitStatus::Refused;
}
