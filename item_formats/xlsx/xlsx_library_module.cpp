// The entry of the module vdmitems-tool-xlsx.so: the workbook reader and writer, with the
// libraries they need.
#include "item_formats/xlsx_library.h"
#include "item_formats/xlsx/xlsx_reader.h"
#include "item_formats/xlsx/xlsx_writer.h"

extern "C" __attribute__((visibility("default"))) const TXlsxLibrary* vdmitems_tool_xlsx_library(
    int Version) {
  static constexpr TXlsxLibrary Library{&ReadFirstSheet, &ExportXlsx};
  return Version == XlsxModuleVersion ? &Library : nullptr;
}
