#include "tool/json_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "item_text/code_page.h"
#include "item_text/item_lists.h"

namespace {

constexpr int FormatVersion = 1;
constexpr qsizetype RawDigits = 2 * RecordSize;

// A JSON string: quotes, backslashes and control characters escaped, the rest as UTF-8. Every
// byte of these lies below 0x80, so they can be escaped in the UTF-8 bytes.
void AppendString(QByteArray& Text, const QString& Value) {
  Text += '"';
  for (const char Byte : Value.toUtf8()) {
    if (Byte == '"' || Byte == '\\') {
      Text += '\\';
      Text += Byte;
    } else if (static_cast<unsigned char>(Byte) < 0x20) {
      char Escape[8];
      std::snprintf(Escape, sizeof Escape, "\\u%04x", Byte);
      Text += Escape;
    } else {
      Text += Byte;
    }
  }
  Text += '"';
}

// A list position as its entry in a string, or as a bare number when the list has none there.
void AppendListValue(QByteArray& Text, const QStringList& List, std::uint8_t Position) {
  if (Position < List.size())
    AppendString(Text, List[Position]);
  else
    Text += QByteArray::number(Position);
}

void AppendMember(QByteArray& Text, const char* Name) {
  Text += ", \"";
  Text += Name;
  Text += "\": ";
}

const std::uint8_t* BytesOf(const TItem& Item) {
  return reinterpret_cast<const std::uint8_t*>(&Item);
}

// Whether the record holds bytes that its readable fields do not give: a name tail or a gap.
bool HasHiddenBytes(const TItem& Item) {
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
  return QByteArray(reinterpret_cast<const char*>(&Item), RecordSize).toHex();
}

}  // namespace

QByteArray ExportJson(const TItemTable& Table) {
  QByteArray Text;
  Text.reserve(160 * 1024);
  Text += "{\n  \"version\": " + QByteArray::number(FormatVersion) + ",\n  \"items\": [";
  bool First = true;
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    Text += First ? "\n    {\"slot\": " : ",\n    {\"slot\": ";
    First = false;
    Text += QByteArray::number(static_cast<qulonglong>(Slot));
    AppendMember(Text, "class");
    AppendListValue(Text, ClassList, Item.ItemClass);
    AppendMember(Text, "name");
    AppendString(Text, DecodeName(NameOf(Item)));
    AppendMember(Text, "grade");
    AppendListValue(Text, GradeList, Item.Grade);
    AppendMember(Text, "cry");
    Text += QByteArray::number(Item.Cry);
    AppendMember(Text, "price");
    Text += QByteArray::number(Item.Price);
    AppendMember(Text, "trade");
    AppendListValue(Text, TradeList, Item.Trade);
    if (Item.Name.Length > NameCapacity) {
      AppendMember(Text, "length");
      Text += QByteArray::number(Item.Name.Length);
    }
    if (HasHiddenBytes(Item)) {
      AppendMember(Text, "raw");
      Text += '"' + RawOf(Item) + '"';
    }
    Text += '}';
  }
  Text += First ? "],\n  \"empty\": [" : "\n  ],\n  \"empty\": [";
  First = true;
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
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
  if (Value.isDouble()) return Value.toVariant().toString();
  return std::nullopt;
}

std::optional<TItem> RecordFromHex(const QJsonValue& Value) {
  if (!Value.isString()) return std::nullopt;
  const QString Text = Value.toString();
  if (Text.size() != RawDigits || !std::all_of(Text.begin(), Text.end(), [](QChar Char) {
        return Char.isDigit() || (Char.toLower() >= u'a' && Char.toLower() <= u'f');
      }))
    return std::nullopt;
  const QByteArray Bytes = QByteArray::fromHex(Text.toLatin1());
  if (Bytes.size() != static_cast<qsizetype>(RecordSize)) return std::nullopt;
  TItem Item;
  std::memcpy(&Item, Bytes.constData(), RecordSize);
  return Item;
}

class TJsonReader {
 public:
  TJsonReader(TImport& Import, const QString& InputName) : Import_(Import), Input_(InputName) {}

  void Read(QByteArrayView Input) {
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Input.toByteArray(), &Error);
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
    if (!Import_.Errors.isEmpty()) return;

