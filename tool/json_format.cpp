/*
 * Writes an item table as JSON text and reads such text back into a TImport. Export gives each
 * used slot its readable fields. It adds "length" when the stored name length exceeds the
 * capacity, and "raw", the whole record in hex, when bytes lie outside the readable fields. An
 * unused slot with any nonzero byte goes in "empty" with its raw bytes. Import checks the top
 * level first, then reads "empty" and "items" through TJsonReader. Every field passes through
 * TItemFieldsReader, so JSON gives the same messages as the other formats.
 */
#include "tool/json_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>

#include "item_text/code_page.h"
#include "item_text/item_lists.h"

namespace {

// This number is written as "version" and is the only version import accepts.
constexpr int FormatVersion = 1;
// The hex form takes two digits per record byte.
constexpr qsizetype RawDigits = 2 * RecordSize;

// A JSON string from UTF-8: quotes, backslashes and control characters escaped. Every byte of
// these lies below 0x80, so they can be escaped in the UTF-8 bytes.
void AppendString(QByteArray& Text, QByteArrayView Utf8) {
  Text += '"';
  qsizetype Run = 0;  // the start of the bytes not yet appended
  for (qsizetype At = 0; At < Utf8.size(); ++At) {
    const char Byte = Utf8[At];
    // UTF-8 bytes from 0x80 up are negative as char, but the cast keeps them at 0x80 or above, so
    // multibyte characters pass through untouched.
    if (Byte != '"' && Byte != '\\' && static_cast<unsigned char>(Byte) >= 0x20) continue;
    // The unchanged run before the byte to escape is appended in one slice.
    Text += Utf8.sliced(Run, At - Run);
    Run = At + 1;
    if (Byte == '"' || Byte == '\\') {
      Text += '\\';
      Text += Byte;
    } else {
      char Escape[8];
      std::snprintf(Escape, sizeof Escape, "\\u%04x", Byte);
      Text += Escape;
    }
  }
  Text += Utf8.sliced(Run);
  Text += '"';
}

// A list position as its entry in a string, or as a bare number when the list has none there.
void AppendListValue(QByteArray& Text, const QList<QByteArray>& Entries, std::uint8_t Position) {
  // Import reads a bare number back through FieldText and ListPosition's number fallback, so the
  // position survives the round trip.
  if (Position < Entries.size())
    AppendString(Text, Entries[Position]);
  else
    Text += QByteArray::number(Position);
}

// The leading comma is right because "slot" is always written first.
void AppendMember(QByteArray& Text, const char* Name) {
  Text += ", \"";
  Text += Name;
  Text += "\": ";
}

// Views the record as bytes; IsAllZero and RawOf read RecordSize of them.
const std::uint8_t* BytesOf(const TItem& Item) {
  return reinterpret_cast<const std::uint8_t*>(&Item);
}

// Whether the record holds bytes that its readable fields do not give: a name tail or a gap.
bool HasHiddenBytes(const TItem& Item) {
  // The name tail is taken from the bytes past NameOf's length.
  const std::size_t Length = NameOf(Item).size();
  const auto IsZero = [](std::uint8_t Byte) { return Byte == 0; };
  return !std::all_of(Item.Name.Chars.begin() + Length, Item.Name.Chars.end(), IsZero) ||
         Item.Gap1 != 0 || !std::all_of(Item.Gap2.begin(), Item.Gap2.end(), IsZero);
}

bool IsAllZero(const TItem& Item) {
  return std::all_of(BytesOf(Item), BytesOf(Item) + RecordSize,
                     [](std::uint8_t Byte) { return Byte == 0; });
}

QByteArray RawOf(const TItem& Item) {
  // toHex gives lowercase digits, RawDigits in all.
  return QByteArray(reinterpret_cast<const char*>(&Item), RecordSize).toHex();
}

}  // namespace

