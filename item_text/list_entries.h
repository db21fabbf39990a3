// What a refused list value is told: the list's entries, and the entry it was likely meant as.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The entry Text differs from only by case, by ё against е, or by blanks (spaces, no-break and
// narrow spaces, tabs); nothing when no entry or more than one does.
std::optional<QString> LooselyMatchingEntry(const QStringList& List, const QString& Text);

// "<Field> <Text, quoted> is not in the <ListName> list (<entries>) nor a number from 0 to 255",
// with "; did you mean "<entry>"?" when one matches loosely, in the user's language (ListName
// given in it).
QString NotInListProblem(const QString& Field, const QString& ListName, const QStringList& List,
                         const QString& Quoted, const QString& Text);

// The three lists as the help text and the manual page give them, one line each:
// "class: Blunt, Book, ...".
QString ListEntriesText();
