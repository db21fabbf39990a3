#include "item_text/listing.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/load_items.h"

int ListCommand(const TCommandLine& Line) {
  TItemTable Table{};
  if (!LoadItems(Line.File(), Table)) return ExitStatus::Failure;
  WriteOut(ListingText(Table).toUtf8());
  return Finish(ExitStatus::Success);
}
