// The items file loaded for reading only, with its failure reported as the window shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "item_base/item_table.h"

// Loads File into Table (all zero before) and returns the file's size; on a failure reports
// "vdmitems-tool: <File>: <message>." and returns nothing.
std::optional<std::uint64_t> LoadItems(const std::string& File, TItemTable& Table);
