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

void AppendField(QByteArray& Row, const QString& Text) {
  const QByteArray Bytes = Text.toUtf8();
  if (!Bytes.contains(',') && !Bytes.contains('"') && !Bytes.contains('\n') &&
      !Bytes.contains('\r')) {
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

void AppendRow(QByteArray& Text, const std::array<QString, 7>& Fields) {
  for (std::size_t At = 0; At < Fields.size(); ++At) {
    if (At != 0) Text += ',';
    AppendField(Text, Fields[At]);
  }
  Text += LineEnd;
}

QString Utf8OrNothing(const QByteArray& Bytes, bool& Valid) {
  QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString Text = Decoder(Bytes);
  Valid = !Decoder.hasError();
  return Text;
}

}  // namespace

QByteArray ExportCsv(const TItemTable& Table) {
  QByteArray Text(ByteOrderMark);
  Text.reserve(64 * 1024);
  AppendRow(Text, {"slot", "class", "name", "grade", "cry", "price", "trade"});
  for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) {
    const TItem& Item = Table[Slot];
    if (!IsUsed(Item)) continue;
    AppendRow(Text, {QString::number(Slot), ListValueText(ClassList, Item.ItemClass),
                     DecodeName(NameOf(Item)), ListValueText(GradeList, Item.Grade),
                     QString::number(Item.Cry), QString::number(Item.Price),
                     ListValueText(TradeList, Item.Trade)});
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
    bool Valid = true;
    const QString Name = Utf8OrNothing(Header.Fields[At], Valid);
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

  std::map<std::uint16_t, int> LineOfSlot;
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
      bool Valid = true;
      Texts[Field] = Utf8OrNothing(Record.Fields[Column[Field]], Valid);
      if (!Valid) {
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
      const auto [Seen, New] = LineOfSlot.try_emplace(*Fields.SlotNumber, Record.Line);
      if (!New)
        Problems << QStringLiteral("slot %1 is repeated (first on line %2)")
                        .arg(*Fields.SlotNumber)
                        .arg(Seen->second);
    }
    for (const QString& Problem : Problems) Refuse(Record.Line, Problem);
    if (!Problems.isEmpty()) continue;

    StoreRead(Import.Table, Fields);
    Import.Places[*Fields.SlotNumber] = Place(Record.Line);
  }
  if (Import.Accepted()) WarnOfUnlistedItems(Import);
  return Import;
}
