// item_text/: what every program shows of an item, whether on a terminal or in a window: the
// Windows-1251 names, the three lists and their entries, the listing, the messages' final
// period, the escapes below, and the problems a check finds. Qt Core and item_base only.
//
// Text from the input or the command line as messages and listings show it: what a terminal
// would hide or obey is written as an escape, so the user sees exactly what is there.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 as text, a byte order mark at the start kept as the character it is (Qt's own
// conversions drop it, which would change a name without a word).
QString Utf8Text(QByteArrayView Bytes);

// The same into Buffer, whose storage is kept from one call to the next, so that reading
// field after field allocates nothing once it is large enough; nothing when the bytes are not
// UTF-8. The text lies in Buffer.
std::optional<QStringView> Utf8Text(QByteArrayView Bytes, std::u16string& Buffer);

// One character as text, whatever it is (QString::fromUcs4 drops a lone U+FEFF).
QString CharText(char32_t Char);

// A C0 control or DEL: what a name may not hold, since a listing would send it to a terminal.
bool IsNameControl(char32_t Char);

// A C0 or C1 control or DEL: what a terminal obeys rather than shows.
bool IsControl(char32_t Char);

// Whether a terminal shows the character as nothing or acts on it: C0 and C1 controls, DEL,
// no-break and zero-width spaces, direction marks, the byte order mark.
bool IsInvisible(char32_t Char);

// The value in upper-case hexadecimal, with leading zeros to at least Digits digits.
QString HexDigits(std::uint32_t Value, int Digits);

// The length of the UTF-8 sequence that Lead starts, 1 to 4; 0 for a byte that starts none (a
// continuation byte, the lead of an overlong form or of one past U+10FFFF).
int Utf8SequenceLength(unsigned char Lead);

// Text with each invisible character as "\u{FEFF}".
QString Visible(QStringView Text);

// A decoded name as a terminal's listing shows it: each control character as "\xHH", its byte
// (U+0098 stands for the byte 0x98, a control as well), since a terminal would obey it and a
// line break would forge a listing line.
QString TerminalName(const QString& Name);

// UTF-8 bytes as text, each byte that is no part of valid UTF-8 as "\xFF" and each invisible
// character as "\u{FEFF}": a file name as typed, shown whatever its bytes.
QString VisibleBytes(std::string_view Bytes);
