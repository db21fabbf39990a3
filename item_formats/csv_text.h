// The text of a CSV file as spreadsheets write it: the encoding and the separator found from its
// bytes (or given), and its numbers grouped by threes.
//
// Encodings: UTF-8 with or without a byte order mark; UTF-16 with its mark, little- or
// big-endian (Excel's "Unicode text"); otherwise Windows-1251 when the bytes are not UTF-8
// (Excel's "CSV" under a Russian locale), unless they are mostly valid UTF-8 with a few bytes
// damaged: that stays UTF-8, so that the messages name the fields that are not. Separators: a
// comma, a semicolon or a tab, whichever of them the header line holds most often outside quotes (a
// comma on a tie).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

enum class TTextEncoding { Utf8, Utf16, Windows1251 };

// "utf-8", "utf-16", "windows-1251" (and "cp1251"), in any case.
std::optional<TTextEncoding> EncodingNamed(QStringView Name);
// A separator by its name: ",", ";", "\t" or the word "tab".
std::optional<char> SeparatorNamed(QStringView Name);

struct TCsvText {
  // The text as UTF-8, without a byte order mark; a lone CR at its very end is a line end.
  QByteArray Utf8;
  TTextEncoding Encoding = TTextEncoding::Utf8;
  char Separator = ',';
  // Empty, or why the bytes could not be read in the encoding given.
  QString Error;
};

// The bytes decoded, by the encoding and separator given, or those found.
TCsvText DecodeCsvText(QByteArrayView Bytes, std::optional<TTextEncoding> Encoding,
                       std::optional<char> Separator);

// UTF-8 text (no mark) in the encoding a spreadsheet expects: UTF-8 with a byte order mark,
// UTF-16LE with its mark, or Windows-1251 (every character an export writes has a byte there).
QByteArray EncodeCsvText(QByteArrayView Utf8, TTextEncoding Encoding);

// A number as spreadsheets format it, "2 215 248" with a blank, U+00A0 or U+202F between groups
// of three digits, as plain digits; any other text as it is.
QString WithoutDigitGroups(const QString& Text);
// The same without an allocation: Text itself, or the digits written into Digits.
QStringView WithoutDigitGroups(QStringView Text, QString& Digits);
