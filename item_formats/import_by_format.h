// An import in whichever format its input is in.
#pragma once

#include <QByteArrayView>
#include <QString>

#include "item_formats/csv_format.h"
#include "item_formats/file_format.h"
#include "item_formats/import_result.h"

// The base from Input in Format; InputName names the input in the messages. Csv's separator and
// encoding are for CSV alone, its Renumber for CSV and xlsx; JSON restores its slots as they are.
TImport ImportByFormat(QByteArrayView Input, const QString& InputName, TFormat Format,
                       const TCsvOptions& Csv);
