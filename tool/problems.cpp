/*
 * Keeps problems only until the list is full but counts every one, then reports the kept ones and
 * how many more there were.
 */
#include "tool/problems.h"

#include "tool/console.h"

void TProblems::Add(const QString& Problem) {
  if (!Full()) Kept_ << Problem;
  ++Count_;
}

void ComplainOfProblems(const TProblems& Problems) {
  for (const QString& Problem : Problems.Kept()) Complain(Problem);
  if (const qsizetype More = Problems.Count() - Problems.Kept().size(); More > 0)
    Complain(QStringLiteral("... and %1 more problem%2").arg(More).arg(More == 1 ? "" : "s"));
}
