// Text from the input or the command line as messages and listings show it: what a terminal
// would hide or obey is written as an escape, so the user sees exactly what is there.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <string_view>

// UTF-8 as text, a byte order mark at the start kept as the character it is (Qt's own
// conversions drop it, which would change a name without a word).
QString Utf8Text(QByteArrayView Bytes);

// One character as text, whatever it is (QString::fromUcs4 drops a lone U+FEFF).
QString CharText(char32_t Char);

// Whether a terminal shows the character as nothing or acts on it: C0 and C1 controls, DEL,
// no-break and zero-width spaces, direction marks, the byte order mark.
bool IsInvisible(char32_t Char);

// Text with each invisible character as "\u{FEFF}".
QString Visible(QStringView Text);

// UTF-8 bytes as text, each byte that is no part of valid UTF-8 as "\xFF" and each invisible
// character as "\u{FEFF}": a file name as typed, shown whatever its bytes.
QString VisibleBytes(std::string_view Bytes);
