#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

#include "item_base/items_file.h"
#include "item_base/posix_file.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/csv_format.h"
#include "tool/exit_status.h"
#include "tool/json_format.h"
#include "tool/shown_text.h"

namespace {

// Far more than any base of 1001 items needs, so that an endless input is refused in time.
constexpr qsizetype InputLimit = 16 * 1024 * 1024;

// The whole input, at most one byte past the limit. Throws EInOutError, with the code any other
// file error of the tool has.
QByteArray ReadInput(const std::string& Name) {
  const bool Standard = Name == StandardInput;
  TFileHandle File = Standard ? TFileHandle(STDIN_FILENO) : OpenFile(Name, O_RDONLY);
  if (!File.IsOpen()) {
    const int Errno = errno;
    throw EInOutError(ErrnoToInOutCode(Errno, Errno == ENOENT && FolderExists(Name)));
  }
  // Standard input is the caller's: the handle lends it and gives it back.
  struct TLent {
    TFileHandle& File;
    bool Lent;
    ~TLent() {
      if (Lent) File.Release();
    }
  } Lent{File, Standard};

  constexpr qsizetype Chunk = 64 * 1024;
  QByteArray Bytes;
  while (Bytes.size() <= InputLimit) {
    const qsizetype Before = Bytes.size();
    Bytes.resize(Before + Chunk);
    const TTransfer Done = ReadFully(File, Bytes.data() + Before, Chunk);
    Bytes.resize(Before + static_cast<qsizetype>(Done.Bytes));
    if (Done.Errno != 0) throw EInOutError(ErrnoToInOutCode(Done.Errno, true));
    if (static_cast<qsizetype>(Done.Bytes) < Chunk) break;
  }
  return Bytes;
}

TFormat FormatOf(const TCommandLine& Line) {
  if (Line.Format) return *Line.Format;
  const std::string& Name = Line.File();
  const std::string Json = ".json";
  const bool IsJson =
      Name.size() >= Json.size() &&
      QByteArrayView(Name).last(Json.size()).compare(Json, Qt::CaseInsensitive) == 0;
  return IsJson ? TFormat::Json : TFormat::Csv;
}

}  // namespace

int ImportCommand(const TCommandLine& Line) {
  const QString InputName = VisibleBytes(Line.File()), OutputName = VisibleBytes(Line.Output);
  QByteArray Input;
  try {
    Input = ReadInput(Line.File());
  } catch (const std::exception& Error) {
    ComplainAbout(InputName, QString::fromStdString(Error.what()));
    return ExitStatus::Failure;
  }
  if (Input.size() > InputLimit) {
    Complain(QStringLiteral("%1: more than %2 MiB, far too much for a base of 1001 items")
                 .arg(InputName)
                 .arg(InputLimit / (1024 * 1024)));
    return ExitStatus::Refused;
  }

  const TImport Import =
      FormatOf(Line) == TFormat::Json ? ImportJson(Input, InputName) : ImportCsv(Input, InputName);
  ComplainOfProblems(Import.Errors);
  if (!Import.Accepted()) {
    const qsizetype Count = Import.Errors.Count();
    Complain(QStringLiteral("%1 not saved: the input has %2 error%3")
                 .arg(OutputName)
                 .arg(Count)
                 .arg(Count == 1 ? "" : "s"));
    return ExitStatus::Refused;
  }
  for (const QString& Warning : Import.Warnings) Complain(Warning);

  try {
    WriteToFile(Import.Table, Line.Output);
  } catch (const std::exception& Error) {
    ComplainAbout(OutputName, QString::fromStdString(Error.what()));
    return ExitStatus::Failure;
  }
  return Finish(ExitStatus::Success);
}
