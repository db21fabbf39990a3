#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "item_base/held_items_file.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/csv_format.h"
#include "tool/exit_status.h"
#include "tool/json_format.h"

namespace {

// Far more than any base of 1001 items needs, so that an endless input is refused in time.
constexpr qsizetype InputLimit = 16 * 1024 * 1024;

// A descriptor that closes itself, unless it is standard input.
class TInput {
 public:
  explicit TInput(const QString& Name)
      : Fd_(Name == StandardInput ? STDIN_FILENO
                                  : ::open(SystemFileName(Name).c_str(), O_RDONLY | O_CLOEXEC)) {}
  TInput(const TInput&) = delete;
  TInput& operator=(const TInput&) = delete;
  ~TInput() {
    if (Fd_ > STDIN_FILENO) ::close(Fd_);
  }
  int Fd() const { return Fd_; }

 private:
  int Fd_;
};

// The whole input, at most one byte past the limit; the errno of a failure otherwise.
std::optional<QByteArray> ReadInput(const QString& Name, int& Errno) {
  TInput Input(Name);
  if (Input.Fd() < 0) {
    Errno = errno;
    return std::nullopt;
  }
  QByteArray Bytes;
  char Buffer[64 * 1024];
  while (Bytes.size() <= InputLimit) {
    const ssize_t Got = ::read(Input.Fd(), Buffer, sizeof Buffer);
    if (Got == 0) return Bytes;
    if (Got < 0) {
      if (errno == EINTR) continue;
      Errno = errno;
      return std::nullopt;
    }
    Bytes.append(Buffer, Got);
  }
  return Bytes;
}

TFormat FormatOf(const TCommandLine& Line) {
  if (Line.Format) return *Line.Format;
  return Line.File.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? TFormat::Json
                                                                          : TFormat::Csv;
}

}  // namespace

int ImportCommand(const TCommandLine& Line) {
  int Errno = 0;
  const std::optional<QByteArray> Input = ReadInput(Line.File, Errno);
  if (!Input) {
    ComplainAbout(Line.File, QString::fromLocal8Bit(std::strerror(Errno)));
    return ExitStatus::Failure;
  }
  if (Input->size() > InputLimit) {
    Complain(QStringLiteral("%1: more than %2 MiB, far too much for a base of 1001 items")
                 .arg(Line.File)
                 .arg(InputLimit / (1024 * 1024)));
    return ExitStatus::Refused;
  }

  const TImport Import = FormatOf(Line) == TFormat::Json ? ImportJson(*Input, Line.File)
                                                         : ImportCsv(*Input, Line.File);
  for (const QString& Error : Import.Errors) Complain(Error);
  if (!Import.Accepted()) {
    Complain(QStringLiteral("%1 not saved: the input has %2 error%3")
                 .arg(Line.Output)
                 .arg(Import.Errors.size())
                 .arg(Import.Errors.size() == 1 ? "" : "s"));
    return ExitStatus::Refused;
  }
  for (const QString& Warning : Import.Warnings) Complain(Warning);

  try {
    // Held alone until the new base is in place: a second import or a window's save at the
    // same moment is refused instead of losing this one.
    THeldItemsFile Output(SystemFileName(Line.Output));
    Output.Save(Import.Table);
  } catch (const std::exception& Error) {
    ComplainAbout(Line.Output, QString::fromStdString(Error.what()));
    return ExitStatus::Failure;
  }
  return Finish(ExitStatus::Success);
}