QByteArray ExportJson(const TItemTable& Table) {
  QByteArray Text;
  // This only reserves space; the text grows past it when needed.
  Text.reserve(160 * 1024);
  Text += "{\n  \"version\": " + QByteArray::number(FormatVersion) + ",\n  \"items\": [";
  const QList<QByteArray> Classes = Utf8Entries(ClassList), Grades = Utf8Entries(GradeList),
                          Trades = Utf8Entries(TradeList);
  bool First = true;
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    // Unused slots are skipped here. They appear in "empty" only when some byte is nonzero.
    if (!IsUsed(Item)) continue;
    Text += First ? "\n    {\"slot\": " : ",\n    {\"slot\": ";
    First = false;
    Text += QByteArray::number(static_cast<qulonglong>(Slot));
    AppendMember(Text, "class");
    AppendListValue(Text, Classes, Item.ItemClass);
    AppendMember(Text, "name");
    // The name is decoded from the code page and then escaped as UTF-8.
    AppendString(Text, DecodeName(NameOf(Item)).toUtf8());
    AppendMember(Text, "grade");
    AppendListValue(Text, Grades, Item.Grade);
    AppendMember(Text, "cry");
    Text += QByteArray::number(Item.Cry);
    AppendMember(Text, "price");
    Text += QByteArray::number(Item.Price);
    AppendMember(Text, "trade");
    AppendListValue(Text, Trades, Item.Trade);
    // A stored length above NameCapacity cannot be told by the name alone. Import accepts it back
    // only with a name of exactly NameCapacity bytes.
    if (Item.Name.Length > NameCapacity) {
      AppendMember(Text, "length");
      Text += QByteArray::number(Item.Name.Length);
    }
    // Import lays down "raw" before the readable fields, so the fields written here replace their
    // bytes in it.
    if (HasHiddenBytes(Item)) {
      AppendMember(Text, "raw");
      Text += '"' + RawOf(Item) + '"';
    }
    Text += '}';
  }
  // With no items, the closing bracket follows at once and gives "items": [].
  Text += First ? "],\n  \"empty\": [" : "\n  ],\n  \"empty\": [";
  First = true;
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    // An all-zero unused slot is left out. The import table starts all zero, so that slot comes
    // back unchanged.
    if (IsUsed(Item) || IsAllZero(Item)) continue;
    Text += First ? "\n    {\"slot\": " : ",\n    {\"slot\": ";
    First = false;
    Text += QByteArray::number(static_cast<qulonglong>(Slot));
    Text += ", \"raw\": \"" + RawOf(Item) + "\"}";
  }
  Text += First ? "]\n}\n" : "\n  ]\n}\n";
  return Text;
}

namespace {

// A member's value as the text the field rules read: a string as it is, a number in decimal
// (so that 1.5 or -1 fail as they would in CSV). Nothing for any other kind of value.
std::optional<QString> FieldText(const QJsonValue& Value) {
  if (Value.isString()) return Value.toString();
  if (Value.isDouble()) {
    constexpr qint64 NotWhole = std::numeric_limits<qint64>::min();
    // toInteger returns the sentinel for any value that is not whole. Then 1.5 becomes "1.5" and
    // -1 becomes "-1", and DecimalNumber refuses both, as it would the same text in CSV.
    const qint64 Whole = Value.toInteger(NotWhole);
    return Whole != NotWhole ? QString::number(Whole) : QString::number(Value.toDouble(), 'g', 17);
  }
  return std::nullopt;
}

std::optional<TItem> RecordFromHex(const QJsonValue& Value) {
  if (!Value.isString()) return std::nullopt;
  const QString Text = Value.toString();
  // QChar::isDigit also admits digits outside ASCII.
  if (Text.size() != RawDigits || !std::all_of(Text.begin(), Text.end(), [](QChar Char) {
        return Char.isDigit() || (Char.toLower() >= u'a' && Char.toLower() <= u'f');
      }))
    return std::nullopt;
  const QByteArray Bytes = QByteArray::fromHex(Text.toLatin1());
  // The size check refuses any text that fromHex did not turn into exactly RecordSize bytes.
  if (Bytes.size() != static_cast<qsizetype>(RecordSize)) return std::nullopt;
  TItem Item;
  std::memcpy(&Item, Bytes.constData(), RecordSize);
  return Item;
}

// Holds the import it fills. It remembers where each slot was first named, across both "empty" and
// "items", so a slot named in both is refused too.
class TJsonReader {
 public:
  TJsonReader(TImport& Import, const QString& InputName) : Import_(Import), Input_(InputName) {}

