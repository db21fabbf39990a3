#include "item_formats/json_format.h"

#include <QCoreApplication>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "item_text/code_page.h"
#include "item_formats/item_fields.h"
#include "item_text/shown_text.h"

namespace {
struct TJsonFormatTexts {
  Q_DECLARE_TR_FUNCTIONS(JsonFormat)
};
}  // namespace

namespace {

constexpr int FormatVersion = 1;
constexpr qsizetype RawDigits = 2 * RecordSize;

// A JSON string from UTF-8: quotes, backslashes and control characters escaped. Every byte of
// these lies below 0x80, so they can be escaped in the UTF-8 bytes.
void AppendString(QByteArray& Text, QByteArrayView Utf8) {
  Text += '"';
  qsizetype Run = 0;  // the start of the bytes not yet appended
  for (qsizetype At = 0; At < Utf8.size(); ++At) {
    const char Byte = Utf8[At];
    if (Byte != '"' && Byte != '\\' && static_cast<unsigned char>(Byte) >= 0x20) continue;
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

void AppendMember(QByteArray& Text, const char* Name) {
  Text += ", \"";
  Text += Name;
  Text += "\": ";
}

const std::uint8_t* BytesOf(const TItem& Item) {
  return reinterpret_cast<const std::uint8_t*>(&Item);
}

// Whether the record holds bytes that its readable fields do not give (a name tail or a gap),
// or a name that an import takes only from the record's bytes (one with a control character).
bool NeedsRaw(const TItem& Item) {
  const std::string_view Name = NameOf(Item);
  const auto IsZero = [](std::uint8_t Byte) { return Byte == 0; };
  return !std::all_of(Item.Name.Chars.begin() + Name.size(), Item.Name.Chars.end(), IsZero) ||
         Item.Gap1 != 0 || !std::all_of(Item.Gap2.begin(), Item.Gap2.end(), IsZero) ||
         std::any_of(Name.begin(), Name.end(),
                     [](char Byte) { return IsNameControl(static_cast<unsigned char>(Byte)); });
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
    Text += First ? "\n    {" : ",\n    {";
    First = false;
    for (const TItemField& Field : ItemFields) {
      if (&Field == &ItemFields.front()) {
        Text += '"';
        Text += Field.Name;
        Text += "\": ";
      } else {
        AppendMember(Text, Field.Name);
      }
      const TFieldValue Value = Field.Write(static_cast<std::uint16_t>(Slot), Item);
      if (Value.IsNumber)
        Text += Value.Utf8;
      else
        AppendString(Text, Value.Utf8);
    }
    if (Item.Name.Length > NameCapacity) {
      AppendMember(Text, "length");
      Text += QByteArray::number(Item.Name.Length);
    }
    if (NeedsRaw(Item)) {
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

using TJson = nlohmann::json;

// A member's value as the reader keeps it: its kind, and for a string or a number its text.
// A number's text is the one the field rules read: digits for a whole number without a sign,
// else the number as written, so that the rules refuse it as they refuse it in CSV.
struct TValue {
  enum TKind { Missing, String, Number, Other } Kind = Missing;
  QString Text;
};

// A string of decimal digits alone stands for the number it spells: scripts and spreadsheets
// often quote numbers, and the digits are read exactly either way, as the field rules read any
// number's text.
bool IsDigitString(const TValue& Value) {
  return Value.Kind == TValue::String && IsDigits(Value.Text);
}

std::optional<TItem> RecordFromHex(const TValue& Value) {
  if (Value.Kind != TValue::String) return std::nullopt;
  const QString& Text = Value.Text;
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

// The members of an item after its seven fields, and of an empty slot.
constexpr std::size_t LengthMember = FieldCount, RawMember = FieldCount + 1,
                      ItemMembers = FieldCount + 2;

std::optional<std::size_t> ItemMemberNamed(std::string_view Name) {
  // The names with their lengths, measured once rather than for every member of every item.
  static const auto Names = [] {
    std::array<std::string_view, FieldCount> Fields;
    for (std::size_t At = 0; At < FieldCount; ++At) Fields[At] = ItemFields[At].Name;
    return Fields;
  }();
  for (std::size_t At = 0; At < FieldCount; ++At)
    if (Name == Names[At]) return At;
  if (Name == "length") return LengthMember;
  if (Name == "raw") return RawMember;
  return std::nullopt;
}

// The top level's members.
constexpr std::array<const char*, 3> TopMembers = {"version", "items", "empty"};
constexpr std::size_t VersionMember = 0, ItemsMember = 1;

std::optional<std::size_t> TopMemberNamed(std::string_view Name) {
  for (std::size_t At = 0; At < TopMembers.size(); ++At)
    if (Name == TopMembers[At]) return At;
  return std::nullopt;
}

// Reads the document as the parser reports it, one event at a time, so that each item is
// checked when its object ends and nothing but the open objects is held. A value that is
// already refused (an array where a field belongs, anything inside a wrong member) is only
// counted through, however deep it goes.
class TJsonReader : public nlohmann::json_sax<TJson> {
 public:
  TJsonReader(TImport& Import, QByteArrayView Input, const QString& InputName)
      : Import_(Import), Input_(Input), Name_(InputName) {
    Import_.PlaceOf = [InputName](qint64 Source) {
      return InputName + QStringLiteral(": ") + TFrame::PlaceOf(Source);
    };
  }

  void Read() {
    const char* Begin = Input_.data();
    TJson::sax_parse(Begin, Begin + Input_.size(), this);
    if (!Started_ && Import_.Accepted())
      Refuse(nullptr, [] { return TJsonFormatTexts::tr("not a JSON object"); });
  }

  // The same events from simdjson's reader, which is several times faster on the everyday
  // input. False when it found the document malformed, or went past a value the events had
  // refused: a refused value's inside is skipped, not checked, so only Read words such input.
  bool ReadQuickly() {
    simdjson::ondemand::parser Parser;
    const simdjson::padded_string Padded(Input_.data(), std::size_t(Input_.size()));
    simdjson::ondemand::document Document;
    if (Parser.iterate(Padded).get(Document) != simdjson::SUCCESS) return false;
    simdjson::ondemand::value Root;
    if (Document.get_value().get(Root) != simdjson::SUCCESS || !Walk(Root) || !Started_)
      return false;
    // Content after the document's value.
    return Document.current_location().error() == simdjson::OUT_OF_BOUNDS;
  }

  bool null() override { return Scalar({TValue::Other, {}}); }
  bool boolean(bool) override { return Scalar({TValue::Other, {}}); }
  bool number_integer(number_integer_t Value) override {
    // Only a number written with a minus comes here; "-0" must not pass as "0".
    return Scalar({TValue::Number, Value == 0 ? QStringLiteral("-0") : QString::number(Value)});
  }
  bool number_unsigned(number_unsigned_t Value) override {
    return Scalar({TValue::Number, QString::number(Value)});
  }
  bool number_float(number_float_t, const string_t& Text) override {
    return Scalar({TValue::Number, QString::fromStdString(Text)});
  }
  bool string(string_t& Text) override {
    if (Skipped_ != 0) return true;
    return Scalar({TValue::String, Utf8Text(Text)});
  }
  bool binary(binary_t&) override { return Scalar({TValue::Other, {}}); }

  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& Name) override { return Key(Name); }

  bool Key(std::string_view Name) {
    if (Skipped_ != 0) return true;
    TFrame& Object = Frames_.back();
    Object.Member.reset();
    Object.Ignore = false;
    const auto Known = Object.Kind == TFrame::Top ? TopMemberNamed(Name) : ItemMemberNamed(Name);
    const bool Allowed =
        Known && (Object.Kind != TFrame::Empty || *Known == SlotField || *Known == RawMember);
    const bool Again =
        Known ? (Object.Seen >> *Known & 1u) != 0
              : std::find(Object.Others.begin(), Object.Others.end(), Name) != Object.Others.end();
    if (Again) {
      Object.Ignore = true;
      Refuse(&Object,
             [&] { return TJsonFormatTexts::tr("member %1 given twice").arg(NameQuoted(Name)); });
      return true;
    }
    if (Known)
      Object.Seen |= 1u << *Known;
    else
      Object.Others.emplace_back(Name);
    if (!Allowed)
      Refuse(Object.Kind == TFrame::Top ? nullptr : &Object,
             [&] { return TJsonFormatTexts::tr("unknown member %1").arg(NameQuoted(Name)); });
    else
      Object.Member = *Known;
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& Error) override {
    // "[json.exception.parse_error.101] parse error at line 2, column 15: syntax error ..."
    // becomes "<input>:2:15: syntax error ...".
    const std::string What = Error.what();
    unsigned long Line = 0, Column = 0;
    const std::size_t At = What.find(" at line ");
    const std::size_t Text = What.find(": ", At == std::string::npos ? 0 : At);
    if (At != std::string::npos &&
        std::sscanf(What.c_str() + At, " at line %lu, column %lu", &Line, &Column) == 2 &&
        Text != std::string::npos)
      Import_.Errors.Add(QStringLiteral("%1:%2:%3: %4")
                             .arg(Name_)
                             .arg(Line)
                             .arg(Column)
                             .arg(VisibleBytes(What.substr(Text + 2))));
    else
      Refuse(nullptr, [&] { return VisibleBytes(What); });
    return false;
  }

 private:
  struct TFrame {
    enum TKind { Top, Items, EmptyList, Item, Empty } Kind;
    explicit TFrame(TKind Of, qsizetype At = -1) : Kind(Of), Index(At) {}
    // An object's place in its list ("items[3]"); the lists and the top level have none.
    qsizetype Index = -1;
    // The known members seen so far, one bit each, and any others by name.
    std::uint32_t Seen = 0;
    std::vector<std::string> Others;
    // The known member whose value comes next, unless it is given twice.
    std::optional<std::size_t> Member;
    bool Ignore = false;
    qsizetype Count = 0;  // a list's elements so far
    std::array<TValue, ItemMembers> Members{};

    QString Place() const { return PlaceOf(Source()); }
    // The place as a number, as the import keeps it for every slot: the index, and which list.
    qint64 Source() const { return Index * 2 + (Kind == Empty ? 1 : 0); }
    static QString PlaceOf(qint64 Source) {
      return (Source % 2 == 0 ? QStringLiteral("items[") : QStringLiteral("empty[")) +
             QString::number(Source / 2) + u']';
    }
  };

  // Hands the value to the events above, and its members or elements when they are read.
  bool Walk(simdjson::ondemand::value& Value) {
    simdjson::ondemand::json_type Type;
    if (Value.type().get(Type) != simdjson::SUCCESS) return false;
    switch (Type) {
      case simdjson::ondemand::json_type::object: {
        if (!start_object(0)) return false;
        if (Skipped_ != 0) return end_object();
        simdjson::ondemand::object Object;
        if (Value.get_object().get(Object) != simdjson::SUCCESS) return false;
        for (auto Field : Object) {
          std::string_view Name;
          simdjson::ondemand::value Member;
          if (Field.unescaped_key().get(Name) != simdjson::SUCCESS ||
              Field.value().get(Member) != simdjson::SUCCESS)
            return false;
          if (!Key(Name) || !Walk(Member)) return false;
        }
        return end_object();
      }
      case simdjson::ondemand::json_type::array: {
        if (!start_array(0)) return false;
        if (Skipped_ != 0) return end_array();
        simdjson::ondemand::array Array;
        if (Value.get_array().get(Array) != simdjson::SUCCESS) return false;
        for (auto Element : Array) {
          simdjson::ondemand::value Item;
          if (Element.get(Item) != simdjson::SUCCESS || !Walk(Item)) return false;
        }
        return end_array();
      }
      case simdjson::ondemand::json_type::string: {
        std::string_view Text;
        if (Value.get_string().get(Text) != simdjson::SUCCESS) return false;
        if (Skipped_ != 0) return true;
        // Already checked as UTF-8, so the quick decoding serves nearly every name.
        const QByteArrayView Bytes(Text.data(), qsizetype(Text.size()));
        const std::optional<QStringView> Quick = Utf8Text(Bytes, Buffer_);
        return Scalar({TValue::String, Quick ? Quick->toString() : Utf8Text(Bytes)});
      }
      case simdjson::ondemand::json_type::number: {
        // The number as written, which is the text the events hand on for any number.
        std::string_view Text = Value.raw_json_token();
        while (!Text.empty() && std::strchr(" \t\r\n", Text.back())) Text.remove_suffix(1);
        simdjson::ondemand::number Number;
        if (Value.get_number().get(Number) != simdjson::SUCCESS) return false;
        return Scalar({TValue::Number, QString::fromLatin1(Text.data(), qsizetype(Text.size()))});
      }
      case simdjson::ondemand::json_type::boolean: {
        bool Truth = false;
        return Value.get_bool().get(Truth) == simdjson::SUCCESS && boolean(Truth);
      }
      case simdjson::ondemand::json_type::null: {
        bool Null = false;
        return Value.is_null().get(Null) == simdjson::SUCCESS && Null && null();
      }
    }
    return false;
  }

  static QString NameQuoted(std::string_view Name) {
    return Quoted(Utf8Text(QByteArrayView(Name.data(), qsizetype(Name.size()))));
  }

  // "<input>: <place>: <message>", the place left out at the top level. The message is made
  // only while messages are still kept.
  template <typename Make>
  void Refuse(const TFrame* Where, Make&& Message) {
    Import_.Errors.AddMade([&] {
      return Name_ + QStringLiteral(": ") +
             (Where && Where->Index >= 0 ? Where->Place() + QStringLiteral(": ") : QString()) +
             QString(Message());
    });
  }

  // A value that is no object where an item or an empty slot belongs.
  void RefuseElement(TFrame& List) {
    const TFrame Element(List.Kind == TFrame::Items ? TFrame::Item : TFrame::Empty, List.Count++);
    Refuse(&Element, [] { return TJsonFormatTexts::tr("not a JSON object"); });
  }

  // A value arrives in the innermost open object or array.
  bool Scalar(TValue Value) {
    if (Skipped_ != 0) return true;
    if (Frames_.empty())
      return Refuse(nullptr, [] { return TJsonFormatTexts::tr("not a JSON object"); }), false;
    TFrame& Parent = Frames_.back();
    switch (Parent.Kind) {
      case TFrame::Top:
        if (Parent.Member) TopMember(*Parent.Member, &Value);
        break;
      case TFrame::Items:
      case TFrame::EmptyList:
        RefuseElement(Parent);
        break;
      case TFrame::Item:
      case TFrame::Empty:
        if (Parent.Member) Parent.Members[*Parent.Member] = std::move(Value);
        break;
    }
    return true;
  }

  void TopMember(std::size_t Member, const TValue* Value) {
    if (Member == VersionMember && (!Value || Value->Text != QString::number(FormatVersion)))
      Refuse(nullptr, [&] {
        return TJsonFormatTexts::tr("version %1 is not known; only version %2 is known")
            .arg(Quoted(Value ? Value->Text : QString()))
            .arg(FormatVersion);
      });
    if (Member != VersionMember)
      Refuse(nullptr, [&] {
        return TJsonFormatTexts::tr("\"%1\" is not an array")
            .arg(QLatin1StringView(TopMembers[Member]));
      });
  }

  bool Open(bool Object) {
    if (Skipped_ != 0) return ++Skipped_, true;
    if (Frames_.empty()) {
      Started_ = true;
      if (!Object)
        return Refuse(nullptr, [] { return TJsonFormatTexts::tr("not a JSON object"); }), false;
      Frames_.emplace_back(TFrame::Top);
      return true;
    }
    TFrame& Parent = Frames_.back();
    switch (Parent.Kind) {
      case TFrame::Top:
        if (Parent.Member && *Parent.Member != VersionMember && !Object) {
          Frames_.emplace_back(*Parent.Member == ItemsMember ? TFrame::Items : TFrame::EmptyList);
          return true;
        }
        if (Parent.Member) TopMember(*Parent.Member, nullptr);
        break;
      case TFrame::Items:
      case TFrame::EmptyList:
        if (Object) {
          const TFrame::TKind Kind = Parent.Kind == TFrame::Items ? TFrame::Item : TFrame::Empty;
          Frames_.emplace_back(Kind, Parent.Count++);
          return true;
        }
        RefuseElement(Parent);
        break;
      case TFrame::Item:
      case TFrame::Empty:
        if (Parent.Member) Parent.Members[*Parent.Member] = {TValue::Other, {}};
        break;
    }
    Skipped_ = 1;
    return true;
  }

  bool Close() {
    if (Skipped_ != 0) return --Skipped_, true;
    TFrame Frame = std::move(Frames_.back());
    Frames_.pop_back();
    if (Frame.Kind == TFrame::Item) ReadItem(Frame);
    if (Frame.Kind == TFrame::Empty) ReadEmptySlot(Frame);
    if (Frame.Kind == TFrame::Top) {
      if ((Frame.Seen >> ItemsMember & 1u) == 0)
        Refuse(nullptr, [] { return TJsonFormatTexts::tr("member \"items\" is missing"); });
      if (Import_.Accepted()) Import_.WarnOfUnlistedItems();
    }
    return true;
  }

  // Reads a member by the field rules: a missing member as an empty field, else the value its
  // field holds: a number for a count, a string for the name, either for a list position.
  static void Field(std::size_t At, const TValue& Value, TItemFieldsReader& Fields) {
    const QLatin1StringView Name(ItemFields[At].Name);
    const TFieldKind Kind = ItemFields[At].Kind;
    if (Value.Kind == TValue::Missing) return (Fields.*ItemFields[At].Read)(QString());
    if (Kind == TFieldKind::Number && Value.Kind != TValue::Number && !IsDigitString(Value))
      return Fields.RefuseMade(
          [&] { return TJsonFormatTexts::tr("%1 is not a number").arg(Name); });
    if (Kind == TFieldKind::Text && Value.Kind != TValue::String)
      return Fields.RefuseMade(
          [&] { return TJsonFormatTexts::tr("%1 is not a string").arg(Name); });
    if (Value.Kind == TValue::Other)
      return Fields.RefuseMade(
          [&] { return TJsonFormatTexts::tr("%1 is neither a string nor a number").arg(Name); });
    (Fields.*ItemFields[At].Read)(Value.Text);
  }

  QString Place(const TFrame& Frame) const { return Name_ + QStringLiteral(": ") + Frame.Place(); }

  void ReadEmptySlot(const TFrame& Frame) {
    TItemFieldsReader Fields(!Import_.Errors.Full());
    Field(SlotField, Frame.Members[SlotField], Fields);
    Import_.ClaimSlot(Fields, Frame.Source());
    const auto Record = RecordFromHex(Frame.Members[RawMember]);
    if (!Record)
      Fields.RefuseMade(
          [&] { return TJsonFormatTexts::tr("raw is not %1 hexadecimal digits").arg(RawDigits); });
    else if (IsUsed(*Record))
      Fields.RefuseMade(
          [&] { return TJsonFormatTexts::tr("raw gives a name length, but the slot is empty"); });
    if (Fields.ProblemCount() != 0) return Import_.RefuseFields(Fields, Place(Frame));
    Import_.Table[*Fields.SlotNumber()] = *Record;
  }

  void ReadItem(const TFrame& Frame) {
    const auto& Members = Frame.Members;
    TItemFieldsReader Fields(!Import_.Errors.Full());
    std::optional<TItem> Record;
    const bool HasRaw = Members[RawMember].Kind != TValue::Missing;
    if (HasRaw) Record = RecordFromHex(Members[RawMember]);
    if (Record) Fields.TrustName(DecodeName(NameOf(*Record)));
    for (std::size_t At = 0; At < FieldCount; ++At) {
      const TValue& Value = Members[At];
      if (ItemFields[At].Kind == TFieldKind::Text && Value.Kind == TValue::Missing)
        Fields.RefuseMade([&] {
          return TJsonFormatTexts::tr("%1 is missing").arg(QLatin1StringView(ItemFields[At].Name));
        });
      else
        Field(At, Value, Fields);
      if (At == SlotField) Import_.ClaimSlot(Fields, Frame.Source());
    }

    std::optional<std::uint8_t> Length;
    if (const TValue& Value = Members[LengthMember]; Value.Kind != TValue::Missing) {
      const auto Number = Value.Kind == TValue::Number || IsDigitString(Value)
                              ? DecimalNumber(Value.Text, 255)
                              : std::nullopt;
      if (!Number || *Number <= NameCapacity)
        Fields.RefuseMade([&] {
          return TJsonFormatTexts::tr("length %1 is not a number from 31 to 255")
              .arg(Quoted(Value.Text));
        });
      else if (Fields.NameSize() && *Fields.NameSize() != NameCapacity)
        Fields.RefuseMade([&] {
          return TJsonFormatTexts::tr("a length above 30 needs a name of 30 characters");
        });
      else
        Length = static_cast<std::uint8_t>(*Number);
    }
    if (HasRaw && !Record)
      Fields.RefuseMade(
          [&] { return TJsonFormatTexts::tr("raw is not %1 hexadecimal digits").arg(RawDigits); });

    if (Fields.ProblemCount() != 0) return Import_.RefuseFields(Fields, Place(Frame));
    auto Read = Fields.Item(Record.value_or(TItem{}));
    if (!Read) return;
    if (Length) Read->Item.Name.Length = *Length;
    Import_.Table[Read->Slot] = Read->Item;
  }

  TImport& Import_;
  QByteArrayView Input_;
  QString Name_;
  bool Started_ = false;
  std::vector<TFrame> Frames_;
  // How deep the parser is inside a value that is only counted through; 0 outside one.
  qsizetype Skipped_ = 0;
  std::u16string Buffer_;  // the quick decoding's
};

}  // namespace

TImport ImportJson(QByteArrayView Input, const QString& InputName) {
  // Input that is taken is read once, quickly; input with any problem again by nlohmann-json,
  // whose words and places for a malformed document every message keeps.
  {
    TImport Quick;
    if (TJsonReader(Quick, Input, InputName).ReadQuickly() && Quick.Accepted()) return Quick;
  }
  return ImportJsonWordingProblems(Input, InputName);
}

TImport ImportJsonWordingProblems(QByteArrayView Input, const QString& InputName) {
  TImport Import;
  TJsonReader(Import, Input, InputName).Read();
  return Import;
}
