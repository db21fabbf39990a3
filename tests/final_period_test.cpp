/*
 * Checks WithFinalPeriod against pairs of message and expected text, and prints the message when a
 * pair fails.
 */
#include <gtest/gtest.h>

#include <QString>

#include "item_text/final_period.h"
#include "tests/support/qstring_printer.h"

TEST(FinalPeriod, IsAddedOnlyBehindCharactersAboveIt) {
  // A period follows letters, digits, '?', '/' and Cyrillic; none is added after '.', a blank,
  // ',', '-', '"', '(' or ')'; empty text stays empty.
  const std::pair<QString, QString> Cases[] = {
      {"", ""},
      {"File not found", "File not found."},
      {"I/O error 32", "I/O error 32."},
      {"Is it?", "Is it?."},
      {"Ends with /", "Ends with /."},
      {"Ошибка", "Ошибка."},
      {"Done.", "Done."},
      {"Trailing blank ", "Trailing blank "},
      {"Comma,", "Comma,"},
      {"Hyphen-", "Hyphen-"},
      {"'12a' is not a valid integer value", "'12a' is not a valid integer value."},
      {"Quoted \"", "Quoted \""},
      {"Open (", "Open ("},
      {"Closed )", "Closed )"},
  };
  for (const auto& [Message, Shown] : Cases)
    EXPECT_EQ(WithFinalPeriod(Message), Shown) << Message.toStdString();
}
