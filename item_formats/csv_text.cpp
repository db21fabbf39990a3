#include "item_formats/csv_text.h"

#include <QCoreApplication>

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

#include "item_text/code_page.h"
#include "item_text/shown_text.h"

namespace {
struct TCsvTextTexts {
  Q_DECLARE_TR_FUNCTIONS(CsvText)
};
}  // namespace

namespace {

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";
constexpr char Utf16LeMark[] = "\xFF\xFE";
constexpr char Utf16BeMark[] = "\xFE\xFF";

// Whether bytes that are not all UTF-8 are Windows-1251 text rather than UTF-8 with a few
// damaged bytes: Cyrillic in Windows-1251 hardly ever forms a valid UTF-8 sequence, and UTF-8
// text is mostly valid ones. A damaged UTF-8 file stays UTF-8, so its messages name the field.
bool LooksLikeWindows1251(QByteArrayView Bytes) {
  qsizetype Valid = 0, Invalid = 0;
  for (qsizetype At = 0; At < Bytes.size();) {
    const auto Lead = static_cast<unsigned char>(Bytes[At]);
    const int Follow = Utf8SequenceLength(Lead) - 1;
    bool Whole = Follow >= 0 && At + Follow < Bytes.size();
    for (int Next = 1; Whole && Next <= Follow; ++Next)
      Whole = (static_cast<unsigned char>(Bytes[At + Next]) & 0xC0) == 0x80;
    if (!Whole) {
      ++Invalid;
      ++At;
      continue;
    }
    Valid += Follow > 0;
    At += 1 + Follow;
  }
  return Invalid > Valid;
}

// The separator of the first line: quotes are skipped, so a quoted header name may hold any.
char FoundSeparator(QByteArrayView Text) {
  std::array<int, 3> Count{};
  constexpr std::array<char, 3> Candidates{',', ';', '\t'};
  bool Quoted = false;
  for (const char Byte : Text) {
    if (Byte == '"') Quoted = !Quoted;
    if (Quoted) continue;
    if (Byte == '\n' || Byte == '\r') break;
    for (std::size_t At = 0; At < Candidates.size(); ++At)
      if (Byte == Candidates[At]) ++Count[At];
  }
  std::size_t Best = 0;
  for (std::size_t At = 1; At < Candidates.size(); ++At)
    if (Count[At] > Count[Best]) Best = At;
  return Candidates[Best];
}

bool IsGroupBlank(QChar Char) {
  return Char == u' ' || Char == QChar(0x00A0) || Char == QChar(0x202F);
}

}  // namespace

std::optional<TTextEncoding> EncodingNamed(QStringView Name) {
  const QString Lower = Name.toString().toLower();
  if (Lower == u"utf-8" || Lower == u"utf8") return TTextEncoding::Utf8;
  if (Lower == u"utf-16" || Lower == u"utf16") return TTextEncoding::Utf16;
  if (Lower == u"windows-1251" || Lower == u"cp1251") return TTextEncoding::Windows1251;
  return std::nullopt;
}

std::optional<char> SeparatorNamed(QStringView Name) {
  if (Name == u"," || Name == u";" || Name == u"\t") return Name[0].toLatin1();
  if (Name.compare(u"tab", Qt::CaseInsensitive) == 0) return '\t';
  return std::nullopt;
}

TCsvText DecodeCsvText(QByteArrayView Bytes, std::optional<TTextEncoding> Encoding,
                       std::optional<char> Separator) {
  TCsvText Text;
  const bool Utf16Mark = Bytes.startsWith(Utf16LeMark) || Bytes.startsWith(Utf16BeMark);
  if (!Encoding)
    Encoding = Utf16Mark ? TTextEncoding::Utf16
               : Bytes.startsWith(Utf8Mark) || !LooksLikeWindows1251(Bytes)
                   ? TTextEncoding::Utf8
                   : TTextEncoding::Windows1251;
  Text.Encoding = *Encoding;
  switch (*Encoding) {
    case TTextEncoding::Utf8:
      // Checked field by field later, so that a message names the row.
      Text.Utf8 = (Bytes.startsWith(Utf8Mark) ? Bytes.sliced(3) : Bytes).toByteArray();
      break;
    case TTextEncoding::Utf16: {
      if (!Utf16Mark) {
        Text.Error = TCsvTextTexts::tr("UTF-16 text must start with its byte order mark");
        return Text;
      }
      const bool Little = Bytes.startsWith(Utf16LeMark);
      QStringDecoder Decoder(Little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
      const QString Decoded = Decoder(Bytes.sliced(2));
      if (Decoder.hasError()) {
        Text.Error = TCsvTextTexts::tr("the text is not valid UTF-16");
        return Text;
      }
      Text.Utf8 = Decoded.toUtf8();
      break;
    }
    case TTextEncoding::Windows1251:
      // Every byte but 0x98 has its character; that one keeps its number, as in a name.
      Text.Utf8 = DecodeName(std::string_view(Bytes.data(), Bytes.size())).toUtf8();
      break;
  }
  // A file cut after its last CR, or written with CR line ends by an old Mac program's habit,
  // ends its last row there.
  if (Text.Utf8.endsWith('\r')) Text.Utf8.chop(1);
  Text.Separator = Separator ? *Separator : FoundSeparator(Text.Utf8);
  return Text;
}

QByteArray EncodeCsvText(QByteArrayView Utf8, TTextEncoding Encoding) {
  switch (Encoding) {
    case TTextEncoding::Utf8:
      return QByteArray(Utf8Mark) + Utf8.toByteArray();
    case TTextEncoding::Utf16: {
      QStringEncoder Encoder(QStringEncoder::Utf16LE);
      return QByteArray(Utf16LeMark) + QByteArray(Encoder(QString::fromUtf8(Utf8)));
    }
    case TTextEncoding::Windows1251: {
      const std::string Bytes = EncodeName(QString::fromUtf8(Utf8));
      return QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    }
  }
  return {};
}

QString WithoutDigitGroups(const QString& Text) {
  QString Digits;
  const QStringView Plain = WithoutDigitGroups(Text, Digits);
  return Plain.data() == Text.data() ? Text : Digits;
}

QStringView WithoutDigitGroups(QStringView Text, QString& Digits) {
  // Groups: one to three digits, then blank and three digits, at least once.
  const qsizetype Size = Text.size();
  const qsizetype Lead = Size % 4;  // digits before the first blank
  if (Size < 5 || Lead == 0) return Text;
  Digits.resize(Size - Size / 4);
  QChar* Out = Digits.data();
  for (qsizetype At = 0; At < Size; ++At) {
    const QChar Char = Text[At];
    const bool BlankPlace = At >= Lead && (At - Lead) % 4 == 0;
    if (BlankPlace) {
      if (!IsGroupBlank(Char)) return Text;
    } else {
      if (Char < u'0' || Char > u'9') return Text;
      *Out++ = Char;
    }
  }
  return Digits;
}
