/*
 * Converts input bytes to text, and text to what a terminal shows without hiding or obeying
 * anything. IsNameControl, IsControl and IsInvisible nest, each adding characters to the one
 * before. Visible and VisibleBytes pass each character through AppendVisible. VisibleBytes first
 * splits raw bytes with Utf8SequenceLength, so one bad byte is escaped alone.
 */
#include "item_text/shown_text.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

QString Utf8Text(QByteArrayView Bytes) {
  // Most fields are ASCII (every number and list entry), and Latin-1 is ASCII's fast path.
  if (std::all_of(Bytes.begin(), Bytes.end(), [](char Byte) { return (Byte & 0x80) == 0; }))
    return QString::fromLatin1(Bytes);
  QStringDecoder Decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return Decoder(Bytes);
}

std::optional<QStringView> Utf8Text(QByteArrayView Bytes, std::u16string& Buffer) {
  // UTF-8 never takes fewer bytes than UTF-16 takes units.
  Buffer.resize(static_cast<std::size_t>(Bytes.size()));
  char16_t* const Out = Buffer.data();
  // By hand while the bytes are ASCII or two-byte sequences (Latin, Greek, Cyrillic: nearly
  // every field), where there is nothing to check but the continuation byte; any other text
  // through Qt's decoder, whose start costs more than these fields' whole decoding.
  char16_t* At = Out;
  const auto* In = reinterpret_cast<const unsigned char*>(Bytes.data());
  const auto* const End = In + Bytes.size();
  while (In != End) {
    const unsigned char Lead = *In++;
    if (Lead < 0x80) {
      *At++ = Lead;
      continue;
    }
    // The fast path takes only a lead from C2 to DF followed by a continuation byte, since C0 and
    // C1 would start overlong forms. Anything else makes Qt decode the whole input again from Out,
    // overwriting what was written: "ab€" is redone at the € lead E2.
    if (Lead < 0xC2 || Lead >= 0xE0 || In == End || (*In & 0xC0) != 0x80) {
      QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                       QStringDecoder::Flag::ConvertInitialBom);
      At =
          reinterpret_cast<char16_t*>(Decoder.appendToBuffer(reinterpret_cast<QChar*>(Out), Bytes));
      // One invalid sequence anywhere fails the whole field rather than being replaced.
      if (Decoder.hasError()) return std::nullopt;
      break;
    }
    *At++ = static_cast<char16_t>((Lead & 0x1F) << 6 | (*In++ & 0x3F));
  }
  return QStringView(Out, At - Out);
}

QString CharText(char32_t Char) {
  if (Char > 0xFFFF) {
    // Above U+FFFF, UTF-16 needs a surrogate pair: U+1F600 becomes D83D DE00.
    const QChar Pair[2] = {QChar::highSurrogate(Char), QChar::lowSurrogate(Char)};
    return QString(Pair, 2);
  }
  return QString(QChar(static_cast<char16_t>(Char)));
}

bool IsNameControl(char32_t Char) { return Char < 0x20 || Char == 0x7F; }

bool IsControl(char32_t Char) { return IsNameControl(Char) || (Char >= 0x80 && Char < 0xA0); }

bool IsInvisible(char32_t Char) {
  return IsControl(Char) || Char == 0xA0 || Char == 0xAD || Char == 0x034F || Char == 0x061C ||
         Char == 0x115F || Char == 0x1160 || Char == 0x180E || (Char >= 0x2000 && Char <= 0x200F) ||
         (Char >= 0x2028 && Char <= 0x202F) || (Char >= 0x205F && Char <= 0x206F) ||
         Char == 0x3000 || Char == 0x3164 || Char == 0xFEFF || Char == 0xFFA0 ||
         (Char >= 0xFFF9 && Char <= 0xFFFB);
}

QString HexDigits(std::uint32_t Value, int Digits) {
  // rightJustified pads but never truncates, so HexDigits(0x1F600, 4) is "1F600".
  return QString::number(Value, 16).toUpper().rightJustified(Digits, u'0');
}

int Utf8SequenceLength(unsigned char Lead) {
  return Lead < 0x80                   ? 1
         : Lead >= 0xC2 && Lead < 0xE0 ? 2
         : Lead >= 0xE0 && Lead < 0xF0 ? 3
         : Lead >= 0xF0 && Lead < 0xF5 ? 4
                                       : 0;
}

namespace {

void AppendVisible(QString& Shown, char32_t Char) {
  if (IsInvisible(Char))
    Shown += QStringLiteral("\\u{%1}").arg(HexDigits(Char, 4));
  else
    Shown += CharText(Char);
}

}  // namespace

QString TerminalName(const QString& Name) {
  QString Shown;
  for (const QChar Char : Name)
    if (IsControl(Char.unicode()))
      Shown += QStringLiteral("\\x%1").arg(HexDigits(Char.unicode(), 2));
    else
      Shown += Char;
  return Shown;
}

QString Visible(QStringView Text) {
  QString Shown;
  Shown.reserve(Text.size());
  for (const char32_t Char : Text.toUcs4()) AppendVisible(Shown, Char);
  return Shown;
}

QString VisibleBytes(std::string_view Bytes) {
  QString Shown;
  std::size_t At = 0;
  while (At < Bytes.size()) {
    const auto Lead = static_cast<unsigned char>(Bytes[At]);
    const auto Length = static_cast<std::size_t>(Utf8SequenceLength(Lead));
    // One sequence at a time through the strict decoder: overlong forms and surrogates fail.
    if (Length != 0 && At + Length <= Bytes.size()) {
      QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      const QString Char = Decoder(QByteArrayView(Bytes.data() + At, Length));
      if (!Decoder.hasError() && !Char.isEmpty()) {
        AppendVisible(Shown, Char.toUcs4().front());
        At += Length;
        continue;
      }
    }
    // A byte that starts no sequence, is cut off by the end, or fails the decoder is shown alone,
    // and the scan moves one byte on: C0 80 gives "\xC0\x80".
    Shown += QStringLiteral("\\x%1").arg(HexDigits(Lead, 2));
    ++At;
  }
  return Shown;
}
