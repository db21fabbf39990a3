// What is wrong with a loaded items file, as check reports it.
#pragma once

#include <QStringList>

#include <cstdint>

#include "item_base/item_table.h"

// One line per problem, in the order of the file's bytes: the slots' problems in slot order,
// then records beyond the table, then a trailing fragment. FileSize is the file's size in bytes.
// A clean file has none.
QStringList FileProblems(const TItemTable& Table, std::uint64_t FileSize);
