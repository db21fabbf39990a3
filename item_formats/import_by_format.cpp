/*
 * Hands the input to the importer of its format: CSV takes all the options, xlsx only Renumber,
 * JSON none.
 */
#include "item_formats/import_by_format.h"

#include "item_formats/json_format.h"
#include "item_formats/xlsx_format.h"

TImport ImportByFormat(QByteArrayView Input, const QString& InputName, TFormat Format,
                       const TCsvOptions& Csv) {
  switch (Format) {
    case TFormat::Json:
      return ImportJson(Input, InputName);
    case TFormat::Xlsx:
      return ImportXlsx(Input, InputName, Csv.Renumber);
    case TFormat::Csv:
      break;
  }
  return ImportCsv(Input, InputName, Csv);
}
