/*
 * Keeps the first Limit problems in full and only counts the rest; Shown adds one plural-aware
 * line for the ones not kept.
 */
#include "item_formats/problems.h"

#include <QCoreApplication>

namespace {
struct TProblemsTexts {
  Q_DECLARE_TR_FUNCTIONS(Problems)
};
}  // namespace

void TProblems::Add(const QString& Problem) {
  if (!Full()) Kept_ << Problem;
  ++Count_;
}

QStringList TProblems::Shown() const {
  QStringList Lines = Kept_;
  if (const qsizetype More = Count_ - Kept_.size(); More > 0)
    Lines << TProblemsTexts::tr("... and %n more problems", nullptr, int(More));
  return Lines;
}
