// item_formats/: the base in other programs' formats, for every program that reads or writes
// them: this field table, CSV, JSON, the cells of a workbook, the format a file's name chooses,
// the input and its limit, import and export by format. Qt Core, item_base and item_text;
// nlohmann-json inside the JSON reader only. The workbook's own reader and writer lie in xlsx/,
// a module loaded only for a workbook (xlsx_library.h).
//
// The fields of an item as the formats write them, and the rules they are read back by.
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

// Decimal digits only, at least one: no sign, blank or point.
bool IsDigits(QStringView Text);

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

  // Text is empty when the field was left empty or not given. Only a message keeps it, so it
  // may lie in a buffer that the next field reuses.
  void Slot(QStringView Text);
  void ItemClass(QStringView Text);
  void Name(QStringView Text);
  void Grade(QStringView Text);
  void Cry(QStringView Text);
  void Price(QStringView Text);
  void Trade(QStringView Text);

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
                                        const QStringList& List, QStringView Text);
  std::optional<std::uint64_t> NumberField(const char* Field, std::uint64_t Max, QStringView Text);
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
  // Windows-1251, in place: a name is read for every row.
  std::array<char, NameCapacity> Name_{};
  std::optional<std::size_t> NameSize_;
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
  void (TItemFieldsReader::*Read)(QStringView Text);
  TFieldValue (*Write)(std::uint16_t Slot, const TItem& Item);
};

inline constexpr std::size_t FieldCount = 7;

// The fields in export order: slot, class, name, grade, cry, price, trade.
extern const std::array<TItemField, FieldCount> ItemFields;

// The slot's place in ItemFields: first, with the item's own fields after it.
inline constexpr std::size_t SlotField = 0;
inline constexpr std::size_t FirstItemField = SlotField + 1;

// The position in ItemFields of the field named Name (any case); nothing when none is.
std::optional<std::size_t> FieldNamed(const QString& Name);
