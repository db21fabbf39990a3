// The items file loaded for reading only.
#pragma once

#include <cstdint>
#include <string>

#include "item_base/item_table.h"

// Loads File into Table (all zero before) and returns the file's size. Throws EFileFailure.
std::uint64_t LoadItems(const std::string& File, TItemTable& Table);
