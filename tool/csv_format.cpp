#include "tool/csv_format.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

#include "item_text/code_page.h"
#include "item_text/item_lists.h"
#include "tool/csv_reader.h"

namespace {

// Spreadsheets that do not ask for the encoding take UTF-8 only with this mark.
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char LineEnd[] = "\r\n";

// A field in double quotes when it holds a comma, a quote or a line break.
void AppendField(QByteArray& Row, QByteArrayView Bytes) {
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

void AppendRow(QByteArray& Text, const std::array<QByteArray, 7>& Fields) {
  for (std::size_t At = 0; At < Fields.size(); ++At) {
    if (At != 0) Text += ',';
    AppendField(Text, Fields[At]);
  }
  Text += LineEnd;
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
  AppendRow(Text, {"slot", "class", "name", "grade", "cry", "price", "trade"});
  const QList<QByteArray> Classes = Utf8Entries(ClassList), Grades = Utf8Entries(GradeList),
                          Trades = Utf8Entries(TradeList);
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    AppendRow(Text, {QByteArray::number(static_cast<qulonglong>(Slot)),
                     ListValueUtf8(Classes, Item.ItemClass), DecodeName(NameOf(Item)).toUtf8(),
                     ListValueUtf8(Grades, Item.Grade), QByteArray::number(Item.Cry),
                     QByteArray::number(Item.Price), ListValueUtf8(Trades, Item.Trade)});
  }
  return Text;
}

TImport ImportCsv(QByteArrayView Input, const QString& InputName) {
  TImport Import;
  const auto Place = [&](int Line) { return QStringLiteral("%1:%2").arg(InputName).arg(Line); };
  const auto Refuse = [&](int Line, const QString& Message) {
    Import.Errors << Place(Line) + QStringLiteral(": ") + Message;
  };
  if (Input.startsWith(ByteOrderMark)) Input = Input.sliced(3);

  const QList<TCsvRecord> Records = ReadCsv(Input);
  if (Records.isEmpty()) {
    Refuse(1, QStringLiteral("the header row is missing"));
    return Import;
  }

  // Column is the field that holds each of FieldNames.
  const TCsvRecord& Header = Records.front();
  std::array<qsizetype, 7> Column;
  Column.fill(-1);
  if (!Header.Error.isEmpty()) Refuse(Header.Line, Header.Error);
  for (qsizetype At = 0; At < Header.Fields.size(); ++At) {
    const QString Name = QString::fromUtf8(Header.Fields[At]);
    const qsizetype Field = FieldNames.indexOf(Name.toLower());
    if (Field < 0)
      Refuse(Header.Line, QStringLiteral("unknown column %1").arg(Quoted(Name)));
    else if (Column[Field] >= 0)
      Refuse(Header.Line, QStringLiteral("column %1 is repeated").arg(Quoted(Name)));
    else
      Column[Field] = At;
  }
  for (std::size_t Field = 0; Field < Column.size(); ++Field)
    if (Column[Field] < 0)
      Refuse(Header.Line, QStringLiteral("column \"%1\" is missing").arg(FieldNames[Field]));
  if (!Import.Errors.isEmpty()) return Import;

  // Each field is checked on its own only when the whole input is not UTF-8.
  const bool AllUtf8 = IsUtf8(Input);
  std::array<int, SlotCount> LineOfSlot{};  // 0: not named yet
  for (qsizetype At = 1; At < Records.size(); ++At) {
    const TCsvRecord& Record = Records[At];
    if (!Record.Error.isEmpty()) {
      Refuse(Record.Line, Record.Error);
      continue;
    }
    if (std::all_of(Record.Fields.begin(), Record.Fields.end(),
                    [](const QByteArray& Field) { return Field.isEmpty(); }))
      continue;
    if (Record.Fields.size() != Header.Fields.size()) {
      Refuse(Record.Line, QStringLiteral("%1 fields, but the header row has %2")
                              .arg(Record.Fields.size())
                              .arg(Header.Fields.size()));
      continue;
    }

    std::array<QString, 7> Texts;
    bool AllValid = true;
    for (std::size_t Field = 0; Field < Texts.size(); ++Field) {
      const QByteArray& Bytes = Record.Fields[Column[Field]];
      Texts[Field] = QString::fromUtf8(Bytes);
      if (!AllUtf8 && !IsUtf8(Bytes)) {
        Refuse(Record.Line, QStringLiteral("%1 is not UTF-8 text").arg(FieldNames[Field]));
        AllValid = false;
      }
    }
    if (!AllValid) continue;

    TItemFieldsReader Fields;
    Fields.Slot(Texts[0]);
    Fields.ItemClass(Texts[1]);
    Fields.Name(Texts[2]);
    Fields.Grade(Texts[3]);
    Fields.Cry(Texts[4]);
    Fields.Price(Texts[5]);
    Fields.Trade(Texts[6]);
    QStringList Problems = Fields.Problems();
    if (Fields.SlotNumber) {
      int& First = LineOfSlot[*Fields.SlotNumber];
      if (First != 0)
        Problems << QStringLiteral("slot %1 is repeated (first on line %2)")
                        .arg(*Fields.SlotNumber)
                        .arg(First);
      else
        First = Record.Line;
    }
    for (const QString& Problem : Problems) Refuse(Record.Line, Problem);
    if (!Problems.isEmpty()) continue;

    StoreRead(Import.Table, Fields);
    Import.Sources[*Fields.SlotNumber] = Record.Line;
  }
  if (Import.Accepted()) WarnOfUnlistedItems(Import, Place);
  return Import;
}
