// Item names are single-byte Windows-1251 text; the window shows and takes Unicode.
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Each byte as its character. The one byte the code page leaves undefined, 0x98, stands for
// the control character of its own number, U+0098, so that it survives a store of the
// unchanged text.
QString DecodeName(std::string_view Bytes);

// Each character as its byte; a character the code page lacks becomes '?'.
std::string EncodeName(const QString& Text);

// Each character as its byte, or nothing when a character has none (U+0098 has 0x98).
std::optional<std::string> EncodeNameExactly(QStringView Text);

// The same into Bytes, without an allocation: how many bytes it wrote, or nothing when a
// character has none or Text has more characters than Bytes has room.
std::optional<std::size_t> EncodeNameExactly(QStringView Text, std::span<char> Bytes);

// Whether the code page gives the byte a character of its own (all but 0x98).
bool IsDefinedInCodePage(unsigned char Byte);
