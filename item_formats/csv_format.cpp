#include "item_formats/csv_format.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

#include "item_formats/csv_reader.h"
#include "item_formats/header_row.h"
#include "item_formats/item_fields.h"
#include "item_text/shown_text.h"

namespace {

struct TCsvFormatTexts {
  Q_DECLARE_TR_FUNCTIONS(CsvFormat)
};

constexpr char LineEnd[] = "\r\n";

// A field in double quotes when it holds the separator, a quote or a line break.
void AppendField(QByteArray& Row, QByteArrayView Bytes, char Separator) {
  const bool Plain = std::none_of(Bytes.begin(), Bytes.end(), [Separator](char Byte) {
    return Byte == Separator || Byte == '"' || Byte == '\n' || Byte == '\r';
  });
  if (Plain) {
    Row += Bytes;
    return;
  }
  Row += '"';
  for (const char Byte : Bytes) {
    if (Byte == '"') Row += '"';
    Row += Byte;
  }
  Row += '"';
}

}  // namespace

QByteArray ExportCsv(const TItemTable& Table, char Separator, TTextEncoding Encoding) {
  QByteArray Text;
  Text.reserve(64 * 1024);
  for (const TItemField& Field : ItemFields) {
    if (&Field != &ItemFields.front()) Text += Separator;
    Text += Field.Name;
  }
  Text += LineEnd;
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    for (const TItemField& Field : ItemFields) {
      if (&Field != &ItemFields.front()) Text += Separator;
      AppendField(Text, Field.Write(static_cast<std::uint16_t>(Slot), Item).Utf8, Separator);
    }
    Text += LineEnd;
  }
  return EncodeCsvText(Text, Encoding);
}

TImport ImportCsv(QByteArrayView Bytes, const QString& InputName, const TCsvOptions& Reading) {
  TImport Import;
  // A slot's place is its row's line.
  Import.PlaceOf = [InputName](qint64 Line) { return InputName + u':' + QString::number(Line); };
  const auto Place = [&](int Line) { return Import.PlaceOf(Line); };
  const auto Refuse = [&](int Line, const auto& Message) {
    Import.Errors.AddMade([&] { return Place(Line) + QStringLiteral(": ") + QString(Message()); });
  };
  const TCsvText Text = DecodeCsvText(Bytes, Reading.Encoding, Reading.Separator);
  if (!Text.Error.isEmpty()) {
    Import.Errors.Add(InputName + QStringLiteral(": ") + Text.Error);
    return Import;
  }
  const QByteArrayView Input = Text.Utf8;

  TCsvReader Reader(Input, Text.Separator);
  TCsvRecord Header;
  if (!Reader.Next(Header)) {
    Refuse(1, [] { return TCsvFormatTexts::tr("the header row is missing"); });
    return Import;
  }

  // The columns refused are told only once the header is known to be ours: a first line that
  // is no header is one problem. Messages are made only for those shown.
  THeaderRow HeaderRow;
  for (qsizetype At = 0; At < Header.Fields.size(); ++At)
    HeaderRow.Cell(At, Utf8Text(Header.Fields[At]));
  // Not a header at all: one line that shows it, rather than one for each column.
  if (!HeaderRow.NamesAField()) {
    const qsizetype End = Input.indexOf('\n');
    QString First = QString::fromUtf8(End < 0 ? Input : Input.first(End));
    if (First.endsWith(u'\r')) First.chop(1);
    Refuse(Header.Line, [&] {
      return TCsvFormatTexts::tr("the header names no known column; the first line is %1")
          .arg(Quoted(First));
    });
    return Import;
  }
  if (!Header.Error.isEmpty()) Refuse(Header.Line, [&] { return Header.Error; });
  for (const THeaderRow::TRefusedCell& Refused : HeaderRow.Refused())
    Refuse(Header.Line,
           [&] { return RefusedColumnProblem(Refused, Utf8Text(Header.Fields[Refused.Cell])); });
  for (const std::size_t Field : HeaderRow.Missing(Reading.Renumber))
    Refuse(Header.Line, [&] { return MissingColumnProblem(Field); });
  // Column is the field that holds each of ItemFields.
  const std::array<qsizetype, FieldCount>& Column = HeaderRow.Columns();
  if (!Import.Accepted()) return Import;

  const qsizetype Columns = Header.Fields.size();
  int NextSlot = 0;
  // Each field's text in a buffer of its own, kept from row to row: a row allocates nothing.
  std::array<std::u16string, FieldCount> Texts;
  QString Renumbered;
  QString Digits;
  for (TCsvRecord Record; Reader.Next(Record);) {
    if (!Record.Error.isEmpty()) {
      Refuse(Record.Line, [&] { return Record.Error; });
      continue;
    }
    if (std::all_of(Record.Fields.begin(), Record.Fields.end(),
                    [](const QByteArray& Field) { return Field.isEmpty(); }))
      continue;
    if (Record.Fields.size() != Columns) {
      Refuse(Record.Line, [&] {
        return TCsvFormatTexts::tr("%1 fields, but the header row has %2")
            .arg(Record.Fields.size())
            .arg(Columns);
      });
      continue;
    }

    // A field that is not text spoils its row: the other fields are not read.
    std::array<QStringView, FieldCount> Values;
    bool AllText = true;
    for (std::size_t Field = 0; Field < FieldCount; ++Field) {
      if (Column[Field] < 0) continue;
      const auto Value = Utf8Text(Record.Fields[Column[Field]], Texts[Field]);
      if (Value) {
        Values[Field] = *Value;
        continue;
      }
      Refuse(Record.Line, [&] {
        return TCsvFormatTexts::tr("%1 is not UTF-8 text")
            .arg(QLatin1StringView(ItemFields[Field].Name));
      });
      AllText = false;
    }
    if (!AllText) continue;
    TItemFieldsReader Fields(!Import.Errors.Full());
    for (std::size_t Field = 0; Field < FieldCount; ++Field) {
      const TItemField& FieldRow = ItemFields[Field];
      QStringView Value = Values[Field];
      if (Reading.Renumber && Field == SlotField)
        Value = Renumbered.setNum(NextSlot++);
      else if (FieldRow.Kind == TFieldKind::Number)
        Value = WithoutDigitGroups(Value, Digits);
      (Fields.*FieldRow.Read)(Value);
    }
    Import.ClaimSlot(Fields, Record.Line);
    if (Fields.ProblemCount() != 0) Import.RefuseFields(Fields, Place(Record.Line));
    if (const auto Read = Fields.Item()) Import.Table[Read->Slot] = Read->Item;
  }
  if (Import.Accepted()) Import.WarnOfUnlistedItems();
  return Import;
}
