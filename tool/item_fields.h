// The fields of an item as the tool's formats write them, and the rules they are read back by.
// Both formats share these, so that CSV and JSON accept the same values with the same messages.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

// The header row's column names and the JSON members of an item, in export order.
inline const QStringList FieldNames = {"slot", "class", "name", "grade", "cry", "price", "trade"};

// The entries of a list in UTF-8, for writing many rows.
QList<QByteArray> Utf8Entries(const QStringList& List);

// A list position as its entry, or as its number when the list has no entry there.
QByteArray ListValueUtf8(const QList<QByteArray>& Entries, std::uint8_t Position);

// A whole number written in decimal digits only (no sign, no blanks), at most Max.
std::optional<std::uint64_t> DecimalNumber(QStringView Text, std::uint64_t Max);

// A list position from its entry, matched exactly or else ignoring case, or from its number
// 0 to 255.
std::optional<std::uint8_t> ListPosition(const QStringList& List, QStringView Text);

// A value for a message: in double quotes, control characters written as \xNN, a long value cut.
QString Quoted(const QString& Text);

// The readable fields of one item, read from their texts. Every problem found is kept as a
// message; a field that has one stays unset.
class TItemFieldsReader {
 public:
  // Text is empty when the field was left empty or not given.
  void Slot(const QString& Text);
  void ItemClass(const QString& Text);
  void Name(const QString& Text);
  void Grade(const QString& Text);
  void Cry(const QString& Text);
  void Price(const QString& Text);
  void Trade(const QString& Text);

  // A problem found outside these rules, kept in order with theirs.
  void Refuse(const QString& Problem) { Problems_ << Problem; }
  const QStringList& Problems() const { return Problems_; }

  std::optional<std::uint16_t> SlotNumber;
  std::optional<std::uint8_t> ItemClassValue, GradeValue, TradeValue;
  std::optional<std::string> NameBytes;  // Windows-1251
  std::optional<std::uint16_t> CryValue;
  std::optional<std::uint32_t> PriceValue;

 private:
  std::optional<std::uint8_t> ListField(const char* Field, const char* ListName,
                                        const QStringList& List, const QString& Text);
  std::optional<std::uint64_t> NumberField(const char* Field, std::uint64_t Max,
                                           const QString& Text);
  QStringList Problems_;
};
