#include "item_text/code_page.h"

#include <iconv.h>

#include <QHash>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

// The code page as a table of 256 characters, filled once by the system's converter.
class TCodePage {
 public:
  TCodePage() {
    iconv_t Converter = iconv_open("UTF-32LE", "WINDOWS-1251");
    if (Converter == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("The Windows-1251 converter is not available");
    for (int Byte = 0; Byte < 256; ++Byte) {
      char In = static_cast<char>(Byte);
      char32_t Out = 0;
      char* InAt = &In;
      char* OutAt = reinterpret_cast<char*>(&Out);
      std::size_t InLeft = 1, OutLeft = sizeof Out;
      const bool Defined = iconv(Converter, &InAt, &InLeft, &OutAt, &OutLeft) != std::size_t(-1);
      Defined_[Byte] = Defined;
      // An undefined byte keeps its own number, which no defined byte of the page maps to.
      Chars_[Byte] = Defined ? Out : char32_t(Byte);
      if (Chars_[Byte] < Near_.size())
        Near_[Chars_[Byte]] = static_cast<std::int16_t>(Byte);
      else
        Far_.insert(Chars_[Byte], static_cast<char>(Byte));
    }
    iconv_close(Converter);
  }

  // Every character of the code page lies in the Basic Multilingual Plane.
  char32_t CharOf(unsigned char Byte) const { return Chars_[Byte]; }
  std::optional<char> ByteOf(char32_t Char) const {
    if (Char < Near_.size()) {
      if (Near_[Char] < 0) return std::nullopt;
      return static_cast<char>(Near_[Char]);
    }
    const auto Found = Far_.constFind(Char);
    if (Found == Far_.constEnd()) return std::nullopt;
    return *Found;
  }
  bool IsDefined(unsigned char Byte) const { return Defined_[Byte]; }

 private:
  std::array<char32_t, 256> Chars_{};
  std::array<bool, 256> Defined_{};
  // The byte of each character up to the end of the Cyrillic block, where nearly every name's
  // characters lie, or -1; the page's few others (dashes, quotes, the euro sign) by a hash.
  std::array<std::int16_t, 0x460> Near_ = [] {
    std::array<std::int16_t, 0x460> None;
    None.fill(-1);
    return None;
  }();
  QHash<char32_t, char> Far_;
};

const TCodePage& Windows1251() {
  static const TCodePage CodePage;
  return CodePage;
}

}  // namespace

QString DecodeName(std::string_view Bytes) {
  const TCodePage& CodePage = Windows1251();
  // Written in place: the listing and the export decode every name.
  QString Text(static_cast<qsizetype>(Bytes.size()), Qt::Uninitialized);
  QChar* Out = Text.data();
  for (const char Byte : Bytes)
    *Out++ = QChar(static_cast<char16_t>(CodePage.CharOf(static_cast<unsigned char>(Byte))));
  return Text;
}

std::string EncodeName(const QString& Text) {
  const TCodePage& CodePage = Windows1251();
  std::string Bytes;
  for (const char32_t Char : Text.toUcs4()) Bytes += CodePage.ByteOf(Char).value_or('?');
  return Bytes;
}

std::optional<std::string> EncodeNameExactly(QStringView Text) {
  std::string Bytes(static_cast<std::size_t>(Text.size()), '\0');
  const auto Size = EncodeNameExactly(Text, Bytes);
  if (!Size) return std::nullopt;
  return Bytes;
}

std::optional<std::size_t> EncodeNameExactly(QStringView Text, std::span<char> Bytes) {
  if (static_cast<std::size_t>(Text.size()) > Bytes.size()) return std::nullopt;
  const TCodePage& CodePage = Windows1251();
  std::size_t Size = 0;
  // No character of the code page needs a surrogate pair, so half of one has no byte.
  for (const QChar Char : Text) {
    if (Char.isSurrogate()) return std::nullopt;
    const std::optional<char> Byte = CodePage.ByteOf(Char.unicode());
    if (!Byte) return std::nullopt;
    Bytes[Size++] = *Byte;
  }
  return Size;
}

bool IsDefinedInCodePage(unsigned char Byte) { return Windows1251().IsDefined(Byte); }
