/*
 * Builds the workbook in a scratch file, because libxlsxwriter writes only to a named file, and
 * returns that file's bytes. ExportXlsx sets each column's width and format and writes the header,
 * writes one row per used slot through each ItemFields entry's Write, adds one data validation per
 * field over rows 1 to LastRow, then closes the workbook and reads the file back. The scratch file
 * is removed when Scratch goes out of scope, on every path out.
 */
#include "item_formats/xlsx/xlsx_writer.h"

#include <QCoreApplication>

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "item_text/item_lists.h"
#include "item_formats/item_fields.h"

namespace {
struct TXlsxWriterTexts {
  Q_DECLARE_TR_FUNCTIONS(XlsxWriter)
};
}  // namespace

namespace {

constexpr char ItemsSheet[] = "Items";

// A file in the temporary folder that is gone when this is: libxlsxwriter writes only to a
// named file (version 1.1.4 has no output to memory).
class TScratchFile {
 public:
  TScratchFile() {
    Name_ = QFile::encodeName(QDir::tempPath() + QStringLiteral("/vdmitems-XXXXXX.xlsx"))
                .toStdString();
    // mkstemps replaces the six X's and keeps the 5-character suffix ".xlsx"; on failure Fd_ is -1
    // and Made is false.
    Fd_ = ::mkstemps(Name_.data(), 5);
  }
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;
  ~TScratchFile() {
    // Only a file that was made is closed and unlinked; its descriptor stays open until then while
    // libxlsxwriter writes to the same path by name.
    if (Fd_ < 0) return;
    ::close(Fd_);
    ::unlink(Name_.c_str());
  }
  bool Made() const { return Fd_ >= 0; }
  const char* Name() const { return Name_.c_str(); }

 private:
  std::string Name_;
  int Fd_ = -1;
};

// Validation reaches every row a full base fills.
constexpr lxw_row_t LastRow = SlotCount;

// The sheet column of a field.
lxw_col_t ColumnOf(const char* Name) {
  // FieldNamed's result is used unchecked, so Name must be one of the names in ItemFields.
  return static_cast<lxw_col_t>(*FieldNamed(QString::fromLatin1(Name)));
}

// Wide enough for the longest entry, number or name of each kind of field.
double WidthOf(TFieldKind Kind) {
  switch (Kind) {
    case TFieldKind::Number:
      return 12;
    case TFieldKind::List:
      return 14;
    case TFieldKind::Text:
      return 34;
  }
  // Reached only for a value outside the three kinds.
  return 10;
}

// A drop-down of the list's entries, given in the validation itself: libxlsxwriter 1.1.4 loses
// the copy it makes of a list formula (a range on another sheet), and the entries of the three
// lists are far within the 255 characters a spreadsheet allows in a list.
void ValidateByList(lxw_worksheet* Sheet, lxw_col_t Column, const QStringList& List,
                    const char* What) {
  std::vector<QByteArray> Entries;
  // Values points into the bytes held by Entries, so Entries must stay unchanged and alive until
  // worksheet_data_validation_range returns; the final nullptr ends the list.
  for (const QString& Entry : List) Entries.push_back(Entry.toUtf8());
  std::vector<char*> Values;
  for (QByteArray& Entry : Entries) Values.push_back(Entry.data());
  Values.push_back(nullptr);
  QByteArray Message =
      QStringLiteral("Choose the %1 from the list.").arg(QLatin1StringView(What)).toUtf8();
  lxw_data_validation Validation{};
  Validation.validate = LXW_VALIDATION_TYPE_LIST;
  Validation.value_list = Values.data();
  Validation.error_message = Message.data();
  // Starting at row 1 leaves the header in row 0 without validation.
  worksheet_data_validation_range(Sheet, 1, Column, LastRow, Column, &Validation);
}

void ValidateWhole(lxw_worksheet* Sheet, lxw_col_t Column, double Max, const char* What) {
  // Example: for the Cry the message reads "The Cry is a whole number from 0 to 65535."
  QByteArray Message = QStringLiteral("The %1 is a whole number from 0 to %2.")
                           .arg(QLatin1StringView(What))
                           .arg(static_cast<qulonglong>(Max))
                           .toUtf8();
  lxw_data_validation Validation{};
  Validation.validate = LXW_VALIDATION_TYPE_INTEGER;
  Validation.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
  Validation.minimum_number = 0;
  Validation.maximum_number = Max;
  Validation.error_message = Message.data();
  worksheet_data_validation_range(Sheet, 1, Column, LastRow, Column, &Validation);
}

void ValidateNameLength(lxw_worksheet* Sheet, lxw_col_t Column) {
  // Static, so that the non-const pointer the struct takes points at writable storage that
  // outlives the call.
  static char Message[] = "A name is 1 to 30 characters long.";
  lxw_data_validation Validation{};
  Validation.validate = LXW_VALIDATION_TYPE_LENGTH;
  Validation.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
  Validation.minimum_number = 1;
  Validation.maximum_number = NameCapacity;
  Validation.error_message = Message;
  worksheet_data_validation_range(Sheet, 1, Column, LastRow, Column, &Validation);
}

}  // namespace

