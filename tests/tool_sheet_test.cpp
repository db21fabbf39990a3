// The tool and spreadsheets: the CSV text they write (encodings, separators, grouped numbers).
#include <gtest/gtest.h>

#include <string>

#include "tool/csv_text.h"

namespace tool_test {
namespace {

using namespace std::string_literals;

const char* NameOf(TTextEncoding Encoding) {
  switch (Encoding) {
    case TTextEncoding::Utf8:
      return "utf-8";
    case TTextEncoding::Utf16:
      return "utf-16";
    case TTextEncoding::Windows1251:
      return "windows-1251";
  }
  return "?";
}

TEST(CsvTextTest, FindsTheEncodingAndTheSeparatorThatASpreadsheetWrote) {
  struct Case {
    const char* What;
    std::string Bytes;
    std::optional<TTextEncoding> Encoding;
    std::optional<char> Separator;
    const char* Found;  // encoding, separator, then the text
  };
  const Case Cases[] = {
      {"plain UTF-8, commas", "slot,name\r\n0,Меч\r\n", {}, {}, "utf-8 , slot,name\r\n0,Меч\r\n"},
      {"Excel's CSV UTF-8: a mark and semicolons",
       "\xEF\xBB\xBFslot;name\r\n0;Меч\r\n",
       {},
       {},
       "utf-8 ; slot;name\r\n0;Меч\r\n"},
      {"Excel's CSV under a Russian locale: Windows-1251, semicolons",
       "slot;name\r\n0;\xCC\xE5\xF7\r\n",
       {},
       {},
       "windows-1251 ; slot;name\r\n0;Меч\r\n"},
      {"Excel's Unicode text: UTF-16LE with its mark, tabs",
       "\xFF\xFE"
       "a\0\t\0\x31\x04\r\0\n\0"s,
       {},
       {},
       "utf-16 \t a\tб\r\n"},
      {"UTF-16BE with its mark", "\xFE\xFF\0a\0;\x04\x31"s, {}, {}, "utf-16 ; a;б"},
      {"a separator inside a quoted header name", "\"a,b\";c;d\n", {}, {}, "utf-8 ; \"a,b\";c;d\n"},
      {"a tie goes to the comma", "a,b;c\n", {}, {}, "utf-8 , a,b;c\n"},
      {"a lone CR at the end ends the last row", "a,b\r\n1,2\r", {}, {}, "utf-8 , a,b\r\n1,2"},
      {"a CRLF at the end stays", "a,b\r\n", {}, {}, "utf-8 , a,b\r\n"},
      {"the separator given wins", "a,b;c\n", {}, ';', "utf-8 ; a,b;c\n"},
      {"the encoding given wins", "\xD0\x9C", TTextEncoding::Windows1251, {}, "windows-1251 , Рњ"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    const TCsvText Text = DecodeCsvText(QByteArrayView(C.Bytes), C.Encoding, C.Separator);
    EXPECT_EQ(Text.Error.toStdString(), "");
    EXPECT_EQ(NameOf(Text.Encoding) + " "s + Text.Separator + " " + Text.Utf8.toStdString(),
              C.Found);
  }
  EXPECT_EQ(DecodeCsvText("a,b\n", TTextEncoding::Utf16, {}).Error.toStdString(),
            "UTF-16 text must start with its byte order mark");
}

TEST(CsvTextTest, WritesTheEncodingsASpreadsheetOpensWithoutAsking) {
  const QByteArray Text = "slot;name\r\n0;Меч стража\r\n";
  EXPECT_EQ(EncodeCsvText(Text, TTextEncoding::Windows1251).toStdString(),
            "slot;name\r\n0;\xCC\xE5\xF7 \xF1\xF2\xF0\xE0\xE6\xE0\r\n");
  EXPECT_EQ(EncodeCsvText(Text, TTextEncoding::Utf8).toStdString(),
            "\xEF\xBB\xBFslot;name\r\n0;Меч стража\r\n");
  EXPECT_EQ(EncodeCsvText("a;б", TTextEncoding::Utf16).toStdString(),
            "\xFF\xFE"
            "a\0;\0\x31\x04"s);
}

TEST(CsvTextTest, TakesDigitsGroupedByThreesWithABlankAndNothingElse) {
  const std::pair<const char*, const char*> Cases[] = {
      {"2 215 248", "2215248"},
      {"2\u00A0215\u00A0248", "2215248"},
      {"1\u202F500", "1500"},
      {"22 215 248", "22215248"},
      {"222 215 248", "222215248"},
      {"1 500", "1500"},
      // Anything else stays as it is, for the number's own rules to refuse.
      {"1500", "1500"},
      {"2215 248", "2215 248"},
      {"1 5000", "1 5000"},
      {"1  500", "1  500"},
      {" 500", " 500"},
      {"1 500 ", "1 500 "},
      {"1,500", "1,500"},
      {"1.500", "1.500"},
      {"a 500", "a 500"},
      {"1 50a", "1 50a"},
      {"1\t500", "1\t500"},
      {"", ""},
  };
  for (const auto& [Text, Plain] : Cases)
    EXPECT_EQ(WithoutDigitGroups(QString::fromUtf8(Text)).toStdString(), Plain) << Text;
}

TEST(CsvTextTest, NamesTheEncodingsAndSeparatorsTheOptionsTake) {
  EXPECT_EQ(EncodingNamed(u"Windows-1251"), TTextEncoding::Windows1251);
  EXPECT_EQ(EncodingNamed(u"cp1251"), TTextEncoding::Windows1251);
  EXPECT_EQ(EncodingNamed(u"UTF-8"), TTextEncoding::Utf8);
  EXPECT_EQ(EncodingNamed(u"utf-16"), TTextEncoding::Utf16);
  EXPECT_EQ(EncodingNamed(u"latin1"), std::nullopt);
  EXPECT_EQ(SeparatorNamed(u";"), ';');
  EXPECT_EQ(SeparatorNamed(u"tab"), '\t');
  EXPECT_EQ(SeparatorNamed(u"\t"), '\t');
  EXPECT_EQ(SeparatorNamed(u","), ',');
  EXPECT_EQ(SeparatorNamed(u"|"), std::nullopt);
  EXPECT_EQ(SeparatorNamed(u";;"), std::nullopt);
}

}  // namespace
}  // namespace tool_test
