#include <gtest/gtest.h>

#include <QString>

#include "item_text/code_page.h"
#include "tests/support/qstring_printer.h"

TEST(CodePage, NamesTravelAsTheirWindows1251Bytes) {
  const std::pair<QString, std::string> Cases[] = {
      {"Item Name", "Item Name"},
      {"Меч гнева", "\xcc\xe5\xf7 \xe3\xed\xe5\xe2\xe0"},
      {"ЁёЯяАа№", "\xa8\xb8\xdf\xff\xc0\xe0\xb9"},
      {"€‰«»", "\x88\x89\xab\xbb"},
  };
  for (const auto& [Text, Bytes] : Cases) {
    EXPECT_EQ(EncodeName(Text), Bytes) << Text.toStdString();
    EXPECT_EQ(DecodeName(Bytes), Text) << Text.toStdString();
  }
}

TEST(CodePage, ACharacterTheCodePageLacksBecomesAQuestionMark) {
  EXPECT_EQ(EncodeName(QStringLiteral("Épée 日本 😀")), "?p?e ?? ?");
}

TEST(CodePage, EveryByteShowsAsOneCharacter) {
  std::string All;
  for (int Byte = 0; Byte < 256; ++Byte) All += static_cast<char>(Byte);
  const QString Shown = DecodeName(All);
  ASSERT_EQ(Shown.size(), 256);
  EXPECT_EQ(Shown[0x98], QChar(0xFFFD)) << "the one byte the code page leaves undefined";
  EXPECT_EQ(Shown[0xC0], QChar(0x0410));
}