std::optional<QByteArray> ExportXlsx(const TItemTable& Table, QString& Error) {
  TScratchFile Scratch;
  if (!Scratch.Made()) {
    Error = TXlsxWriterTexts::tr("cannot make a temporary file in %1").arg(QDir::tempPath());
    return std::nullopt;
  }
  // On failure the return leaves the scratch file to its destructor.
  lxw_workbook* Book = workbook_new(Scratch.Name());
  if (!Book) {
    Error = TXlsxWriterTexts::tr("libxlsxwriter could not start a workbook");
    return std::nullopt;
  }
  lxw_worksheet* Sheet = workbook_add_worksheet(Book, ItemsSheet);
  lxw_format* Bold = workbook_add_format(Book);
  format_set_bold(Bold);
  lxw_format* Text = workbook_add_format(Book);
  // "@" is the spreadsheet's text number format.
  format_set_num_format(Text, "@");

  // Each field's column is its index in ItemFields, the same index ColumnOf resolves for the
  // validations.
  for (lxw_col_t Column = 0; Column < ItemFields.size(); ++Column) {
    const TItemField& Field = ItemFields[Column];
    // The text format keeps what is typed later as text too.
    lxw_format* Format = Field.Kind == TFieldKind::Text ? Text : nullptr;
    worksheet_set_column(Sheet, Column, Column, WidthOf(Field.Kind), Format);
    worksheet_write_string(Sheet, 0, Column, Field.Name, Bold);
  }
  // Freezes row 0 so that the header stays in view.
  worksheet_freeze_panes(Sheet, 1, 0);

  // Row advances only for used slots, so the rows are packed: used slots 0, 5 and 9 fill rows 1, 2
  // and 3, each with its own slot number.
  lxw_row_t Row = 1;
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    for (lxw_col_t Column = 0; Column < ItemFields.size(); ++Column) {
      const TFieldValue Value = ItemFields[Column].Write(static_cast<std::uint16_t>(Slot), Item);
      if (Value.IsNumber)
        worksheet_write_number(Sheet, Row, Column, Value.Utf8.toDouble(), nullptr);
      else
        worksheet_write_string(Sheet, Row, Column, Value.Utf8.constData(),
                               ItemFields[Column].Kind == TFieldKind::Text ? Text : nullptr);
    }
    ++Row;
  }

  // SlotCount - 1 is the highest slot; 65535 and 4294967295 are the largest 16- and 32-bit
  // unsigned values.
  ValidateWhole(Sheet, ColumnOf("slot"), SlotCount - 1, "slot");
  ValidateByList(Sheet, ColumnOf("class"), ClassList, "class");
  ValidateNameLength(Sheet, ColumnOf("name"));
  ValidateByList(Sheet, ColumnOf("grade"), GradeList, "grade");
  ValidateWhole(Sheet, ColumnOf("cry"), 65535, "Cry");
  ValidateWhole(Sheet, ColumnOf("price"), 4294967295.0, "price");
  ValidateByList(Sheet, ColumnOf("trade"), TradeList, "sale status");

  // workbook_close writes the file to the scratch path and frees the workbook, so Book is not used
  // after it.
  if (const lxw_error Failed = workbook_close(Book); Failed != LXW_NO_ERROR) {
    Error = QStringLiteral("libxlsxwriter: %1").arg(QString::fromUtf8(lxw_strerror(Failed)));
    return std::nullopt;
  }
  // decodeName turns the encodeName path back into a QString.
  QFile Written(QFile::decodeName(Scratch.Name()));
  if (!Written.open(QIODevice::ReadOnly)) {
    Error = Written.errorString();
    return std::nullopt;
  }
  return Written.readAll();
}
