/*
 * Builds the texts shown when a class, grade or trade value is refused. NotInListProblem names the
 * whole list and suggests the one entry that equals the input once both are folded by Loose.
 * ListEntriesText gives the same lists for the help text.
 */
#include "item_text/list_entries.h"

#include <QCoreApplication>

#include "item_text/item_lists.h"

namespace {

struct TListEntriesTexts {
  Q_DECLARE_TR_FUNCTIONS(ListEntries)
};

// The text with case, ё/е and blanks made equal.
QString Loose(const QString& Text) {
  QString Folded;
  Folded.reserve(Text.size());
  for (const QChar Char : Text) {
    // isSpace also covers tabs and no-break spaces, so "Dual  Sword" and "dualsword" fold alike.
    if (Char.isSpace()) continue;
    const QChar Lower = Char.toLower();
    Folded += Lower == QChar(u'ё') ? QChar(u'е') : Lower;
  }
  return Folded;
}

}  // namespace

std::optional<QString> LooselyMatchingEntry(const QStringList& List, const QString& Text) {
  const QString Wanted = Loose(Text);
  std::optional<QString> Match;
  for (const QString& Entry : List) {
    if (Loose(Entry) != Wanted) continue;
    // A second loose match makes the guess ambiguous, so nothing is suggested.
    if (Match) return std::nullopt;
    Match = Entry;
  }
  return Match;
}

QString NotInListProblem(const QString& Field, const QString& ListName, const QStringList& List,
                         const QString& Quoted, const QString& Text) {
  QString Problem =
      TListEntriesTexts::tr("%1 %2 is not in the %3 list (%4) nor a number from 0 to 255")
          .arg(Field, Quoted, ListName, List.join(QStringLiteral(", ")));
  if (const auto Entry = LooselyMatchingEntry(List, Text))
    Problem += TListEntriesTexts::tr("; did you mean \"%1\"?").arg(*Entry);
  return Problem;
}

QString ListEntriesText() {
  return TListEntriesTexts::tr("  class: %1\n  grade: %2\n  trade (sale status): %3\n")
      .arg(ClassList.join(QStringLiteral(", ")), GradeList.join(QStringLiteral(", ")),
           TradeList.join(QStringLiteral(", ")));
}
