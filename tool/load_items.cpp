#include "tool/load_items.h"

#include "item_base/items_file.h"
#include "tool/file_failure.h"

std::uint64_t LoadItems(const std::string& File, TItemTable& Table) {
  return OnFile(File, [&] { return ReadFromFileReadOnly(Table, File); });
}
