// A base from an Excel workbook: the first sheet's first row that holds anything names the
// columns (the CSV export's names, in any order and case); every later row that holds anything
// is an item. A text cell is taken as it is; a number cell in the name column is its digits as
// a spreadsheet shows them, elsewhere a whole number ("1500.0" is 1500, "1500.5" is refused).
#pragma once

#include <QByteArrayView>
#include <QString>

#include "item_formats/import_result.h"

// InputName names the input in the messages: "<InputName>: <sheet>!E7: ...". Renumber takes
// the rows as slots 0, 1, 2, ... in their order, whatever their slot cells hold.
TImport ImportXlsx(QByteArrayView Input, const QString& InputName, bool Renumber);
