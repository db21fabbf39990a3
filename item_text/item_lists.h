// The three fixed choice lists; an item stores the position of its entry in each.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// In alphabetical order, as the class list shows them.
inline const QStringList ClassList = {"Blunt",   "Book",       "Boots",     "Bow",
                                      "Dagger",  "Dual Sword", "Fist",      "Full Body",
                                      "Gloves",  "Helmet",     "Jewellery", "Lower Body",
                                      "Polearm", "Sword",      "Upper Body"};

inline const QStringList GradeList = {"NO-Grade", "D-Grade", "C-Grade",
                                      "B-Grade",  "A-Grade", "S-Grade"};

inline const QStringList TradeList = {QStringLiteral("Продается"), QStringLiteral("Не продается")};

// The entry at a stored position; empty text for a position the list lacks.
inline QString EntryAt(const QStringList& List, std::uint8_t Position) {
  return Position < List.size() ? List[Position] : QString();
}
