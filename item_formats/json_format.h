// The items as one JSON object that keeps every byte of the 1001 slots:
//
//   {"version": 1,
//    "items": [{"slot": 0, "class": "Blunt", "name": "...", "grade": "NO-Grade",
//               "cry": 1500, "price": 2215248, "trade": "Продается"}, ...],
//    "empty": [{"slot": 7, "raw": "<88 hex digits>"}, ...]}
//
// "items" holds the used slots in slot order, with the fields of the CSV export. An item whose
// record holds more than these fields say carries "raw", the record's 44 bytes in hex, and an
// item whose length byte is above 30 carries "length". "empty" holds the empty slots whose bytes
// are not all zero. An import starts from a table of zero bytes, puts each "raw" into its slot
// and writes the readable fields over it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "item_base/item_table.h"
#include "item_formats/import_result.h"

QByteArray ExportJson(const TItemTable& Table);

// InputName names the input in the messages ("<InputName>: items[K]: ...").
TImport ImportJson(QByteArrayView Input, const QString& InputName);

// The slower reader that ImportJson hands any input with a problem to, alone; for every input
// it gives what ImportJson gives (the fuzz target compares them).
TImport ImportJsonWordingProblems(QByteArrayView Input, const QString& InputName);
