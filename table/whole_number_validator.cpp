/*
 * Turns plain digits into a whole number no larger than Most_ and grades editor input: a non-digit
 * is Invalid, and an empty or too large number is Intermediate, with its reason kept in
 * LastProblem_.
 */
#include "table/whole_number_validator.h"

namespace {

bool AllDigits(const QString& Text) {
  for (const QChar Char : Text)
    if (Char < u'0' || Char > u'9') return false;
  return true;
}

}  // namespace

std::optional<std::uint32_t> TWholeNumberValidator::ValueOf(const QString& Text) const {
  if (Text.isEmpty() || !AllDigits(Text)) return std::nullopt;
  std::uint64_t Value = 0;
  for (const QChar Char : Text) {
    Value = Value * 10 + (Char.unicode() - u'0');
    // Stopping at the first digit that passes Most_ keeps Value within 64 bits; with Most_ 255,
    // "256" stops at 256.
    if (Value > Most_) return std::nullopt;
  }
  return static_cast<std::uint32_t>(Value);
}

QString TWholeNumberValidator::Problem(const QString& Text) const {
  if (ValueOf(Text)) return {};
  return tr("A whole number from 0 to %1, in digits only").arg(Most_);
}

QValidator::State TWholeNumberValidator::validate(QString& Input, int&) const {
  if (!AllDigits(Input)) {
    LastProblem_ = Problem(Input);
    return Invalid;
  }
  if (ValueOf(Input)) return Acceptable;
  LastProblem_ = Problem(Input);
  return Intermediate;
}
