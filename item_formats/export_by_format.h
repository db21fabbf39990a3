// An export in whichever format is asked for.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "item_base/item_table.h"
#include "item_formats/csv_format.h"
#include "item_formats/file_format.h"

// The bytes of Table in Format (CSV with Csv's separator and encoding, ',' and UTF-8 when they
// are unset); nothing, with Error saying why, when the workbook could not be made.
std::optional<QByteArray> ExportByFormat(const TItemTable& Table, TFormat Format,
                                         const TCsvOptions& Csv, QString& Error);
