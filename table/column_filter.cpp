/*
 * Turns what a user types in a column's filter box into a TColumnFilter and tests values against
 * it. A leading operator sets the kind; without one, text holding ".." is a range and anything
 * else is a contains search. Number columns compare whole numbers and match contains on decimal
 * digits. Name columns match contains and equality on SearchFolded text, and orderings and ranges
 * on NameCollator sort keys. Empty text, or an operator alone, gives a default filter; a bad
 * operand gives one with only Problem set.
 */
#include "table/column_filter.h"

#include <QCoreApplication>

#include <array>
#include <utility>

#include "table/name_order.h"

namespace {

using TKind = TColumnFilter::TKind;

QString Tr(const char* Text) { return QCoreApplication::translate("TColumnFilter", Text); }

// Longer operators first, so that ">=" is not read as ">" with "=" in its operand.
constexpr std::array<std::pair<const char*, TKind>, 7> Operators = {{{"!=", TKind::NotEquals},
                                                                     {">=", TKind::GreaterOrEqual},
                                                                     {"<=", TKind::LessOrEqual},
                                                                     {"=", TKind::Equals},
                                                                     {"!", TKind::NotContains},
                                                                     {">", TKind::Greater},
                                                                     {"<", TKind::Less}}};

std::optional<std::uint64_t> WholeNumber(const QString& Text) {
  if (Text.isEmpty()) return std::nullopt;
  std::uint64_t Value = 0;
  for (const QChar Char : Text) {
    if (Char < u'0' || Char > u'9') return std::nullopt;
    const unsigned Digit = Char.unicode() - u'0';
    // Rejects what would pass UINT64_MAX: "18446744073709551616" is refused at its last digit,
    // while "18446744073709551615" passes.
    if (Value > (UINT64_MAX - Digit) / 10) return std::nullopt;
    Value = Value * 10 + Digit;
  }
  return Value;
}

TColumnFilter NotANumber(const QString& Operand) {
  TColumnFilter Filter;
  Filter.Problem = Tr("\"%1\" is not a whole number in plain digits").arg(Operand);
  return Filter;
}

TColumnFilter NumberFilter(TKind Kind, const QString& Operand) {
  TColumnFilter Filter;
  // Contains and its negation keep the operand as text, matched against a number's decimal digits:
  // "12" matches 120 and 312.
  if (Kind == TKind::Contains || Kind == TKind::NotContains) {
    Filter.Kind = Kind;
    Filter.Text = Operand;
    return Filter;
  }
  if (Kind == TKind::Range) {
    // Reached only when the operand holds ".."; an open end means 0 or UINT64_MAX, so "..5" is 0
    // to 5 and "5.." is 5 and up.
    const qsizetype Dots = Operand.indexOf(QStringLiteral(".."));
    const QString From = Operand.left(Dots).trimmed(), To = Operand.mid(Dots + 2).trimmed();
    const std::optional<std::uint64_t> Low = From.isEmpty() ? 0 : WholeNumber(From);
    const std::optional<std::uint64_t> High = To.isEmpty() ? UINT64_MAX : WholeNumber(To);
    if (!Low) return NotANumber(From);
    if (!High) return NotANumber(To);
    if (*Low > *High) {
      Filter.Problem = Tr("the range starts above its end");
      return Filter;
    }
    Filter.Kind = Kind;
    Filter.Low = *Low;
    Filter.High = *High;
    return Filter;
  }
  const std::optional<std::uint64_t> Value = WholeNumber(Operand);
  if (!Value) return NotANumber(Operand);
  Filter.Kind = Kind;
  Filter.Low = *Value;
  return Filter;
}

TColumnFilter NameFilter(TKind Kind, const QString& Operand) {
  TColumnFilter Filter;
  Filter.Kind = Kind;
  if (Kind == TKind::Range) {
    const qsizetype Dots = Operand.indexOf(QStringLiteral(".."));
    // Name range ends are not trimmed, and an empty end leaves its key unset, so that side stays
    // open.
    const QString From = Operand.left(Dots), To = Operand.mid(Dots + 2);
    if (!From.isEmpty()) Filter.LowKey = NameCollator().sortKey(From);
    if (!To.isEmpty()) Filter.HighKey = NameCollator().sortKey(To);
    if (Filter.LowKey && Filter.HighKey && Filter.LowKey->compare(*Filter.HighKey) > 0) {
      // A reversed range resets the whole filter, leaving only Problem.
      Filter = {};
      Filter.Problem = Tr("the range starts above its end");
    }
    return Filter;
  }
  Filter.Text = SearchFolded(Operand);
  // Orderings need a sort key of the operand; contains and equality use only the folded text.
  if (Kind != TKind::Contains && Kind != TKind::NotContains && Kind != TKind::Equals &&
      Kind != TKind::NotEquals)
    Filter.LowKey = NameCollator().sortKey(Operand);
  return Filter;
}

}  // namespace

