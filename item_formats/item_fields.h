// The fields of an item as the tool's formats write them, and the rules they are read back by.
// Every format takes the fields from ItemFields, so that CSV, JSON and any later format name,
// write and accept the same values with the same messages.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "item_base/item_table.h"

// A control character that a name may not hold: C0 and DEL.
bool IsNameControl(char32_t Char);

// A whole number written in decimal digits only (no sign, no blanks), at most Max.
std::optional<std::uint64_t> DecimalNumber(QStringView Text, std::uint64_t Max);

// A list position from its entry, matched exactly or else ignoring case, or from its number
// 0 to 255.
std::optional<std::uint8_t> ListPosition(const QStringList& List, QStringView Text);

// A value for a message: in double quotes, control characters written as \xNN, a long value cut.
QString Quoted(const QString& Text);

// An item read from its fields, with the slot it names.
struct TReadItem {
  std::uint16_t Slot;
  TItem Item;
};

// The readable fields of one item, read from their texts. Every problem found is kept as a
// message, in the order found.
class TItemFieldsReader {
 public:
  // KeepMessages false only counts the problems: for an input whose problems are past the
  // number shown, where building each message would cost the most of the work.
  explicit TItemFieldsReader(bool KeepMessages = true) : Keep_(KeepMessages) {}

  // Text is empty when the field was left empty or not given.
  void Slot(const QString& Text);
  void ItemClass(const QString& Text);
  void Name(const QString& Text);
  void Grade(const QString& Text);
  void Cry(const QString& Text);
  void Price(const QString& Text);
  void Trade(const QString& Text);

  // A name that may hold control characters, because it comes from a record's own bytes.
  void TrustName(const QString& Text) { TrustedName_ = Text; }

  // A problem found outside these rules, kept in order with theirs.
  void Refuse(const QString& Message) {
    Problem([&] { return Message; });
  }
  // The same, with the message made only when it is kept.
  template <typename Make>
  void RefuseMade(Make&& Message) {
    Problem(std::forward<Make>(Message));
  }
  // The messages kept, and the number of problems found.
  const QStringList& Problems() const { return Problems_; }
  qsizetype ProblemCount() const { return Count_; }

  // The slot, once read without a problem.
  std::optional<std::uint16_t> SlotNumber() const { return Slot_; }
  // The name's size in bytes, once read without a problem.
  std::optional<std::size_t> NameSize() const;

  // The item, when every field was read and nothing refused: its fields written over Base,
  // whose other bytes (the gaps, the name bytes behind the length) stay.
  std::optional<TReadItem> Item(const TItem& Base = TItem{}) const;

 private:
  std::optional<std::uint8_t> ListField(const char* Field, const char* ListName,
                                        const QStringList& List, const QString& Text);
  std::optional<std::uint64_t> NumberField(const char* Field, std::uint64_t Max,
                                           const QString& Text);
  template <typename Make>
  void Problem(Make&& Message) {
    ++Count_;
    if (Keep_) Problems_ << Message();
  }

  bool Keep_;
  qsizetype Count_ = 0;
  QStringList Problems_;
  QString TrustedName_;
  std::optional<std::uint16_t> Slot_;
  std::optional<std::uint8_t> ItemClass_, Grade_, Trade_;
  std::optional<std::string> Name_;  // Windows-1251
  std::optional<std::uint16_t> Cry_;
  std::optional<std::uint32_t> Price_;
};

// A field's value as a format writes it: UTF-8 text, and whether it is a number (a count, or
// a list position that its list has no entry for) rather than text.
struct TFieldValue {
  QByteArray Utf8;
  bool IsNumber;
};

// What a field holds: a count, a position in a list (its entry, or its number when the list has
// none there), or text.
enum class TFieldKind { Number, List, Text };

// One of the seven fields: its name (the CSV column and the JSON member), what it holds, how it
// is read and how it is written.
struct TItemField {
  const char* Name;
  TFieldKind Kind;
  void (TItemFieldsReader::*Read)(const QString& Text);
  TFieldValue (*Write)(std::uint16_t Slot, const TItem& Item);
};

inline constexpr std::size_t FieldCount = 7;

// The fields in export order: slot, class, name, grade, cry, price, trade.
extern const std::array<TItemField, FieldCount> ItemFields;

// The position in ItemFields of the field named Name (any case); nothing when none is.
std::optional<std::size_t> FieldNamed(const QString& Name);
