// Imports any bytes as CSV and as JSON, the way vdmitems-tool import reads its input. No input
// may crash or read outside the table. An accepted input, exported again and imported again,
// must give the same bytes, and its JSON export must bring back every byte of the table; both
// JSON readers must read it alike.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "item_formats/csv_format.h"
#include "item_formats/json_format.h"

namespace {

void Check(bool Ok, const char* What) {
  if (!Ok) {
    std::fprintf(stderr, "tool_import_fuzz: %s\n", What);
    std::abort();
  }
}

bool SameTable(const TItemTable& A, const TItemTable& B) {
  return std::memcmp(A.data(), B.data(), sizeof A) == 0;
}

template <typename Importer, typename Exporter>
void RoundTrip(const TImport& Import, Importer&& Import2, Exporter&& Export) {
  Check(Import.Accepted() || Import.Warnings.isEmpty(), "warnings for a refused input");
  if (!Import.Accepted()) return;
  const TImport Again = Import2(Export(Import.Table), QStringLiteral("again"));
  Check(Again.Accepted(), "its own export was refused");
  Check(SameTable(Again.Table, Import.Table), "export and import changed the table");
  const TImport Json = ImportJson(ExportJson(Import.Table), QStringLiteral("json"));
  Check(Json.Accepted() && SameTable(Json.Table, Import.Table), "the JSON export lost bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const QByteArrayView Input(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
  // CSV in the dialect found from the bytes, exported and read back in the default one.
  RoundTrip(
      ImportCsv(Input, QStringLiteral("in")),
      [](QByteArrayView Text, const QString& Name) { return ImportCsv(Text, Name); },
      [](const TItemTable& Table) { return ExportCsv(Table); });
  const TImport Json = ImportJson(Input, QStringLiteral("in"));
  RoundTrip(Json, ImportJson, ExportJson);
  // The quick reader takes exactly what the reader that words the problems takes.
  const TImport Worded = ImportJsonWordingProblems(Input, QStringLiteral("in"));
  Check(Json.Accepted() == Worded.Accepted(), "the two JSON readers disagree on the input");
  Check(
      !Json.Accepted() || (SameTable(Json.Table, Worded.Table) && Json.Warnings == Worded.Warnings),
      "the two JSON readers read the input differently");
  return 0;
}
