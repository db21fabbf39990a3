/*
 * Reads the texts of one item's fields into typed values and keeps one message for each problem,
 * using shared helpers for decimal numbers, list positions and quoting values in messages. Each
 * field setter takes its text, which is empty when the field is absent, and checks it through
 * NumberField, ListField or the code page. It sets the matching optional only on success, so a
 * caller may store the item only when Problems() is empty.
 */
#include "tool/item_fields.h"

#include "item_base/item_table.h"
#include "item_text/code_page.h"
#include "item_text/item_lists.h"

QList<QByteArray> Utf8Entries(const QStringList& List) {
  QList<QByteArray> Entries;
  for (const QString& Entry : List) Entries << Entry.toUtf8();
  return Entries;
}

QByteArray ListValueUtf8(const QList<QByteArray>& Entries, std::uint8_t Position) {
  // A position past the list's end is written as its decimal number: position 7 of a 5-entry list
  // gives "7". ListPosition reads that number back.
  return Position < Entries.size() ? Entries[Position] : QByteArray::number(Position);
}

std::optional<std::uint64_t> DecimalNumber(QStringView Text, std::uint64_t Max) {
  if (Text.isEmpty()) return std::nullopt;
  std::uint64_t Value = 0;
  for (const QChar Char : Text) {
    if (Char < u'0' || Char > u'9') return std::nullopt;
    // Leading zeros are accepted: "0007" gives 7. With Max 255, the text "256" fails at its third
    // digit.
    Value = Value * 10 + (Char.unicode() - u'0');
    // Stops before the value could wrap, however many digits follow.
    if (Value > Max) return std::nullopt;
  }
  return Value;
}

// The exact pass runs first, so an exact match wins over an earlier entry that matches only when
// case is ignored. A number is tried only when no entry's text matches.
std::optional<std::uint8_t> ListPosition(const QStringList& List, QStringView Text) {
  for (qsizetype At = 0; At < List.size(); ++At)
    if (List[At] == Text) return static_cast<std::uint8_t>(At);
  for (qsizetype At = 0; At < List.size(); ++At)
    if (List[At].compare(Text, Qt::CaseInsensitive) == 0) return static_cast<std::uint8_t>(At);
  if (const auto Number = DecimalNumber(Text, 255)) return static_cast<std::uint8_t>(*Number);
  return std::nullopt;
}

// Cuts the value at 40 code points. Control characters become \xNN, and quotes and backslashes are
// escaped, so the value stays readable inside the surrounding quotes.
QString Quoted(const QString& Text) {
  constexpr qsizetype Longest = 40;
  // By code points, so that a cut never splits a surrogate pair.
  const QList<uint> Chars = Text.toUcs4();
  QString Shown(QChar(u'"'));
  for (qsizetype At = 0; At < Chars.size() && At < Longest; ++At) {
    const char32_t Char = Chars[At];
    if (QChar::category(Char) == QChar::Other_Control)
      Shown += QStringLiteral("\\x%1").arg(static_cast<uint>(Char), 2, 16, QChar(u'0'));
    else if (Char == U'"' || Char == U'\\')
      Shown += QString(u'\\') + QChar(Char);
    else
      Shown += QString::fromUcs4(&Char, 1);
  }
  // The dots go after the cut and inside the closing quote.
  if (Chars.size() > Longest) Shown += QStringLiteral("...");
  return Shown + u'"';
}

void TItemFieldsReader::Slot(const QString& Text) {
  // The largest slot is SlotCount - 1, so an accepted slot always indexes the table.
  const auto Number = NumberField("slot", SlotCount - 1, Text);
  if (Number) SlotNumber = static_cast<std::uint16_t>(*Number);
}

void TItemFieldsReader::ItemClass(const QString& Text) {
  ItemClassValue = ListField("class", "class", ClassList, Text);
}

void TItemFieldsReader::Grade(const QString& Text) {
  GradeValue = ListField("grade", "grade", GradeList, Text);
}

void TItemFieldsReader::Trade(const QString& Text) {
  TradeValue = ListField("trade", "sale status", TradeList, Text);
}

void TItemFieldsReader::Name(const QString& Text) {
  if (Text.isEmpty()) {
    Problems_ << QStringLiteral("name is empty");
    return;
  }
  // Nothing is replaced: a character the code page lacks would change the data.
  std::optional<std::string> Bytes = EncodeNameExactly(Text);
  // An encodable name that fits is stored, and no message is kept.
  if (Bytes && Bytes->size() <= NameCapacity) {
    NameBytes = std::move(Bytes);
    return;
  }
  const QList<uint> Chars = Text.toUcs4();
  // Each code point is encoded on its own to find the ones the code page lacks. Lacking holds each
  // one once, and Count counts them without repeats.
  if (!Bytes) {
    QString Lacking;
    int Count = 0;
    for (const char32_t Char : Chars) {
      const QString One = QString::fromUcs4(&Char, 1);
      if (!EncodeNameExactly(One) && !Lacking.contains(One)) {
        Lacking += One;
        ++Count;
      }
    }
    Problems_ << QStringLiteral("name %1 holds %2, which Windows-1251 lacks")
                     .arg(Quoted(Text), Count == 1
                                            ? Quoted(Lacking)
                                            : QStringLiteral("the characters ") + Quoted(Lacking));
  }
  // One byte a character.
  if (Chars.size() > static_cast<qsizetype>(NameCapacity)) {
    // Both the encoding message and this one can be kept for the same name.
    Problems_ << QStringLiteral("name %1 is %2 characters long; at most %3 fit")
                     .arg(Quoted(Text))
                     .arg(Chars.size())
                     .arg(NameCapacity);
    // This drops an encodable name that is too long, so NameBytes stays unset on every failing
    // path.
    Bytes.reset();
  }
  NameBytes = std::move(Bytes);
}

void TItemFieldsReader::Cry(const QString& Text) {
  // The cry field holds 0 to 65535, the range of its 16-bit field.
  const auto Number = NumberField("cry", 65535, Text);
  if (Number) CryValue = static_cast<std::uint16_t>(*Number);
}

void TItemFieldsReader::Price(const QString& Text) {
  // The price field holds the full 32-bit range.
  const auto Number = NumberField("price", 4294967295u, Text);
  if (Number) PriceValue = static_cast<std::uint32_t>(*Number);
}

std::optional<std::uint8_t> TItemFieldsReader::ListField(const char* Field, const char* ListName,
                                                         const QStringList& List,
                                                         const QString& Text) {
  // The field's own name is used in the "missing" message. ListName appears only when the text
  // matches no entry.
  if (Text.isEmpty()) {
    Problems_ << QStringLiteral("%1 is missing").arg(QLatin1StringView(Field));
    return std::nullopt;
  }
  const auto Position = ListPosition(List, Text);
  if (!Position)
    Problems_ << QStringLiteral(
                     "%1 %2 is neither an entry of the %3 list nor a number from 0 to 255")
                     .arg(QLatin1StringView(Field), Quoted(Text), QLatin1StringView(ListName));
  return Position;
}

std::optional<std::uint64_t> TItemFieldsReader::NumberField(const char* Field, std::uint64_t Max,
                                                            const QString& Text) {
  if (Text.isEmpty()) {
    Problems_ << QStringLiteral("%1 is missing").arg(QLatin1StringView(Field));
    return std::nullopt;
  }
  const auto Number = DecimalNumber(Text, Max);
  if (!Number)
    Problems_ << QStringLiteral("%1 %2 is not a whole number from 0 to %3")
                     .arg(QLatin1StringView(Field), Quoted(Text))
                     .arg(Max);
  return Number;
}
