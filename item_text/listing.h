// The listing of the listed items: one text line and one selector entry per item.
#pragma once

#include <QString>
#include <QStringList>

#include "item_base/item_table.h"

// How a listing shows a name: its decoded text by default; a terminal's listing may escape it.
using TNameShown = QString (*)(const QString& Name);

// The lines of all listed items, each "<slot> <class> <name> <grade> <cry> <price> <trade>"
// (the price unsigned, a position outside its list as empty text) ended by a line break.
QString ListingText(const TItemTable& Table, TNameShown ShowName = nullptr);

// The slot numbers of the listed items in decimal, in slot order.
QStringList ListedSlotNumbers(const TItemTable& Table);
