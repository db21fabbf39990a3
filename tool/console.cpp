/*
 * Writes a command's data to standard output and every message to standard error with the tool's
 * prefix. WriteOut keeps only the errno of the first failed write in OutErrno. CheckedOutput,
 * called once at the end, flushes and turns that stored failure or the stream's error flag into a
 * single complaint and the failure status.
 */
#include "tool/console.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "item_text/final_period.h"
#include "tool/exit_status.h"

namespace {
struct TConsoleTexts {
  Q_DECLARE_TR_FUNCTIONS(Console)
};

// The first failure to write standard output, kept for CheckedOutput.
int OutErrno = 0;
}  // namespace

void WriteOut(QByteArrayView Bytes) {
  if (Bytes.isEmpty()) return;
  // A short write records errno only if none is stored yet, so the message names the first cause
  // and later failures are ignored.
  if (std::fwrite(Bytes.data(), 1, Bytes.size(), stdout) !=
          static_cast<std::size_t>(Bytes.size()) &&
      OutErrno == 0)
    OutErrno = errno;
}

void WriteErr(const QString& Text) { std::fputs(Text.toUtf8().constData(), stderr); }

void Tell(const QString& Message) { WriteErr(QStringLiteral("vdmitems-tool: %1\n").arg(Message)); }

void Complain(const QString& Message) { Tell(Message); }

void ComplainAbout(const QString& Name, const QString& Message) {
  Complain(Name + QStringLiteral(": ") + WithFinalPeriod(Message));
}

int CheckedOutput(int Status) {
  if (std::fflush(stdout) != 0 && OutErrno == 0) OutErrno = errno;
  if (OutErrno == 0 && !std::ferror(stdout)) return Status;
  // When the stream's error flag is set but no errno was stored, EIO gives the message a cause.
  ComplainAbout(TConsoleTexts::tr("standard output"),
                QString::fromLocal8Bit(std::strerror(OutErrno != 0 ? OutErrno : EIO)));
  return ExitStatus::Failure;
}
