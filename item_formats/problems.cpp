#include "item_formats/problems.h"

void TProblems::Add(const QString& Problem) {
  if (!Full()) Kept_ << Problem;
  ++Count_;
}

QStringList TProblems::Shown() const {
  QStringList Lines = Kept_;
  if (const qsizetype More = Count_ - Kept_.size(); More > 0)
    Lines << QStringLiteral("... and %1 more problem%2").arg(More).arg(More == 1 ? "" : "s");
  return Lines;
}
