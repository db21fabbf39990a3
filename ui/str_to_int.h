#pragma once

#include <QStringView>

#include <cstdint>

// Converts a box's text to a signed 32-bit number: leading spaces, one sign, an optional
// hexadecimal mark ($, x, X, 0x, 0X), then digits to the end. Decimal values lie within the
// signed range; hexadecimal ones are any 32-bit pattern, a minus negating it modulo 2^32.
// Throws EConvertError with the text as typed.
std::int32_t StrToInt(QStringView Text);
