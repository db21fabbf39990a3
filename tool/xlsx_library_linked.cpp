// The xlsx library linked in, for the tests and fuzz targets that call the tool's code in
// their own process.
#include "tool/xlsx_library.h"
#include "tool/xlsx_reader.h"
#include "tool/xlsx_writer.h"

const TXlsxLibrary* XlsxLibrary(QString&) {
  static constexpr TXlsxLibrary Library{&ReadFirstSheet, &ExportXlsx};
  return &Library;
}
