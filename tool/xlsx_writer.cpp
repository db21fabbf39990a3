/*
 * Builds an .xlsx workbook from the item table and returns its bytes. Each used slot becomes one
 * row of the visible Items sheet. A hidden Lists sheet holds the class, grade and trade entries,
 * and drop-down validations on the item columns point at those entries. libxlsxwriter writes into
 * a TScratchFile, ExportXlsx reads the finished file back, and the scratch file is removed when
 * ExportXlsx returns. Each failure sets Error and gives std::nullopt.
 */
#include "tool/xlsx_writer.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>

#include <stdlib.h>
#include <unistd.h>

#include <array>

#include "item_text/code_page.h"
#include "item_text/item_lists.h"

namespace {

constexpr char ItemsSheet[] = "Items";
constexpr char ListsSheet[] = "Lists";

// A file in the temporary folder that is gone when this is: libxlsxwriter writes only to a
// named file (version 1.1.4 has no output to memory).
class TScratchFile {
 public:
  TScratchFile() {
    Name_ = QFile::encodeName(QDir::tempPath() + QStringLiteral("/vdmitems-tool-XXXXXX.xlsx"))
                .toStdString();
    // mkstemps keeps the last 5 characters (".xlsx") and replaces the XXXXXX before them in Name_
    // in place; it returns -1 when no file could be made.
    Fd_ = ::mkstemps(Name_.data(), 5);
  }
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;
  ~TScratchFile() {
    // After a failed mkstemps there is no descriptor to close and no file to remove.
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

struct TColumn {
  const char* Header;
  double Width;
};

// In the CSV export's order, wide enough for the longest entry or number of each.
constexpr std::array<TColumn, 7> Columns{{{"slot", 6},
                                          {"class", 12},
                                          {"name", 34},
                                          {"grade", 10},
                                          {"cry", 8},
                                          {"price", 12},
                                          {"trade", 14}}};
enum : lxw_col_t {
  SlotColumn,
  ClassColumn,
  NameColumn,
  GradeColumn,
  CryColumn,
  PriceColumn,
  TradeColumn
};
// Validation reaches every row a full base fills.
constexpr lxw_row_t LastRow = SlotCount;

// A position past the list's end is written as its bare number, so a value the list does not name
// still shows: position 9 in a 4-entry list writes 9.
void WriteListValue(lxw_worksheet* Sheet, lxw_row_t Row, lxw_col_t Column, const QStringList& List,
                    std::uint8_t Position) {
  if (Position < List.size())
    worksheet_write_string(Sheet, Row, Column, List[Position].toUtf8().constData(), nullptr);
  else
    worksheet_write_number(Sheet, Row, Column, Position, nullptr);
}

// The entries of List in column Column of the hidden sheet, and a drop-down of them.
void ValidateByList(lxw_worksheet* Sheet, lxw_worksheet* Lists, lxw_col_t ListColumn,
                    lxw_col_t Column, const QStringList& List, const char* What) {
  for (qsizetype At = 0; At < List.size(); ++At)
    worksheet_write_string(Lists, static_cast<lxw_row_t>(At), ListColumn,
                           List[At].toUtf8().constData(), nullptr);
  // List columns 0, 1 and 2 give the letters A, B and C.
  const char Letter = static_cast<char>('A' + ListColumn);
  // For ListColumn 1 with 5 entries this gives "=Lists!$B$1:$B$5".
  QByteArray Formula = QStringLiteral("=%1!$%2$1:$%2$%3")
                           .arg(QLatin1StringView(ListsSheet))
                           .arg(QChar(Letter))
                           .arg(List.size())
                           .toUtf8();
  QByteArray Message =
      QStringLiteral("Choose the %1 from the list.").arg(QLatin1StringView(What)).toUtf8();
  // The validation holds char pointers into Formula and Message, which live until the range call
  // below returns.
  lxw_data_validation Validation{};
  Validation.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
  Validation.value_formula = Formula.data();
  Validation.error_message = Message.data();
  // The range starts at row 1 so the header row has no drop-down, and it ends at row SlotCount,
  // one row for each slot.
  worksheet_data_validation_range(Sheet, 1, Column, LastRow, Column, &Validation);
}

void ValidateWhole(lxw_worksheet* Sheet, lxw_col_t Column, double Max, const char* What) {
  // Max is cast to a whole number so that the message shows plain digits, such as 4294967295.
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

void ValidateNameLength(lxw_worksheet* Sheet) {
  // This is a writable array because error_message takes a non-const char pointer.
  char Message[] = "A name is 1 to 30 characters long.";
  lxw_data_validation Validation{};
  Validation.validate = LXW_VALIDATION_TYPE_LENGTH;
  Validation.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
  Validation.minimum_number = 1;
  Validation.maximum_number = NameCapacity;
  Validation.error_message = Message;
  worksheet_data_validation_range(Sheet, 1, NameColumn, LastRow, NameColumn, &Validation);
}

}  // namespace

std::optional<QByteArray> ExportXlsx(const TItemTable& Table, QString& Error) {
  TScratchFile Scratch;
  if (!Scratch.Made()) {
    Error = QStringLiteral("cannot make a temporary file in %1").arg(QDir::tempPath());
    return std::nullopt;
  }
  lxw_workbook* Book = workbook_new(Scratch.Name());
  if (!Book) {
    Error = QStringLiteral("libxlsxwriter could not start a workbook");
    return std::nullopt;
  }
  lxw_worksheet* Sheet = workbook_add_worksheet(Book, ItemsSheet);
  lxw_worksheet* Lists = workbook_add_worksheet(Book, ListsSheet);
  // The hidden sheet is still reachable by the list formulas of the Items sheet.
  worksheet_hide(Lists);
  lxw_format* Bold = workbook_add_format(Book);
  format_set_bold(Bold);
  lxw_format* Text = workbook_add_format(Book);
  // "@" is Excel's text format, so a name made only of digits stays text.
  format_set_num_format(Text, "@");

  // Columns is indexed by the column enum, so each width and header lands in its own column.
  for (lxw_col_t Column = 0; Column < Columns.size(); ++Column) {
    worksheet_set_column(Sheet, Column, Column, Columns[Column].Width,
                         Column == NameColumn ? Text : nullptr);
    worksheet_write_string(Sheet, 0, Column, Columns[Column].Header, Bold);
  }
  // This freezes row 0, so the headers stay in view while scrolling.
  worksheet_freeze_panes(Sheet, 1, 0);

  // Rows count only the used slots, so rows are packed: if slots 0 and 5 are used, they fill rows
  // 1 and 2, and the slot column keeps 0 and 5.
  lxw_row_t Row = 1;
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    worksheet_write_number(Sheet, Row, SlotColumn, static_cast<double>(Slot), nullptr);
    WriteListValue(Sheet, Row, ClassColumn, ClassList, Item.ItemClass);
    worksheet_write_string(Sheet, Row, NameColumn, DecodeName(NameOf(Item)).toUtf8().constData(),
                           Text);
    WriteListValue(Sheet, Row, GradeColumn, GradeList, Item.Grade);
    worksheet_write_number(Sheet, Row, CryColumn, Item.Cry, nullptr);
    worksheet_write_number(Sheet, Row, PriceColumn, Item.Price, nullptr);
    WriteListValue(Sheet, Row, TradeColumn, TradeList, Item.Trade);
    ++Row;
  }

  // The list columns 0, 1 and 2 of the hidden sheet must differ, since each call fills its own
  // column there.
  ValidateWhole(Sheet, SlotColumn, SlotCount - 1, "slot");
  ValidateByList(Sheet, Lists, 0, ClassColumn, ClassList, "class");
  ValidateNameLength(Sheet);
  ValidateByList(Sheet, Lists, 1, GradeColumn, GradeList, "grade");
  ValidateWhole(Sheet, CryColumn, 65535, "Cry");
  ValidateWhole(Sheet, PriceColumn, 4294967295.0, "price");
  ValidateByList(Sheet, Lists, 2, TradeColumn, TradeList, "sale status");

  // workbook_close writes the whole file and frees the workbook; the scratch file is complete only
  // after it returns.
  if (const lxw_error Failed = workbook_close(Book); Failed != LXW_NO_ERROR) {
    Error = QStringLiteral("libxlsxwriter: %1").arg(QString::fromUtf8(lxw_strerror(Failed)));
    return std::nullopt;
  }
  // The file is read again by its name; the descriptor from mkstemps stays open until Scratch is
  // destroyed after the bytes are returned.
  QFile Written(QFile::decodeName(Scratch.Name()));
  if (!Written.open(QIODevice::ReadOnly)) {
    Error = Written.errorString();
    return std::nullopt;
  }
  return Written.readAll();
}
