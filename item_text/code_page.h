// Item names are single-byte Windows-1251 text; the window shows and takes Unicode.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Each byte as its character; a byte the code page leaves undefined shows as U+FFFD.
QString DecodeName(std::string_view Bytes);

// Each character as its byte; a character the code page lacks becomes '?'.
std::string EncodeName(const QString& Text);
