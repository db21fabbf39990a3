#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "item_base/in_out_error.h"
#include "item_base/posix_file.h"
#include "item_formats/export_by_format.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/file_failure.h"
#include "tool/load_items.h"

namespace {

// Writes Bytes as the whole of File, created or emptied first. Throws EInOutError.
void WriteOutputFile(const std::string& File, QByteArrayView Bytes) {
  TFileHandle Handle = OpenFile(File, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  int Errno = Handle.IsOpen() ? 0 : errno;
  if (Errno == 0) {
    const TTransfer Done = WriteFully(Handle, Bytes.data(), Bytes.size());
    if (Done.Bytes != static_cast<std::size_t>(Bytes.size()))
      Errno = Done.Errno ? Done.Errno : ENOSPC;
  }
  if (Errno == 0 && !Handle.Close()) Errno = errno;
  if (Errno != 0) throw EInOutError(ErrnoToInOutCode(Errno, FolderExists(File)));
}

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
    Complain(QStringLiteral(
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
    OnFile(Line.Output, [&] { WriteOutputFile(Line.Output, *Bytes); });
  return ExitStatus::Success;
}
