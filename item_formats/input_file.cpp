/*
 * Reads a file or standard input in 64 KiB chunks, stopping at its end or once more than
 * InputLimit bytes are held. A caller can then tell an oversized input by its size alone. Read
 * errors become EInOutError.
 */
#include "item_formats/input_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cerrno>

#include "item_base/in_out_error.h"
#include "item_base/posix_file.h"

namespace {

struct TInputFileTexts {
  Q_DECLARE_TR_FUNCTIONS(InputFile)
};

QByteArray ReadAtMostPastLimit(const TFileHandle& File) {
  constexpr qsizetype Chunk = 64 * 1024;
  QByteArray Bytes;
  // Reading goes on while the size is at most InputLimit, so an input past the limit stops within
  // one chunk beyond it.
  while (Bytes.size() <= InputLimit) {
    const qsizetype Before = Bytes.size();
    Bytes.resize(Before + Chunk);
    const TTransfer Done = ReadFully(File, Bytes.data() + Before, Chunk);
    // Shrinks back to the bytes actually read before an error can be thrown.
    Bytes.resize(Before + static_cast<qsizetype>(Done.Bytes));
    if (Done.Errno != 0) throw EInOutError(ErrnoToInOutCode(Done.Errno, true));
    // A short read marks the end of the input.
    if (static_cast<qsizetype>(Done.Bytes) < Chunk) break;
  }
  return Bytes;
}

}  // namespace

QByteArray ReadInputFile(const std::string& FileName) {
  const TFileHandle File = OpenFile(FileName, O_RDONLY);
  if (!File.IsOpen()) {
    // errno is saved at once, before later calls can overwrite it.
    const int Errno = errno;
    throw EInOutError(ErrnoToInOutCode(Errno, Errno == ENOENT && FolderExists(FileName)));
  }
  return ReadAtMostPastLimit(File);
}

QByteArray ReadStandardInput() {
  // The handle only lends the caller's descriptor: it is given back, never closed.
  TFileHandle In(STDIN_FILENO);
  struct TLent {
    TFileHandle& File;
    ~TLent() { File.Release(); }
  } Lent{In};
  return ReadAtMostPastLimit(In);
}

QString PastInputLimitProblem() {
  return TInputFileTexts::tr("more than %1 MiB, far too much for a base of 1001 items")
      .arg(InputLimit / (1024 * 1024));
}
