// The formats a base is written in and read from, and the one a file's name chooses.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

enum class TFormat { Csv, Json, Xlsx };

// JSON for a name ending in ".json", xlsx for one ending in ".xlsx" (in any case), else CSV.
TFormat FormatOfName(std::string_view FileName);

// Why the format cannot be read or written here and now (the xlsx module could not be loaded);
// nothing when it can.
std::optional<QString> FormatUnavailable(TFormat Format);
