/*
 * Reads and writes the item fields. A TItemFieldsReader takes one text per field through the
 * setters that ItemFields names and checks each text against its range or list. It records a
 * problem for each failure, and Item builds a TReadItem only when every field was read cleanly.
 * Going the other way, each ItemFields entry's lambda turns a stored item's field into the bytes
 * an export writes. FieldNamed matches header names to those entries.
 */
#include "item_formats/item_fields.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "item_text/code_page.h"
#include "item_text/item_lists.h"
#include "item_text/list_entries.h"
#include "item_text/shown_text.h"

namespace {
struct TItemFieldsTexts {
  Q_DECLARE_TR_FUNCTIONS(ItemFields)
};
}  // namespace

// ASCII digits only; empty text does not count as digits.
bool IsDigits(QStringView Text) {
  return !Text.isEmpty() && std::all_of(Text.begin(), Text.end(),
                                        [](QChar Char) { return Char >= u'0' && Char <= u'9'; });
}

std::optional<std::uint64_t> DecimalNumber(QStringView Text, std::uint64_t Max) {
  if (!IsDigits(Text)) return std::nullopt;
  // Leading zeros are accepted ("007" gives 7). Example against 65535: "99999" runs 9, 99, 999,
  // 9999, then 99999 exceeds Max and gives nothing.
  std::uint64_t Value = 0;
  for (const QChar Char : Text) {
    Value = Value * 10 + (Char.unicode() - u'0');
    // Stops before the value could wrap, however many digits follow.
    if (Value > Max) return std::nullopt;
  }
  return Value;
}

// An exact match wins, then a match ignoring case, then a plain number from 0 to 255. So a list
// entry spelled like a number is taken before the number itself.
std::optional<std::uint8_t> ListPosition(const QStringList& List, QStringView Text) {
  for (qsizetype At = 0; At < List.size(); ++At)
    if (List[At] == Text) return static_cast<std::uint8_t>(At);
  for (qsizetype At = 0; At < List.size(); ++At)
    if (List[At].compare(Text, Qt::CaseInsensitive) == 0) return static_cast<std::uint8_t>(At);
  if (const auto Number = DecimalNumber(Text, 255)) return static_cast<std::uint8_t>(*Number);
  return std::nullopt;
}

// Shows at most 40 code points, escapes quotes and backslashes, and passes every other character
// through Visible. A 45-character text shows its first 40 followed by "...".
QString Quoted(const QString& Text) {
  constexpr qsizetype Longest = 40;
  // By code points, so that a cut never splits a surrogate pair.
  const QList<uint> Chars = Text.toUcs4();
  QString Shown(QChar(u'"'));
  for (qsizetype At = 0; At < Chars.size() && At < Longest; ++At) {
    const char32_t Char = Chars[At];
    if (Char == U'"' || Char == U'\\')
      Shown += QString(u'\\') + QChar(Char);
    else
      Shown += Visible(CharText(Char));
  }
  if (Chars.size() > Longest) Shown += QStringLiteral("...");
  return Shown + u'"';
}

// Slots run from 0 to SlotCount - 1.
void TItemFieldsReader::Slot(QStringView Text) {
  const auto Number = NumberField("slot", SlotCount - 1, Text);
  if (Number) Slot_ = static_cast<std::uint16_t>(*Number);
}

void TItemFieldsReader::ItemClass(QStringView Text) {
  ItemClass_ = ListField("class", QT_TRANSLATE_NOOP("ItemFields", "class"), ClassList, Text);
}

void TItemFieldsReader::Grade(QStringView Text) {
  Grade_ = ListField("grade", QT_TRANSLATE_NOOP("ItemFields", "grade"), GradeList, Text);
}

void TItemFieldsReader::Trade(QStringView Text) {
  Trade_ = ListField("trade", QT_TRANSLATE_NOOP("ItemFields", "sale status"), TradeList, Text);
}

