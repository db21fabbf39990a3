// The cells of an Excel workbook's first sheet (.xlsx, Office Open XML), read with libzip and
// Qt's QXmlStreamReader.
//
// The first sheet is the first <sheet> of xl/workbook.xml, found through its relationship in
// xl/_rels/workbook.xml.rels, whatever its name or part. Text comes from shared strings (their
// runs joined, phonetic hints left out), inline strings and formula results; a number cell keeps
// its value as the file writes it ("1500", "1500.0", "1.5E3"). "_xHHHH_" escapes in text are
// undone. Unpacking is bounded: an archive whose entries would unpack to more than UnpackLimit
// bytes in all is refused, whatever its entries claim.
#pragma once

#include <QByteArrayView>

#include "item_formats/xlsx_cells.h"

inline constexpr qint64 UnpackLimit = 32 * 1024 * 1024;

TSheetRead ReadFirstSheet(QByteArrayView Workbook);
