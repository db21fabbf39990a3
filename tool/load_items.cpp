/*
 * Reads the items file read-only into the table. A thrown failure is reported against the file's
 * visible name and yields no size.
 */
#include "tool/load_items.h"

#include <exception>

#include "item_base/items_file.h"
#include "tool/console.h"
#include "item_text/shown_text.h"

std::optional<std::uint64_t> LoadItems(const std::string& File, TItemTable& Table) {
  try {
    return ReadFromFileReadOnly(Table, File);
  } catch (const std::exception& Error) {
    ComplainAbout(VisibleBytes(File), QString::fromStdString(Error.what()));
    return std::nullopt;
  }
}
