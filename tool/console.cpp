#include "tool/console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "item_text/final_period.h"
#include "tool/exit_status.h"

namespace {
// The first failure to write standard output, kept for Finish.
int OutErrno = 0;
}  // namespace

bool WriteOut(QByteArrayView Bytes) {
  if (Bytes.isEmpty()) return true;
  if (std::fwrite(Bytes.data(), 1, Bytes.size(), stdout) == static_cast<std::size_t>(Bytes.size()))
    return true;
  if (OutErrno == 0) OutErrno = errno;
  return false;
}

void Complain(const QString& Message) {
  std::fputs(QStringLiteral("vdmitems-tool: %1\n").arg(Message).toUtf8().constData(), stderr);
}

void ComplainAbout(const QString& Name, const QString& Message) {
  Complain(Name + QStringLiteral(": ") + WithFinalPeriod(Message));
}

int Finish(int Status) {
  if (std::fflush(stdout) != 0 && OutErrno == 0) OutErrno = errno;
  if (OutErrno == 0 && !std::ferror(stdout)) return Status;
  ComplainAbout(QStringLiteral("standard output"),
                QString::fromLocal8Bit(std::strerror(OutErrno != 0 ? OutErrno : EIO)));
  return ExitStatus::Failure;
}
