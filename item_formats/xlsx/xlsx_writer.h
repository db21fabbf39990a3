// The items as an Excel workbook (.xlsx), written with libxlsxwriter.
//
// Sheet "Items": a bold header row frozen in place, with the CSV export's column names; one row
// per used slot in slot order. The name is always a text cell and its column is formatted as
// text, so that a spreadsheet never reads 007, 3/4, 1e5 or =SUM(A1) as a number, a date or a
// formula. Slot, Cry and price are number cells; class, grade and sale status are their list
// entries (their numbers when the list has none there). Every row a base can hold carries data
// validation, so that a spreadsheet refuses a bad value as it is typed: drop-down lists for
// class, grade and sale status (their entries given in the validation), whole
// numbers in range for slot, Cry and price, and at most 30 characters of name.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "item_base/item_table.h"

// The workbook's bytes, or nothing with Error saying why the library failed.
std::optional<QByteArray> ExportXlsx(const TItemTable& Table, QString& Error);
