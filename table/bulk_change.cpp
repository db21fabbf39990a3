/*
 * Reads the percentages and amounts a user types as scaled integers, and plans a bulk change
 * without touching the table. PlanBulkChange takes each requested used slot once, in ascending
 * order, and computes its new record. It keeps only records whose bytes differ, and counts the
 * values changed as asked and the values the column's range limited.
 */
#include "table/bulk_change.h"

#include <QRegularExpression>

#include <cstring>

#include "table/table_column.h"

namespace {

// N / D rounded half away from zero; D > 0, and 2N + D within 64 bits.
std::int64_t RoundedQuotient(std::int64_t N, std::int64_t D) {
  // Example: 7/2 gives (14+2)/4 = 4 and -7/2 gives -((14+2)/4) = -4, so 3.5 rounds away from zero
  // either way.
  return N >= 0 ? (2 * N + D) / (2 * D) : -((-2 * N + D) / (2 * D));
}

// Sign, whole digits and up to Decimals digits after a point or a comma; the value scaled by
// 10^Decimals.
std::optional<std::int64_t> SignedDecimal(QString Text, int WholeDigits, int Decimals) {
  Text = Text.trimmed();
  bool Negative = false;
  if (!Text.isEmpty() && (Text[0] == u'+' || Text[0] == u'-' || Text[0] == u'\u2212')) {
    Negative = Text[0] != u'+';
    Text.remove(0, 1);
  }
  const qsizetype Point = Text.indexOf(QRegularExpression(QStringLiteral("[.,]")));
  const QString Whole = Point < 0 ? Text : Text.left(Point);
  const QString Fraction = Point < 0 ? QString() : Text.mid(Point + 1);
  // Rejects a bare sign, too many digits on either side, and a point with nothing after it such as
  // "12."; ".5" passes with no whole digits.
  if (Whole.isEmpty() && Fraction.isEmpty()) return std::nullopt;
  if (Whole.size() > WholeDigits || Fraction.size() > Decimals) return std::nullopt;
  if (Point >= 0 && Fraction.isEmpty()) return std::nullopt;
  std::int64_t Value = 0;
  // The fraction is padded to Decimals places: "12.5" with four decimals reads as 125000.
  for (const QChar Char : Whole + Fraction.leftJustified(Decimals, u'0')) {
    if (Char < u'0' || Char > u'9') return std::nullopt;
    Value = Value * 10 + (Char.unicode() - u'0');
  }
  return Negative ? -Value : Value;
}

std::uint32_t NumberOf(const TItem& Item, int Column) {
  return Column == CryColumn ? Item.Cry : Item.Price;
}

}  // namespace

std::optional<std::int64_t> ParsePercent(const QString& Text) {
  QString Bare = Text.trimmed();
  if (Bare.endsWith(u'%')) Bare.chop(1);
  return SignedDecimal(Bare, 4, 4);
}

std::optional<std::int64_t> ParseAmount(const QString& Text) {
  const auto Amount = SignedDecimal(Text, 10, 0);
  // Ten whole digits reach 9999999999, so the bound is checked here.
  if (!Amount || *Amount > 4294967295LL || *Amount < -4294967295LL) return std::nullopt;
  return Amount;
}

TBulkOutcome PlanBulkChange(const TItemTable& Table, const std::vector<std::uint16_t>& Slots,
                            const TBulkChange& Change) {
  TBulkOutcome Outcome;
  const std::int64_t Most = MostOfColumn(Change.Column);
  std::uint16_t Last = 0;
  bool First = true;
  for (const std::uint16_t Slot : Slots) {
    // Each slot once, in order, as a step holds them.
    if (Slot >= SlotCount || !IsUsed(Table[Slot]) || (!First && Slot <= Last)) continue;
    First = false;
    Last = Slot;
    TItem After = Table[Slot];
    bool Limited = false;
    if (Change.Mode == TBulkMode::Set) {
      WriteCell(After, Change.Column, Change.Value);
    } else {
      const std::int64_t Old = NumberOf(After, Change.Column);
      std::int64_t New = Change.Mode == TBulkMode::Amount
                             ? Old + Change.By
                             : RoundedQuotient(Old * (1000000 + Change.By), 1000000);
      Limited = New < 0 || New > Most;
      New = New < 0 ? 0 : New > Most ? Most : New;
      WriteCell(After, Change.Column, TCellValue{{}, std::uint32_t(New)});
    }
    if (Limited) ++Outcome.Limited;
    // A value already at the top and pushed higher counts as limited, yet makes no change here.
    if (std::memcmp(&After, &Table[Slot], sizeof(TItem)) == 0) continue;
    if (!Limited) ++Outcome.Changed;
    Outcome.Changes.push_back({Slot, Table[Slot], After});
  }
  return Outcome;
}
