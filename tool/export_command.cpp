/*
 * Exports an items file as CSV (the default), JSON or xlsx. Every refusal ends with the failure
 * status. These are options unfit for the format, a workbook headed for a terminal without
 * --output, and an unavailable format, and all are checked before the items file is loaded. The
 * bytes from ExportByFormat go to standard output or replace the --output file. A write failure
 * there is thrown as EFileFailure naming that file.
 */
#include <unistd.h>

#include <QCoreApplication>

#include "item_base/replaced_file.h"
#include "item_formats/export_by_format.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/file_failure.h"
#include "tool/load_items.h"

namespace {
struct TExportTexts {
  Q_DECLARE_TR_FUNCTIONS(ExportCommand)
};
}  // namespace

int ExportCommand(const TCommandLine& Line) {
  const TFormat Format = Line.Format.value_or(TFormat::Csv);
  if (const auto Unfit = FormatOptionsProblem(Line, Format)) {
    Complain(*Unfit);
    return ExitStatus::Failure;
  }
  // A workbook is binary: on a terminal it would be noise, and may leave the terminal in a
  // state of its own.
  if (Format == TFormat::Xlsx && Line.Output.empty() && ::isatty(STDOUT_FILENO)) {
    Complain(TExportTexts::tr(
        "an xlsx workbook is not written to a terminal: give --output FILE, or redirect "
        "standard output to a file"));
    return ExitStatus::Failure;
  }
  if (const auto Unavailable = FormatUnavailable(Format)) {
    Complain(*Unavailable);
    return ExitStatus::Failure;
  }
  TItemTable Table{};
  LoadItems(Line.Input(), Table);
  QString Error;
  const std::optional<QByteArray> Bytes = ExportByFormat(Table, Format, Line.Csv, Error);
  if (!Bytes) {
    Complain(Error);
    return ExitStatus::Failure;
  }
  if (Line.Output.empty())
    WriteOut(*Bytes);
  else
    OnFile(Line.Output, [&] {
      // OnFile turns any failure of the replacement into EFileFailure naming the output file.
      ReplaceFile(Line.Output, {Bytes->constData(), std::size_t(Bytes->size())});
    });
  return ExitStatus::Success;
}