  void Read(QByteArrayView Input) {
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Input.toByteArray(), &Error);
    // A parse error is given as line and column instead of a byte offset, and nothing more is
    // read.
    if (Error.error != QJsonParseError::NoError) {
      const auto [Line, Column] = LineAndColumn(Input, Error.offset);
      Import_.Errors << QStringLiteral("%1:%2:%3: %4")
                            .arg(Input_)
                            .arg(Line)
                            .arg(Column)
                            .arg(Error.errorString());
      return;
    }
    if (!Document.isObject()) return Refuse(QString(), QStringLiteral("not a JSON object"));
    const QJsonObject Top = Document.object();
    // Reading goes on after an unknown member, so every top-level problem is told in one run.
    for (auto Member = Top.begin(); Member != Top.end(); ++Member)
      if (Member.key() != u"version" && Member.key() != u"items" && Member.key() != u"empty")
        Refuse(QString(), QStringLiteral("unknown member %1").arg(Quoted(Member.key())));
    if (Top.contains(u"version") && Top.value(u"version").toDouble(-1) != FormatVersion)
      Refuse(QString(), QStringLiteral("version %1 is not known; this tool reads version %2")
                            .arg(Quoted(FieldText(Top.value(u"version")).value_or(QString())))
                            .arg(FormatVersion));
    if (!Top.contains(u"items")) Refuse(QString(), QStringLiteral("member \"items\" is missing"));
    if (Top.contains(u"items") && !Top.value(u"items").isArray())
      Refuse(QString(), QStringLiteral("\"items\" is not an array"));
    if (Top.contains(u"empty") && !Top.value(u"empty").isArray())
      Refuse(QString(), QStringLiteral("\"empty\" is not an array"));
    // The arrays are read only when the top level had no error, since the checks above may have
    // found one of them not to be an array.
    if (!Import_.Errors.isEmpty()) return;

    // A missing "empty" reads as an empty array. "empty" comes first, so a slot repeated in
    // "items" names the "empty" entry as the first.
    const QJsonArray Empty = Top.value(u"empty").toArray();
    for (qsizetype At = 0; At < Empty.size(); ++At) EmptySlot({"empty", At}, Empty[At]);
    const QJsonArray Items = Top.value(u"items").toArray();
    for (qsizetype At = 0; At < Items.size(); ++At) Item({"items", At}, Items[At]);
    if (Import_.Accepted())
      WarnOfUnlistedItems(Import_, [this](int At) {
        // PlaceOf receives the value stored in Sources, which is an item's index in "items".
        return Input_ + QStringLiteral(": ") + TPlace{"items", At}.Text();
      });
  }

 private:
  // An object's place in the input, "items[3]", told only when a message needs it.
  struct TPlace {
    const char* List;
    qsizetype Index;
    QString Text() const {
      return QStringLiteral("%1[%2]").arg(QLatin1StringView(List)).arg(Index);
    }
  };

  // The members an object may have, in the order of Names, each found once; Undefined for
  // those it lacks.
  template <std::size_t Count>
  std::array<QJsonValue, Count> Members(const TPlace& Where, const QJsonObject& Object,
                                        const std::array<QStringView, Count>& Names) {
    // An unknown key is refused but the rest are still taken, so all of an object's problems are
    // told together.
    std::array<QJsonValue, Count> Values;
    Values.fill(QJsonValue(QJsonValue::Undefined));
    for (auto Member = Object.begin(); Member != Object.end(); ++Member) {
      const QString Key = Member.key();
      const auto Found = std::find(Names.begin(), Names.end(), Key);
      if (Found == Names.end())
        Refuse(Where, QStringLiteral("unknown member %1").arg(Quoted(Key)));
      else
        Values[Found - Names.begin()] = Member.value();
    }
    return Values;
  }

  void Refuse(const QString& Where, const QString& Message) {
    Import_.Errors << Input_ + QStringLiteral(": ") +
                          (Where.isEmpty() ? Message : Where + QStringLiteral(": ") + Message);
  }
  void Refuse(const TPlace& Where, const QString& Message) { Refuse(Where.Text(), Message); }

  static std::pair<int, int> LineAndColumn(QByteArrayView Input, qsizetype Offset) {
    int Line = 1, Column = 1;
    for (qsizetype At = 0; At < Offset && At < Input.size(); ++At) {
      if (Input[At] == '\n') {
        ++Line;
        Column = 1;
      } else {
        ++Column;
      }
    }
    return {Line, Column};
  }

  // The slot, also checked against the slots named before.
  void Slot(const TPlace& Where, const QJsonValue& Value, TItemFieldsReader& Fields) {
    Field(u"slot", Value, Fields, &TItemFieldsReader::Slot);
    if (!Fields.SlotNumber) return;
    // PlaceOfSlot_ is shared by EmptySlot and Item.
    std::optional<TPlace>& First = PlaceOfSlot_[*Fields.SlotNumber];
    if (!First) {
      First = Where;
      return;
    }
    Fields.Refuse(QStringLiteral("slot %1 is repeated (first in %2)")
                      .arg(*Fields.SlotNumber)
                      .arg(First->Text()));
    // Clearing the slot makes Problems non-empty as well, so the item is not stored.
    Fields.SlotNumber.reset();
  }

