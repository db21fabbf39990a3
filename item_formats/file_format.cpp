/*
 * Picks a format from a file name's ending and tells whether it can be used now; only xlsx can be
 * refused, when its library does not load.
 */
#include "item_formats/file_format.h"

#include <QByteArrayView>

#include "item_formats/xlsx_library.h"

namespace {

// Compares the name's last Suffix.size() bytes without case; a name shorter than the suffix never
// matches.
bool EndsWith(std::string_view Name, QByteArrayView Suffix) {
  return Name.size() >= static_cast<std::size_t>(Suffix.size()) &&
         QByteArrayView(Name).last(Suffix.size()).compare(Suffix, Qt::CaseInsensitive) == 0;
}

}  // namespace

TFormat FormatOfName(std::string_view FileName) {
  if (EndsWith(FileName, ".json")) return TFormat::Json;
  if (EndsWith(FileName, ".xlsx")) return TFormat::Xlsx;
  return TFormat::Csv;
}

std::optional<QString> FormatUnavailable(TFormat Format) {
  if (QString Unloaded; Format == TFormat::Xlsx && !XlsxLibrary(Unloaded)) return Unloaded;
  return std::nullopt;
}
