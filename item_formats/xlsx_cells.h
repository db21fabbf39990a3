// The cells of a workbook's sheet as the tool takes them, and how a spreadsheet names and shows
// them. Plain Qt Core: the reading itself (item_formats/xlsx/xlsx_reader.h) is loaded only when it is needed.
#pragma once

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

// A cell's name as a spreadsheet shows it: column 4, row 7 is "E7".
QString CellName(int Column, int Row);

// A number cell's value as a whole number in decimal digits ("1500.0" and "1.5E3" give "1500"),
// or nothing when it has a fraction or is not a number.
std::optional<QString> WholeDigits(const QString& Value);
