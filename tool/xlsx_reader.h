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
#include <QList>
#include <QString>

#include <optional>

struct TSheetCell {
  int Column = 0;  // from 0: A is 0
  bool IsNumber = false;
  QString Value;
};

struct TSheetRow {
  int Number = 1;  // as the sheet numbers it, from 1
  QList<TSheetCell> Cells;
};

struct TSheet {
  QString Name;
  QList<TSheetRow> Rows;  // in sheet order; rows without cells are left out
};

struct TSheetRead {
  std::optional<TSheet> Sheet;
  QString Error;  // why there is no sheet
};

inline constexpr qint64 UnpackLimit = 32 * 1024 * 1024;

TSheetRead ReadFirstSheet(QByteArrayView Workbook);

// A cell's name as a spreadsheet shows it: column 4, row 7 is "E7".
QString CellName(int Column, int Row);

// A number cell's value as a whole number in decimal digits ("1500.0" and "1.5E3" give "1500"),
// or nothing when it has a fraction or is not a number.
std::optional<QString> WholeDigits(const QString& Value);
