/*
 * Checks the name codec both ways: EncodeName turns text into Windows-1251 bytes with a question
 * mark for a missing character, EncodeNameExactly refuses such text with nullopt, and DecodeName
 * gives each byte one character, so all 256 bytes come back unchanged.
 */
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
  // The emoji, two UTF-16 units, yields one question mark, just as each Japanese character does.
  EXPECT_EQ(EncodeName(QStringLiteral("Épée 日本 😀")), "?p?e ?? ?");
}

TEST(CodePage, EveryByteShowsAsOneCharacterAndComesBackUnchanged) {
  std::string All;
  for (int Byte = 0; Byte < 256; ++Byte) All += static_cast<char>(Byte);
  const QString Shown = DecodeName(All);
  ASSERT_EQ(Shown.size(), 256);
  EXPECT_EQ(Shown[0x98], QChar(0x0098)) << "the one byte the code page leaves undefined";
  EXPECT_EQ(Shown[0xC0], QChar(0x0410));
  EXPECT_EQ(Shown[0x88], QChar(0x20AC));
  EXPECT_EQ(EncodeName(Shown), All);
  // Even byte 0x98, decoded to U+0098, encodes back exactly rather than being refused.
  EXPECT_EQ(EncodeNameExactly(Shown), All);
}

TEST(CodePage, AnExactEncodingRefusesACharacterThePageLacks) {
  EXPECT_EQ(EncodeNameExactly(QStringLiteral("Меч")), "\xcc\xe5\xf7");
  EXPECT_EQ(EncodeNameExactly(QStringLiteral("Épée")), std::nullopt);
  EXPECT_EQ(EncodeNameExactly(QStringLiteral("\U0001F600")), std::nullopt);
  EXPECT_EQ(EncodeNameExactly(QString()), "");
}

TEST(CodePage, OnlyByte98HasNoCharacter) {
  for (int Byte = 0; Byte < 256; ++Byte)
    EXPECT_EQ(IsDefinedInCodePage(static_cast<unsigned char>(Byte)), Byte != 0x98) << Byte;
}
