/*
 * Parses into a 64-bit value checked against the limit after every digit, so no string of digits
 * can overflow before it is rejected. The sign is applied last as an unsigned negation.
 */
#include "ui/str_to_int.h"

#include <QString>

#include "ui/convert_error.h"

namespace {

constexpr std::uint64_t DecimalLimit = 2147483648u;  // the magnitude of the lowest value
constexpr std::uint64_t HexLimit = 0xFFFFFFFFu;

int DigitValue(char16_t C, bool Hex) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (Hex && C >= u'a' && C <= u'f') return C - u'a' + 10;
  if (Hex && C >= u'A' && C <= u'F') return C - u'A' + 10;
  return -1;
}

bool IsHexMark(char16_t C) { return C == u'$' || C == u'x' || C == u'X'; }

}  // namespace

std::int32_t StrToInt(QStringView Text) {
  const auto Fail = [Text] { throw EConvertError(Text.toString().toStdString()); };
  const qsizetype End = Text.size();
  qsizetype At = 0;
  while (At < End && Text[At] == u' ') ++At;

  bool Negative = false;
  if (At < End && (Text[At] == u'+' || Text[At] == u'-')) Negative = Text[At++] == u'-';

  bool Hex = false;
  if (At < End && IsHexMark(Text[At].unicode())) {
    Hex = true;
    At += 1;
  } else if (At + 1 < End && Text[At] == u'0' && (Text[At + 1] == u'x' || Text[At + 1] == u'X')) {
    Hex = true;
    At += 2;
  }
  // Empty text, only spaces, or nothing after the sign or mark fails.
  if (At == End) Fail();

  const std::uint64_t Limit = Hex ? HexLimit : DecimalLimit;
  std::uint64_t Value = 0;
  for (; At < End; ++At) {
    const int Digit = DigitValue(Text[At].unicode(), Hex);
    if (Digit < 0) Fail();
    Value = Value * (Hex ? 16 : 10) + static_cast<unsigned>(Digit);
    if (Value > Limit) Fail();
  }
  // -2147483648 passes with Value 2147483648, but 2147483648 without a minus fails.
  if (!Hex && !Negative && Value == DecimalLimit) Fail();

  const std::uint32_t Pattern = static_cast<std::uint32_t>(Value);
  // 0u - Pattern wraps modulo 2^32: -$1 gives 0xFFFFFFFF, read as -1, and -2147483648 gives
  // 0x80000000, the lowest value.
  return static_cast<std::int32_t>(Negative ? 0u - Pattern : Pattern);
}