    const QJsonArray Empty = Top.value(u"empty").toArray();
    for (qsizetype At = 0; At < Empty.size(); ++At)
      EmptySlot(QStringLiteral("empty[%1]").arg(At), Empty[At]);
    const QJsonArray Items = Top.value(u"items").toArray();
    for (qsizetype At = 0; At < Items.size(); ++At)
      Item(QStringLiteral("items[%1]").arg(At), Items[At]);
    if (Import_.Accepted()) WarnOfUnlistedItems(Import_);
  }

 private:
  void Refuse(const QString& Where, const QString& Message) {
    Import_.Errors << Input_ + QStringLiteral(": ") +
                          (Where.isEmpty() ? Message : Where + QStringLiteral(": ") + Message);
  }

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

  // Whether every member of Object is one of Known; each stranger is reported.
  bool OnlyKnownMembers(const QString& Where, const QJsonObject& Object, const QStringList& Known) {
    bool Clean = true;
    for (auto Member = Object.begin(); Member != Object.end(); ++Member)
      if (!Known.contains(Member.key())) {
        Refuse(Where, QStringLiteral("unknown member %1").arg(Quoted(Member.key())));
        Clean = false;
      }
    return Clean;
  }

  // The slot, also checked against the slots named before.
  void Slot(const QString& Where, const QJsonObject& Object, TItemFieldsReader& Fields) {
    Field(Object, u"slot", Fields, &TItemFieldsReader::Slot);
    if (!Fields.SlotNumber) return;
    const auto [Seen, New] = PlaceOfSlot_.try_emplace(*Fields.SlotNumber, Where);
    if (New) return;
    Fields.Refuse(QStringLiteral("slot %1 is repeated (first in %2)")
                      .arg(*Fields.SlotNumber)
                      .arg(Seen->second));
    Fields.SlotNumber.reset();
  }

  // Reads a member by the field rules: a missing member as an empty field, a string or a number
  // as its text; any other value is a problem of its own.
  void Field(const QJsonObject& Object, QStringView Name, TItemFieldsReader& Fields,
             void (TItemFieldsReader::*Read)(const QString&)) {
    if (!Object.contains(Name)) return (Fields.*Read)(QString());
    if (const auto Text = FieldText(Object.value(Name))) return (Fields.*Read)(*Text);
    Fields.Refuse(QStringLiteral("%1 is neither a string nor a number").arg(Name));
  }

  void EmptySlot(const QString& Where, const QJsonValue& Value) {
    if (!Value.isObject()) return Refuse(Where, QStringLiteral("not a JSON object"));
    const QJsonObject Object = Value.toObject();
    OnlyKnownMembers(Where, Object, {"slot", "raw"});
    TItemFieldsReader Fields;
    Slot(Where, Object, Fields);
    const auto Record = RecordFromHex(Object.value(u"raw"));
    if (!Record)
      Fields.Refuse(QStringLiteral("raw is not %1 hexadecimal digits").arg(RawDigits));
    else if (IsUsed(*Record))
      Fields.Refuse(QStringLiteral("raw gives a name length, but the slot is empty"));
    for (const QString& Problem : Fields.Problems()) Refuse(Where, Problem);
    if (Fields.Problems().isEmpty()) Import_.Table[*Fields.SlotNumber] = *Record;
  }

  void Item(const QString& Where, const QJsonValue& Value) {
    if (!Value.isObject()) return Refuse(Where, QStringLiteral("not a JSON object"));
    const QJsonObject Object = Value.toObject();
    QStringList Known = FieldNames;
    Known << "length"
          << "raw";
    OnlyKnownMembers(Where, Object, Known);

    TItemFieldsReader Fields;
    Slot(Where, Object, Fields);
    Field(Object, u"class", Fields, &TItemFieldsReader::ItemClass);
    if (!Object.contains(u"name"))
      Fields.Refuse(QStringLiteral("name is missing"));
    else if (!Object.value(u"name").isString())
      Fields.Refuse(QStringLiteral("name is not a string"));
    else
      Fields.Name(Object.value(u"name").toString());
    Field(Object, u"grade", Fields, &TItemFieldsReader::Grade);
    Field(Object, u"cry", Fields, &TItemFieldsReader::Cry);
    Field(Object, u"price", Fields, &TItemFieldsReader::Price);
    Field(Object, u"trade", Fields, &TItemFieldsReader::Trade);

    std::optional<std::uint8_t> Length;
    if (Object.contains(u"length")) {
      const QString Text = FieldText(Object.value(u"length")).value_or(QString());
      const auto Number = DecimalNumber(Text, 255);
      if (!Number || *Number <= NameCapacity)
        Fields.Refuse(QStringLiteral("length %1 is not a number from 31 to 255").arg(Quoted(Text)));
      else if (Fields.NameBytes && Fields.NameBytes->size() != NameCapacity)
        Fields.Refuse(QStringLiteral("a length above 30 needs a name of 30 characters"));
      else
        Length = static_cast<std::uint8_t>(*Number);
    }
    std::optional<TItem> Record;
    if (Object.contains(u"raw")) {
      Record = RecordFromHex(Object.value(u"raw"));
      if (!Record) Fields.Refuse(QStringLiteral("raw is not %1 hexadecimal digits").arg(RawDigits));
    }

    for (const QString& Problem : Fields.Problems()) Refuse(Where, Problem);
    if (!Fields.Problems().isEmpty()) return;
    const std::uint16_t Number = *Fields.SlotNumber;
    if (Record) Import_.Table[Number] = *Record;
    StoreRead(Import_.Table, Fields);
    if (Length) Import_.Table[Number].Name.Length = *Length;
    Import_.Places[Number] = Input_ + QStringLiteral(": ") + Where;
  }

  TImport& Import_;
  QString Input_;
  std::map<std::uint16_t, QString> PlaceOfSlot_;
};

}  // namespace

TImport ImportJson(QByteArrayView Input, const QString& InputName) {
  TImport Import;
  TJsonReader(Import, InputName).Read(Input);
  return Import;
}
