/*
 * Converts an item table to CSV and CSV back to an import. ExportCsv writes a UTF-8 byte order
 * mark, a header of the ItemFields names, and one CRLF-ended row per used slot. ImportCsv strips
 * the mark and maps each header name to its column through FieldNamed. It refuses unknown,
 * repeated or missing columns before reading any data row. Each record's fields then go through a
 * TItemFieldsReader into the TImport's table, and every refusal is placed as "name:line".
 */
#include "tool/csv_format.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

#include "tool/csv_reader.h"
#include "tool/item_fields.h"
#include "tool/shown_text.h"

namespace {

// Spreadsheets that do not ask for the encoding take UTF-8 only with this mark.
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char LineEnd[] = "\r\n";

// A field in double quotes when it holds a comma, a quote or a line break.
void AppendField(QByteArray& Row, QByteArrayView Bytes) {
  // For example, the bytes say "hi" become "say ""hi""": each quote is doubled and the whole field
  // is wrapped in quotes.
  const bool Plain = std::none_of(Bytes.begin(), Bytes.end(), [](char Byte) {
    return Byte == ',' || Byte == '"' || Byte == '\n' || Byte == '\r';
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

bool IsUtf8(QByteArrayView Bytes) {
  QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  [[maybe_unused]] const QString Text = Decoder(Bytes);
  return !Decoder.hasError();
}

}  // namespace

QByteArray ExportCsv(const TItemTable& Table) {
  QByteArray Text(ByteOrderMark);
  Text.reserve(64 * 1024);
  for (const TItemField& Field : ItemFields) {
    // Comparing addresses with the first field puts a comma only between names, never before the
    // first.
    if (&Field != &ItemFields.front()) Text += ',';
    Text += Field.Name;
  }
  Text += LineEnd;
  // The slot's index is what Field.Write receives, and an unused slot writes no row, so rows can
  // skip slot numbers.
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    for (const TItemField& Field : ItemFields) {
      if (&Field != &ItemFields.front()) Text += ',';
      AppendField(Text, Field.Write(static_cast<std::uint16_t>(Slot), Item).Utf8);
    }
    Text += LineEnd;
  }
  return Text;
}

TImport ImportCsv(QByteArrayView Input, const QString& InputName) {
  TImport Import;
  const auto Place = [&](int Line) { return QStringLiteral("%1:%2").arg(InputName).arg(Line); };
  const auto Refuse = [&](int Line, const auto& Message) {
    // Message is called only inside the function handed to AddMade, so its text is formed only
    // when that function runs.
    Import.Errors.AddMade([&] { return Place(Line) + QStringLiteral(": ") + QString(Message()); });
  };
  // The mark is three bytes long.
  if (Input.startsWith(ByteOrderMark)) Input = Input.sliced(3);

  TCsvReader Reader(Input);
  TCsvRecord Header;
  if (!Reader.Next(Header)) {
    Refuse(1, [] { return QStringLiteral("the header row is missing"); });
    return Import;
  }

  // Column is the field that holds each of ItemFields.
  std::array<qsizetype, FieldCount> Column;
  // -1 marks a field that no column has claimed yet; a second claim of the same field is refused
  // as repeated.
  Column.fill(-1);
  // A header syntax error is refused, but the names are still checked, so one run reports every
  // header problem.
  if (!Header.Error.isEmpty()) Refuse(Header.Line, [&] { return Header.Error; });
  for (qsizetype At = 0; At < Header.Fields.size(); ++At) {
    const QString Name = Utf8Text(Header.Fields[At]);
    const auto Field = FieldNamed(Name);
    if (!Field)
      Refuse(Header.Line, [&] { return QStringLiteral("unknown column %1").arg(Quoted(Name)); });
    else if (Column[*Field] >= 0)
      Refuse(Header.Line,
             [&] { return QStringLiteral("column %1 is repeated").arg(Quoted(Name)); });
    else
      Column[*Field] = At;
  }
  for (std::size_t Field = 0; Field < Column.size(); ++Field)
    if (Column[Field] < 0)
      Refuse(Header.Line, [&] {
        return QStringLiteral("column \"%1\" is missing")
            .arg(QLatin1StringView(ItemFields[Field].Name));
      });
  // Any header problem ends the import before a single data row is read.
  if (!Import.Accepted()) return Import;

  // Each field is checked on its own only when the whole input is not UTF-8.
  const bool AllUtf8 = IsUtf8(Input);
  const qsizetype Columns = Header.Fields.size();
  for (TCsvRecord Record; Reader.Next(Record);) {
    if (!Record.Error.isEmpty()) {
      Refuse(Record.Line, [&] { return Record.Error; });
      continue;
    }
    // A record whose fields are all empty, such as a row of only commas, is skipped rather than
    // refused.
    if (std::all_of(Record.Fields.begin(), Record.Fields.end(),
                    [](const QByteArray& Field) { return Field.isEmpty(); }))
      continue;
    // For example, a row of 7 fields under a header of 8 is refused, and the reader moves on to
    // the next record.
    if (Record.Fields.size() != Columns) {
      Refuse(Record.Line, [&] {
        return QStringLiteral("%1 fields, but the header row has %2")
            .arg(Record.Fields.size())
            .arg(Columns);
      });
      continue;
    }

    // A field that is not text spoils its row: the other fields are not read.
    bool AllText = true;
    // The whole-input check lets valid UTF-8 skip this loop. Otherwise every field is checked, so
    // each bad field gets its own error.
    for (std::size_t Field = 0; Field < FieldCount && !AllUtf8; ++Field)
      if (!IsUtf8(Record.Fields[Column[Field]])) {
        Refuse(Record.Line, [&] {
          return QStringLiteral("%1 is not UTF-8 text")
              .arg(QLatin1StringView(ItemFields[Field].Name));
        });
        AllText = false;
      }
    if (!AllText) continue;
    TItemFieldsReader Fields(!Import.Errors.Full());
    for (std::size_t Field = 0; Field < FieldCount; ++Field)
      (Fields.*ItemFields[Field].Read)(Utf8Text(Record.Fields[Column[Field]]));
    // The slot is claimed even when fields had problems. The item is stored only if the reader
    // yields one.
    Import.ClaimSlot(Fields, [&] { return Place(Record.Line); });
    if (Fields.ProblemCount() != 0) Import.RefuseFields(Fields, Place(Record.Line));
    if (const auto Read = Fields.Item()) Import.Table[Read->Slot] = Read->Item;
  }
  // Unlisted items are warned of only when the import as a whole is accepted.
  if (Import.Accepted()) Import.WarnOfUnlistedItems();
  return Import;
}
