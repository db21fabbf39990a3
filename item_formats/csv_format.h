// The items as comma-separated values: a header row "slot,class,name,grade,cry,price,trade",
// then one row per used slot in slot order; UTF-8 with a byte order mark, CRLF line ends. The
// separator and the encoding may be those a spreadsheet under another locale writes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

#include "item_base/item_table.h"
#include "item_formats/csv_text.h"
#include "item_formats/import_result.h"

// Every used slot, listed or not. Class, grade and sale status are their list entries, or their
// numbers when the list has no entry there.
QByteArray ExportCsv(const TItemTable& Table, char Separator = ',',
                     TTextEncoding Encoding = TTextEncoding::Utf8);

struct TCsvReading {
  // Found from the bytes when left unset.
  std::optional<TTextEncoding> Encoding;
  std::optional<char> Separator;
  // The rows are slots 0, 1, 2, ... in their order; the slot column may be left out.
  bool Renumber = false;
};

// A base from a header row naming the columns (in any order and case) and one row per item.
// A byte order mark at the start is skipped, and so are rows whose fields are all empty.
// Counts may be grouped by threes ("2 215 248"). InputName names the input in the messages
// ("<InputName>:<line>: ...").
TImport ImportCsv(QByteArrayView Input, const QString& InputName, const TCsvReading& Reading = {});
