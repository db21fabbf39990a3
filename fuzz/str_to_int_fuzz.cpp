// Checks the text-to-number conversion against a plain reference that parses the same rules
// a second way, with 64-bit arithmetic on the whole digit string.
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "ui/convert_error.h"
#include "ui/str_to_int.h"

namespace {

// Leading blanks are skipped, then one sign and a hex prefix ($, x, X, 0x or 0X). An empty digit
// string or any character outside the base's digits, trailing blanks included, gives no value.
std::optional<std::int32_t> Reference(const std::u16string& Text) {
  std::size_t At = Text.find_first_not_of(u' ');
  if (At == std::u16string::npos) return std::nullopt;
  std::int64_t Sign = 1;
  if (Text[At] == u'+' || Text[At] == u'-') Sign = Text[At++] == u'-' ? -1 : 1;
  int Base = 10;
  if (Text.compare(At, 1, u"$") == 0 || Text.compare(At, 1, u"x") == 0 ||
      Text.compare(At, 1, u"X") == 0) {
    Base = 16;
    At += 1;
  } else if (Text.compare(At, 2, u"0x") == 0 || Text.compare(At, 2, u"0X") == 0) {
    Base = 16;
    At += 2;
  }
  const std::u16string Digits = Text.substr(std::min(At, Text.size()));
  if (Digits.empty()) return std::nullopt;
  const std::u16string Allowed = Base == 16 ? u"0123456789abcdefABCDEF" : u"0123456789";
  if (Digits.find_first_not_of(Allowed) != std::u16string::npos) return std::nullopt;
  // Leading zeros are dropped before counting, so "00000000042" passes. More than 10 significant
  // digits fits no 32-bit value and is refused before strtoll could overflow.
  const std::size_t Significant = std::min(Digits.find_first_not_of(u'0'), Digits.size());
  if (Digits.size() - Significant > 10) return std::nullopt;  // beyond any 32-bit value
  std::string Narrow(Digits.begin() + static_cast<std::ptrdiff_t>(Significant), Digits.end());
  const std::int64_t Magnitude = Narrow.empty() ? 0 : std::strtoll(Narrow.c_str(), nullptr, Base);
  // Hex takes any 32-bit pattern and wraps through the unsigned cast: "$FFFFFFFF" gives -1, and
  // "-$80000000" gives INT32_MIN.
  if (Base == 16) {
    if (Magnitude > 0xFFFFFFFFll) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Sign * Magnitude));
  }
  const std::int64_t Value = Sign * Magnitude;
  // Decimal must fit int32: "-2147483648" is accepted, "2147483648" refused.
  if (Value < INT32_MIN || Value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(Value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  // Mostly ASCII texts of the box's length, with the odd other character.
  std::u16string Text;
  for (std::size_t At = 0; At < Size && Text.size() < 40; ++At)
    Text += Data[At] < 0x80 ? char16_t(Data[At]) : char16_t(0x400 + Data[At]);
  std::optional<std::int32_t> Got;
  try {
    Got = StrToInt(QStringView(Text));
  } catch (const EConvertError&) {
  }
  // A thrown EConvertError counts as no value; any mismatch with the reference aborts.
  if (Got != Reference(Text)) std::abort();
  return 0;
}