void TItemFieldsReader::Name(QStringView Text) {
  if (Text.isEmpty()) {
    // Problem takes a function, so a message is built only if Problem calls it.
    Problem([&] { return QString(TItemFieldsTexts::tr("name is empty")); });
    return;
  }
  // A control character in a name would reach a terminal with the listing; only a record's
  // own bytes may bring one back.
  bool Refused = false;
  // Text equal to TrustedName_ skips the control-character check.
  if (Text != TrustedName_)
    for (const QChar Char : Text)
      if (IsNameControl(Char.unicode())) {
        Problem([&] {
          return QString(TItemFieldsTexts::tr("name holds the control character U+%1")
                             .arg(HexDigits(Char.unicode(), 4)));
        });
        // A refused name is still encoded so that its other problems get reported, but NameSize_
        // stays unset, and that keeps Item from building.
        Refused = true;
        break;
      }
  // Nothing is replaced: a character the code page lacks would change the data.
  if (const auto Size = EncodeNameExactly(Text, Name_)) {
    if (!Refused) NameSize_ = Size;
    return;
  }
  const QList<uint> Chars = Text.toUcs4();
  // Characters are sought one by one only when the text cannot be encoded at all. Each lacking
  // character is listed once, and Count picks the singular or plural message.
  if (!EncodeNameExactly(Text)) {
    QString Lacking;
    int Count = 0;
    for (const char32_t Char : Chars) {
      const QString One = CharText(Char);
      if (!EncodeNameExactly(One) && !Lacking.contains(One)) {
        Lacking += One;
        ++Count;
      }
    }
    Problem([&] {
      return QString(
          (Count == 1
               ? TItemFieldsTexts::tr("name %1 holds %2, which Windows-1251 lacks")
               : TItemFieldsTexts::tr("name %1 holds the characters %2, which Windows-1251 lacks"))
              .arg(Quoted(Text.toString()), Quoted(Lacking)));
    });
  }
  // One byte a character.
  if (Chars.size() > static_cast<qsizetype>(NameCapacity))
    Problem([&] {
      return QString(TItemFieldsTexts::tr("name %1 is %2 characters long; at most %3 fit")
                         .arg(Quoted(Text.toString()), QString::number(Chars.size()),
                              QString::number(NameCapacity)));
    });
}

void TItemFieldsReader::Cry(QStringView Text) {
  // The bounds 65535 here and 4294967295 for the price match the widths the values are cast to.
  const auto Number = NumberField("cry", 65535, Text);
  if (Number) Cry_ = static_cast<std::uint16_t>(*Number);
}

void TItemFieldsReader::Price(QStringView Text) {
  const auto Number = NumberField("price", 4294967295u, Text);
  if (Number) Price_ = static_cast<std::uint32_t>(*Number);
}

std::optional<std::size_t> TItemFieldsReader::NameSize() const { return NameSize_; }

// Any recorded problem, or any field never set, gives nothing, so a partly read row never reaches
// the table.
std::optional<TReadItem> TItemFieldsReader::Item(const TItem& Base) const {
  if (Count_ != 0 || !Slot_ || !ItemClass_ || !NameSize_ || !Grade_ || !Cry_ || !Price_ || !Trade_)
    return std::nullopt;
  // As StoreItem stores an item: the bytes behind the new name length stay.
  TReadItem Read{*Slot_, Base};
  Read.Item.ItemClass = *ItemClass_;
  Read.Item.Grade = *Grade_;
  Read.Item.Name.Length = static_cast<std::uint8_t>(*NameSize_);
  std::memcpy(Read.Item.Name.Chars.data(), Name_.data(), *NameSize_);
  Read.Item.Cry = *Cry_;
  Read.Item.Price = *Price_;
  Read.Item.Trade = *Trade_;
  return Read;
}

