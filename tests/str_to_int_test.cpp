/*
 * Checks StrToInt against a table of texts, each of which either converts to an exact 32-bit value
 * or is refused with EConvertError. Decimal text must fit the signed range. Hexadecimal text,
 * marked by $, 0x or x, may hold any 32-bit pattern, which is read as two's complement and then
 * negated by a leading minus.
 */
#include <gtest/gtest.h>

#include <QString>

#include <optional>

#include "tests/support/qstring_printer.h"
#include "ui/convert_error.h"
#include "ui/str_to_int.h"

namespace {

// Turns a refusal into nullopt, but first requires the message to quote the text. A refusal with
// the wrong wording therefore still fails, even when the outcome matches.
std::optional<std::int32_t> Converted(const QString& Text) {
  try {
    return StrToInt(Text);
  } catch (const EConvertError& Error) {
    EXPECT_EQ(QString::fromUtf8(Error.what()), "'" + Text + "' is not a valid integer value");
    return std::nullopt;
  }
}

}  // namespace

TEST(StrToInt, FollowsEachRuleToItsBoundary) {
  // Traces of the hex rule: $FFFFFFFF reads as -1, so -$FFFFFFFF is 1, and $80000000 is INT32_MIN.
  // $100000000 needs a ninth significant digit and is refused, while leading zeros, as in
  // $000000000001, do not count against the width.
  const std::pair<QString, std::optional<std::int32_t>> Cases[] = {
      // digits, signs and leading spaces
      {"0", 0},
      {"1500", 1500},
      {"+7", 7},
      {"-1", -1},
      {"   12", 12},
      {"0007", 7},
      {"12 ", {}},
      {"- 1", {}},
      {"1 2", {}},
      {"\t12", {}},
      {"\xc2\xa0"
       "12",
       {}},
      {"", {}},
      {"   ", {}},
      {"+", {}},
      {"-", {}},
      {"+-1", {}},
      {"--1", {}},
      {"12a", {}},
      {"1.5", {}},
      {"1e3", {}},
      {"١٢", {}},
      // the decimal range
      {"2147483647", 2147483647},
      {"2147483648", {}},
      {"-2147483648", INT32_MIN},
      {"-2147483649", {}},
      {"99999999999999999999", {}},
      {"00000000000000000000042", 42},
      // hexadecimal marks and digits in either case
      {"$10", 16},
      {"0x1F", 31},
      {"0X1f", 31},
      {"x1F", 31},
      {"XaB", 171},
      {"$", {}},
      {"0x", {}},
      {"x", {}},
      {"$G", {}},
      {"$ 1", {}},
      {"0 x1", {}},
      {"-$", {}},
      {"$0x1", {}},
      {"0$1", {}},
      // any 32-bit pattern, a minus negating it
      {"$7FFFFFFF", 2147483647},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"-$1", -1},
      {"-$FFFFFFFF", 1},
      {"+$FF", 255},
      {"  -0x10", -16},
      {"$000000000001", 1},
      {"$100000000", {}},
      {"$FFFFFFFFF", {}},
  };
  // The streamed text names the failing row, since the two optionals alone do not show which case
  // it was.
  for (const auto& [Text, Value] : Cases) EXPECT_EQ(Converted(Text), Value) << Text.toStdString();
}

TEST(StrToInt, ReportsTheTextAsTyped) {
  try {
    StrToInt(QStringLiteral("цена 5"));
    // Reached only when nothing was thrown. An exception of another type escapes the catch and
    // fails the test as uncaught.
    FAIL();
  } catch (const EConvertError& Error) {
    EXPECT_STREQ(Error.what(), "'цена 5' is not a valid integer value");
  }
}
