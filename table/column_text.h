// A record's value in a column as the table shows it: a list's entry (its number when outside
// the list), a name decoded from Windows-1251, a number in plain digits. The slot column has
// no value of the record's own: empty.
#pragma once

#include <QString>

#include "item_base/item_table.h"

QString ColumnText(const TItem& Item, int Column);
