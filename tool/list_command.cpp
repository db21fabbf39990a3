/*
 * Loads the items file for reading and writes its listing to standard output, with names shown as
 * terminal text.
 */
#include "item_text/listing.h"
#include "item_text/shown_text.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/load_items.h"

int ListCommand(const TCommandLine& Line) {
  TItemTable Table{};
  LoadItems(Line.Input(), Table);
  WriteOut(ListingText(Table, &TerminalName).toUtf8());
  return ExitStatus::Success;
}
