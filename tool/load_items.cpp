#include "tool/load_items.h"

#include <exception>

#include "item_base/items_file.h"
#include "tool/console.h"

std::optional<std::uint64_t> LoadItems(const QString& File, TItemTable& Table) {
  try {
    return ReadFromFileReadOnly(Table, SystemFileName(File));
  } catch (const std::exception& Error) {
    ComplainAbout(File, QString::fromStdString(Error.what()));
    return std::nullopt;
  }
}