  // Reads a member by the field rules: a missing member as an empty field, a string or a number
  // as its text; any other value is a problem of its own.
  static void Field(QStringView Name, const QJsonValue& Value, TItemFieldsReader& Fields,
                    void (TItemFieldsReader::*Read)(const QString&)) {
    // A missing member becomes empty text, which the field rules report as "missing".
    if (Value.isUndefined()) return (Fields.*Read)(QString());
    if (const auto Text = FieldText(Value)) return (Fields.*Read)(*Text);
    // This covers true, false, null, arrays and objects.
    Fields.Refuse(QStringLiteral("%1 is neither a string nor a number").arg(Name));
  }

  void EmptySlot(const TPlace& Where, const QJsonValue& Value) {
    if (!Value.isObject()) return Refuse(Where, QStringLiteral("not a JSON object"));
    const auto [SlotValue, RawValue] = Members<2>(Where, Value.toObject(), {u"slot", u"raw"});
    TItemFieldsReader Fields;
    Slot(Where, SlotValue, Fields);
    const auto Record = RecordFromHex(RawValue);
    if (!Record)
      Fields.Refuse(QStringLiteral("raw is not %1 hexadecimal digits").arg(RawDigits));
    else if (IsUsed(*Record))
      Fields.Refuse(QStringLiteral("raw gives a name length, but the slot is empty"));
    for (const QString& Problem : Fields.Problems()) Refuse(Where, Problem);
    // No problems means both SlotNumber and Record are set. Sources is left alone, so this slot
    // does not count as listed.
    if (Fields.Problems().isEmpty()) Import_.Table[*Fields.SlotNumber] = *Record;
  }

  void Item(const TPlace& Where, const QJsonValue& Value) {
    if (!Value.isObject()) return Refuse(Where, QStringLiteral("not a JSON object"));
    const auto [SlotValue, ClassValue, NameValue, GradeValue, CryValue, PriceValue, TradeValue,
                LengthValue, RawValue] = Members<9>(Where, Value.toObject(),
                                                    {u"slot", u"class", u"name", u"grade", u"cry",
                                                     u"price", u"trade", u"length", u"raw"});

    TItemFieldsReader Fields;
    Slot(Where, SlotValue, Fields);
    Field(u"class", ClassValue, Fields, &TItemFieldsReader::ItemClass);
    // The name must be a JSON string; unlike the other fields, a number is refused.
    if (NameValue.isUndefined())
      Fields.Refuse(QStringLiteral("name is missing"));
    else if (!NameValue.isString())
      Fields.Refuse(QStringLiteral("name is not a string"));
    else
      Fields.Name(NameValue.toString());
    Field(u"grade", GradeValue, Fields, &TItemFieldsReader::Grade);
    Field(u"cry", CryValue, Fields, &TItemFieldsReader::Cry);
    Field(u"price", PriceValue, Fields, &TItemFieldsReader::Price);
    Field(u"trade", TradeValue, Fields, &TItemFieldsReader::Trade);

    std::optional<std::uint8_t> Length;
    if (!LengthValue.isUndefined()) {
      const QString Text = FieldText(LengthValue).value_or(QString());
      const auto Number = DecimalNumber(Text, 255);
      // If the name itself failed, NameBytes is unset, so only the name's own message refuses the
      // item.
      if (!Number || *Number <= NameCapacity)
        Fields.Refuse(QStringLiteral("length %1 is not a number from 31 to 255").arg(Quoted(Text)));
      else if (Fields.NameBytes && Fields.NameBytes->size() != NameCapacity)
        Fields.Refuse(QStringLiteral("a length above 30 needs a name of 30 characters"));
      else
        Length = static_cast<std::uint8_t>(*Number);
    }
    std::optional<TItem> Record;
    if (!RawValue.isUndefined()) {
      Record = RecordFromHex(RawValue);
      if (!Record) Fields.Refuse(QStringLiteral("raw is not %1 hexadecimal digits").arg(RawDigits));
    }

    for (const QString& Problem : Fields.Problems()) Refuse(Where, Problem);
    if (!Fields.Problems().isEmpty()) return;
    const std::uint16_t Number = *Fields.SlotNumber;
    // The order matters: the raw record first, then the readable fields over it, then the length
    // over the one StoreRead wrote.
    if (Record) Import_.Table[Number] = *Record;
    StoreRead(Import_.Table, Fields);
    if (Length) Import_.Table[Number].Name.Length = *Length;
    // Sources keeps the index in "items" for WarnOfUnlistedItems.
    Import_.Sources[Number] = static_cast<int>(Where.Index);
  }

  TImport& Import_;
  QString Input_;
  // Each entry holds the place where a slot was first named, or nothing.
  std::array<std::optional<TPlace>, SlotCount> PlaceOfSlot_;
};

}  // namespace

TImport ImportJson(QByteArrayView Input, const QString& InputName) {
  TImport Import;
  TJsonReader(Import, InputName).Read(Input);
  return Import;
}
