#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "item_base/in_out_error.h"
#include "item_base/posix_file.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "item_formats/csv_format.h"
#include "tool/exit_status.h"
#include "item_formats/json_format.h"
#include "tool/load_items.h"
#include "item_text/shown_text.h"
#include "item_formats/xlsx_library.h"

namespace {

// Writes Bytes as the whole of File, created or emptied first; false after reporting a failure
// as every other file error of the tool.
bool WriteOutputFile(const std::string& File, QByteArrayView Bytes) {
  TFileHandle Handle = OpenFile(File, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  int Errno = Handle.IsOpen() ? 0 : errno;
  if (Errno == 0) {
    const TTransfer Done = WriteFully(Handle, Bytes.data(), Bytes.size());
    if (Done.Bytes != static_cast<std::size_t>(Bytes.size()))
      Errno = Done.Errno ? Done.Errno : ENOSPC;
  }
  if (Errno == 0 && !Handle.Close()) Errno = errno;
  if (Errno == 0) return true;
  ComplainAbout(
      VisibleBytes(File),
      QString::fromStdString(EInOutError(ErrnoToInOutCode(Errno, FolderExists(File))).what()));
  return false;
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
  const TXlsxLibrary* Xlsx = nullptr;
  if (Format == TFormat::Xlsx) {
    QString Error;
    Xlsx = XlsxLibrary(Error);
    if (Xlsx == nullptr) {
      Complain(Error);
      return ExitStatus::Failure;
    }
  }
  TItemTable Table{};
  if (!LoadItems(Line.File(), Table)) return ExitStatus::Failure;

  QByteArray Bytes;
  switch (Format) {
    case TFormat::Json:
      Bytes = ExportJson(Table);
      break;
    case TFormat::Xlsx: {
      QString Error;
      std::optional<QByteArray> Workbook = Xlsx->ExportXlsx(Table, Error);
      if (!Workbook) {
        Complain(QStringLiteral("the xlsx workbook could not be made: %1").arg(Error));
        return ExitStatus::Failure;
      }
      Bytes = std::move(*Workbook);
      break;
    }
    case TFormat::Csv:
      Bytes = ExportCsv(Table, Line.Separator.value_or(','),
                        Line.Encoding.value_or(TTextEncoding::Utf8));
      break;
  }
  if (!Line.Output.empty())
    return WriteOutputFile(Line.Output, Bytes) ? ExitStatus::Success : ExitStatus::Failure;
  WriteOut(Bytes);
  return Finish(ExitStatus::Success);
}