// Empty text is reported as missing. Text that is neither a list entry nor a number in range gets
// a message that includes the list.
std::optional<std::uint8_t> TItemFieldsReader::ListField(const char* Field, const char* ListName,
                                                         const QStringList& List,
                                                         QStringView Text) {
  if (Text.isEmpty()) {
    Problem([&] {
      return QString(TItemFieldsTexts::tr("%1 is missing").arg(QLatin1StringView(Field)));
    });
    return std::nullopt;
  }
  const auto Position = ListPosition(List, Text);
  if (!Position)
    Problem([&] {
      return NotInListProblem(QLatin1StringView(Field), TItemFieldsTexts::tr(ListName), List,
                              Quoted(Text.toString()), Text.toString());
    });
  return Position;
}

std::optional<std::uint64_t> TItemFieldsReader::NumberField(const char* Field, std::uint64_t Max,
                                                            QStringView Text) {
  // Empty text is reported as missing; otherwise the value must be plain ASCII digits from 0 to
  // Max.
  if (Text.isEmpty()) {
    Problem([&] {
      return QString(TItemFieldsTexts::tr("%1 is missing").arg(QLatin1StringView(Field)));
    });
    return std::nullopt;
  }
  const auto Number = DecimalNumber(Text, Max);
  if (!Number)
    Problem([&] {
      return QString(
          TItemFieldsTexts::tr("%1 %2 is not a whole number from 0 to %3")
              .arg(QLatin1StringView(Field), Quoted(Text.toString()), QString::number(Max)));
    });
  return Number;
}

namespace {

// The flag is set for numbers and for list positions written as numbers; it is clear for names and
// list entries.
TFieldValue Number(std::uint64_t Value) { return {QByteArray::number(Value), true}; }

// A list position as its entry, or as its number when the list has no entry there.
template <const QStringList& List>
TFieldValue ListValue(std::uint8_t Position) {
  // Each list's entries are converted to UTF-8 once, on first use of that template instance.
  static const QList<QByteArray> Entries = [] {
    QList<QByteArray> Utf8;
    for (const QString& Entry : List) Utf8 << Entry.toUtf8();
    return Utf8;
  }();
  // A position past the list is written as its number; with 5 entries, position 7 gives "7".
  if (Position < Entries.size()) return {Entries[Position], false};
  return Number(Position);
}

}  // namespace

// Each entry holds the header name, the kind, the reader setter and the exporter. THeaderRow's
// columns follow this order.
const std::array<TItemField, FieldCount> ItemFields = {{
    {"slot", TFieldKind::Number, &TItemFieldsReader::Slot,
     [](std::uint16_t Slot, const TItem&) { return Number(Slot); }},
    {"class", TFieldKind::List, &TItemFieldsReader::ItemClass,
     [](std::uint16_t, const TItem& Item) { return ListValue<ClassList>(Item.ItemClass); }},
    {"name", TFieldKind::Text, &TItemFieldsReader::Name,
     [](std::uint16_t, const TItem& Item) {
       // The stored Windows-1251 bytes are decoded and written as UTF-8.
       return TFieldValue{DecodeName(NameOf(Item)).toUtf8(), false};
     }},
    {"grade", TFieldKind::List, &TItemFieldsReader::Grade,
     [](std::uint16_t, const TItem& Item) { return ListValue<GradeList>(Item.Grade); }},
    {"cry", TFieldKind::Number, &TItemFieldsReader::Cry,
     [](std::uint16_t, const TItem& Item) { return Number(Item.Cry); }},
    {"price", TFieldKind::Number, &TItemFieldsReader::Price,
     [](std::uint16_t, const TItem& Item) { return Number(Item.Price); }},
    {"trade", TFieldKind::List, &TItemFieldsReader::Trade,
     [](std::uint16_t, const TItem& Item) { return ListValue<TradeList>(Item.Trade); }},
}};

// Compares without case and returns the first matching entry; an unknown name gives nothing.
std::optional<std::size_t> FieldNamed(const QString& Name) {
  for (std::size_t At = 0; At < ItemFields.size(); ++At)
    if (Name.compare(QLatin1StringView(ItemFields[At].Name), Qt::CaseInsensitive) == 0) return At;
  return std::nullopt;
}
