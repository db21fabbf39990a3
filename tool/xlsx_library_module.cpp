// The entry of the module vdmitems-tool-xlsx.so: the workbook reader and writer, with the
// libraries they need.
#include "tool/xlsx_library.h"
#include "tool/xlsx_reader.h"
#include "tool/xlsx_writer.h"

extern "C" __attribute__((visibility("default"))) const TXlsxLibrary* vdmitems_tool_xlsx_library(
    int Version) {
  static constexpr TXlsxLibrary Library{&ReadFirstSheet, &ExportXlsx};
  return Version == XlsxModuleVersion ? &Library : nullptr;
}