TColumnFilter ParseColumnFilter(const QString& Typed, bool NumberColumn) {
  // Numbers may come with blanks around them; in a name a blank may be what is searched for.
  const QString Text = NumberColumn ? Typed.trimmed() : Typed;
  if (Text.isEmpty()) return {};
  TKind Kind = TKind::Contains;
  QString Operand = Text;
  for (const auto& [Mark, Meaning] : Operators)
    if (Text.startsWith(QLatin1StringView(Mark))) {
      Kind = Meaning;
      // The operand starts right after the mark: ">=5" gives "5".
      Operand = Text.mid(qsizetype(std::char_traits<char>::length(Mark)));
      break;
    }
  if (NumberColumn) Operand = Operand.trimmed();
  if (Operand.isEmpty()) return {};  // an operator still waiting for its operand
  // Only text without an operator becomes a range: ">1..5" stays Greater, and in a number column
  // it fails as not a number.
  if (Kind == TKind::Contains && Operand.contains(QStringLiteral(".."))) Kind = TKind::Range;
  return NumberColumn ? NumberFilter(Kind, Operand) : NameFilter(Kind, Operand);
}

bool Matches(const TColumnFilter& Filter, std::uint64_t Number) {
  switch (Filter.Kind) {
    case TKind::All:
      return true;
    case TKind::Contains:
      return QString::number(Number).contains(Filter.Text);
    case TKind::NotContains:
      return !QString::number(Number).contains(Filter.Text);
    case TKind::Equals:
      return Number == Filter.Low;
    case TKind::NotEquals:
      return Number != Filter.Low;
    case TKind::Less:
      return Number < Filter.Low;
    case TKind::LessOrEqual:
      return Number <= Filter.Low;
    case TKind::Greater:
      return Number > Filter.Low;
    case TKind::GreaterOrEqual:
      return Number >= Filter.Low;
    case TKind::Range:
      // Both ends are inclusive.
      return Number >= Filter.Low && Number <= Filter.High;
  }
  return true;
}

bool Matches(const TColumnFilter& Filter, const QString& FoldedName, const QCollatorSortKey& Key) {
  // Order is called only where NameFilter set the key: LowKey for the four orderings, and each
  // range end only when present.
  const auto Order = [&](const std::optional<QCollatorSortKey>& Operand) {
    return Key.compare(*Operand);
  };
  switch (Filter.Kind) {
    case TKind::All:
      return true;
    case TKind::Contains:
      return FoldedName.contains(Filter.Text);
    case TKind::NotContains:
      return !FoldedName.contains(Filter.Text);
    case TKind::Equals:
      return FoldedName == Filter.Text;
    case TKind::NotEquals:
      return FoldedName != Filter.Text;
    case TKind::Less:
      return Order(Filter.LowKey) < 0;
    case TKind::LessOrEqual:
      return Order(Filter.LowKey) <= 0;
    case TKind::Greater:
      return Order(Filter.LowKey) > 0;
    case TKind::GreaterOrEqual:
      return Order(Filter.LowKey) >= 0;
    case TKind::Range:
      return (!Filter.LowKey || Order(Filter.LowKey) >= 0) &&
             (!Filter.HighKey || Order(Filter.HighKey) <= 0);
  }
  return true;
}

// Folds and keys the name on each call; the three-argument Matches lets a caller compute both once
// per name.
bool NameMatches(const TColumnFilter& Filter, const QString& Name) {
  return Matches(Filter, SearchFolded(Name), NameCollator().sortKey(Name));
}
