// A column's filter as the user types it, and whether a value passes it. Pure: no window.
//
//   text      contains (case ignored, ё = е)     !text   does not contain
//   =x        equals                              !=x     does not equal
//   >n >=n <n <=n   compared (numbers as numbers, names in their Russian order)
//   a..b      from a to b inclusive; either end may be left out
// An operator without its operand is no filter yet. Numbers are whole, in plain digits.
#pragma once

#include <QCollatorSortKey>
#include <QString>

#include <cstdint>
#include <optional>

struct TColumnFilter {
  enum class TKind {
    All,
    Contains,
    NotContains,
    Equals,
    NotEquals,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Range
  };
  TKind Kind = TKind::All;
  QString Text;  // Contains, NotContains; Equals and NotEquals of a name: search-folded
  std::uint64_t Low = 0, High = 0;                  // a number's operand; Range: its ends
  std::optional<QCollatorSortKey> LowKey, HighKey;  // a name's operand in the name order
  QString Problem;  // why the text was not taken: the filter then lets everything pass
};

// The filter typed into a column of numbers or of names.
TColumnFilter ParseColumnFilter(const QString& Typed, bool NumberColumn);

// Whether a number passes; Contains and NotContains look at its decimal digits.
bool Matches(const TColumnFilter& Filter, std::uint64_t Number);

// Whether a name passes, given as SearchFolded() of it and its NameCollator() key.
bool Matches(const TColumnFilter& Filter, const QString& FoldedName, const QCollatorSortKey& Key);

// The same for a name as it is shown.
bool NameMatches(const TColumnFilter& Filter, const QString& Name);
