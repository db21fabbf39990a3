/*
 * Turns a table into the bytes of the asked format. JSON comes straight from its exporter, xlsx
 * only once the workbook library has loaded, and CSV uses the given options or their defaults. A
 * failure gives std::nullopt with a reason in Error.
 */
#include "item_formats/export_by_format.h"

#include <QCoreApplication>

#include "item_formats/json_format.h"
#include "item_formats/xlsx_library.h"

namespace {
struct TExportByFormatTexts {
  Q_DECLARE_TR_FUNCTIONS(ExportByFormat)
};
}  // namespace

std::optional<QByteArray> ExportByFormat(const TItemTable& Table, TFormat Format,
                                         const TCsvOptions& Csv, QString& Error) {
  switch (Format) {
    case TFormat::Json:
      return ExportJson(Table);
    case TFormat::Xlsx: {
      const TXlsxLibrary* Xlsx = XlsxLibrary(Error);
      if (Xlsx == nullptr) return std::nullopt;
      QString Failure;
      std::optional<QByteArray> Workbook = Xlsx->ExportXlsx(Table, Failure);
      // Only a failed workbook writes Error, with the library's own reason wrapped in the message.
      if (!Workbook)
        Error = TExportByFormatTexts::tr("the xlsx workbook could not be made: %1").arg(Failure);
      return Workbook;
    }
    case TFormat::Csv:
      break;
  }
  return ExportCsv(Table, Csv.Separator.value_or(','), Csv.Encoding.value_or(TTextEncoding::Utf8));
}
