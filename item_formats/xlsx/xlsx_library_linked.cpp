// The xlsx library linked in, for the tests and fuzz targets that call the tool's code in
// their own process.
#include "item_formats/xlsx_library.h"
#include "item_formats/xlsx/xlsx_reader.h"
#include "item_formats/xlsx/xlsx_writer.h"

const TXlsxLibrary* XlsxLibrary(QString&) {
  static constexpr TXlsxLibrary Library{&ReadFirstSheet, &ExportXlsx};
  return &Library;
}
