// The xlsx code that needs libxlsxwriter and libzip. The program loads it from a module of its
// own only when a command reads or writes a workbook: linked into the program, those libraries
// (and libcrypto, which both bring in) would be mapped and bound at every start of every
// command, and would make up over half of the dynamic loader's work.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

#include "item_base/item_table.h"
#include "item_formats/xlsx_cells.h"

struct TXlsxLibrary {
  TSheetRead (*ReadFirstSheet)(QByteArrayView Workbook);
  std::optional<QByteArray> (*ExportXlsx)(const TItemTable& Table, QString& Error);
};

// The library, loaded on the first call; nothing, with Error saying why, when it cannot be.
// The program looks for it in its module (item_formats/xlsx_library_loaded.cpp); tests and fuzz targets
// link it in (item_formats/xlsx/xlsx_library_linked.cpp).
const TXlsxLibrary* XlsxLibrary(QString& Error);

// The module's one exported function and the version of TXlsxLibrary it must answer with; a
// module of another build of the tool is refused rather than called.
inline constexpr char XlsxModuleEntry[] = "vdmitems_tool_xlsx_library";
inline constexpr int XlsxModuleVersion = 1;
extern "C" const TXlsxLibrary* vdmitems_tool_xlsx_library(int Version);
