#include "tool/commands.h"
#include "tool/console.h"
#include "tool/csv_format.h"
#include "tool/exit_status.h"
#include "tool/json_format.h"
#include "tool/load_items.h"

int ExportCommand(const TCommandLine& Line) {
  TItemTable Table{};
  if (!LoadItems(Line.File(), Table)) return ExitStatus::Failure;
  WriteOut(Line.Format == TFormat::Json ? ExportJson(Table) : ExportCsv(Table));
  return Finish(ExitStatus::Success);
}
