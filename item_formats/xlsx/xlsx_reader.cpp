/*
 * Reads the first sheet of an xlsx workbook into rows of cells; every failure ends the read with a
 * message in TSheetRead::Error and no sheet. ReadFirstSheet opens the bytes as a TArchive and
 * reads the parts in a fixed order: xl/workbook.xml for the first sheet's name and relationship
 * id, the workbook relationships for that sheet's part and the shared-strings part, the shared
 * strings, and last the sheet, whose string cells index into them. All parts share the archive's
 * unpack budget, and every XML part goes through TXmlReader, so deep nesting stops the read.
 */
#include "item_formats/xlsx/xlsx_reader.h"

#include <QCoreApplication>

#include <zip.h>

#include <QHash>
#include <QXmlStreamReader>

#include <memory>

namespace {
// Gives the messages of this file the translation context XlsxReader.
struct TXlsxReaderTexts {
  Q_DECLARE_TR_FUNCTIONS(XlsxReader)
};
}  // namespace

namespace {

constexpr char RelationshipsNamespace[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

struct TZipCloser {
  void operator()(zip_t* Zip) const { zip_discard(Zip); }
};
struct TZipFileCloser {
  void operator()(zip_file_t* File) const { zip_fclose(File); }
};

// The archive's entries, read against one budget for the whole workbook.
class TArchive {
 public:
  // The bytes go to libzip with freep 0, so libzip never frees them; they must outlive the
  // archive, as Workbook does in ReadFirstSheet.
  explicit TArchive(QByteArrayView Bytes) {
    zip_error_t Error;
    zip_error_init(&Error);
    zip_source_t* Source = zip_source_buffer_create(Bytes.data(), Bytes.size(), 0, &Error);
    if (Source) {
      Zip_.reset(zip_open_from_source(Source, ZIP_RDONLY, &Error));
      // When opening fails, the source is still the caller's and is freed here; on success the
      // archive owns it and zip_discard releases both.
      if (!Zip_) zip_source_free(Source);
    }
    // Error stays empty on success; Opened, not Error, tells whether the archive can be used.
    if (!Zip_)
      Error_ = TXlsxReaderTexts::tr("not an xlsx workbook (%1)")
                   .arg(QString::fromUtf8(zip_error_strerror(&Error)));
    zip_error_fini(&Error);
  }
  bool Opened() const { return Zip_ != nullptr; }
  const QString& Error() const { return Error_; }

  // The entry's bytes; nothing when it is missing (Error stays empty) or cannot be read.
  std::optional<QByteArray> Entry(const QString& Name) {
    const QByteArray Path = Name.toUtf8();
    // A missing entry returns nothing and leaves Error untouched; Part in ReadFirstSheet then
    // reports that the workbook has no such part.
    const zip_int64_t Index = zip_name_locate(Zip_.get(), Path.constData(), 0);
    if (Index < 0) return std::nullopt;
    std::unique_ptr<zip_file_t, TZipFileCloser> File(zip_fopen_index(Zip_.get(), Index, 0));
    if (!File) {
      Error_ = TXlsxReaderTexts::tr("%1 cannot be unpacked (%2)")
                   .arg(Name, QString::fromUtf8(zip_strerror(Zip_.get())));
      return std::nullopt;
    }
    // The sizes an entry claims are not trusted: the budget counts what really comes out.
    QByteArray Bytes;
    // The entry is read in 64 KiB chunks, so one that unpacks far past the limit is stopped within
    // one chunk of crossing it.
    char Buffer[64 * 1024];
    for (;;) {
      const zip_int64_t Got = zip_fread(File.get(), Buffer, sizeof Buffer);
      // Zero bytes read is the end of the entry.
      if (Got == 0) return Bytes;
      if (Got < 0) {
        Error_ = TXlsxReaderTexts::tr("%1 cannot be unpacked (%2)")
                     .arg(Name, QString::fromUtf8(zip_file_strerror(File.get())));
        return std::nullopt;
      }
      // Unpacked_ runs across every entry read from this archive: four parts of 10 MiB each fail
      // on the fourth, at 40 MiB against the 32 MiB UnpackLimit.
      Unpacked_ += Got;
      if (Unpacked_ > UnpackLimit) {
        Error_ = TXlsxReaderTexts::tr(
                     "the workbook unpacks to more than %1 MiB, far too much for a "
                     "base of 1001 items")
                     .arg(UnpackLimit / (1024 * 1024));
        return std::nullopt;
      }
      Bytes.append(Buffer, static_cast<qsizetype>(Got));
    }
  }

 private:
  // zip_discard closes the read-only archive without writing anything back.
  std::unique_ptr<zip_t, TZipCloser> Zip_;
  QString Error_;
  qint64 Unpacked_ = 0;
};

// Text as Office Open XML escapes what XML cannot hold: "_x001B_" is U+001B.
QString Unescaped(const QString& Text) {
  // Text without "_x" cannot hold an escape and is returned as it is.
  if (!Text.contains(u"_x")) return Text;
  QString Plain;
  Plain.reserve(Text.size());
  for (qsizetype At = 0; At < Text.size(); ++At) {
    // Example: in "a_x001B_b", At 1 is '_', At 2 is 'x' and At 7 is '_'; "001B" parses as hex
    // 0x1B, one U+001B is added and At moves to the closing '_'. When the four characters are not
    // hex, as in "_xZZZZ_", the '_' is copied and the scan goes on.
    if (Text[At] == u'_' && At + 6 < Text.size() && Text[At + 1] == u'x' && Text[At + 6] == u'_') {
      bool Hex = false;
      const uint Code = Text.mid(At + 2, 4).toUInt(&Hex, 16);
      if (Hex) {
        Plain += QChar(static_cast<char16_t>(Code));
        At += 6;
        continue;
      }
    }
    Plain += Text[At];
  }
  return Plain;
}

// A part's name from a relationship's target: relative to xl/, or absolute from the root.
QString PartName(const QString& Target) {
  // "/xl/worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml"; "worksheets/sheet1.xml" gives
  // the same name.
  if (Target.startsWith(u'/')) return Target.mid(1);
  QString Name = QStringLiteral("xl/") + Target;
  // Each "/../" goes with the segment before it: in "xl/../media/s.xml" Up is 2 and no '/' comes
  // before it, so Start is -1, the first six characters go and "media/s.xml" is left.
  while (Name.contains(u"/../")) {
    const qsizetype Up = Name.indexOf(u"/../");
    const qsizetype Start = Name.lastIndexOf(u'/', Up - 1);
    Name.remove(Start + 1, Up + 4 - (Start + 1));
  }
  return Name;
}

// A part's reader that refuses elements nested deeper than any workbook nests them: the
// stream reader keeps every open element, so a sheet of a few KiB packed that nests millions
// deep would otherwise take seconds and hundreds of MB before it is found to hold nothing.
class TXmlReader : public QXmlStreamReader {
 public:
  static constexpr int DepthLimit = 64;
  explicit TXmlReader(const QByteArray& Bytes) : QXmlStreamReader(Bytes) {}

  // This hides the base readNext instead of overriding it, so depth is counted only where the
  // caller holds a TXmlReader; raiseError makes atEnd true and hasError set, which ends every
  // reading loop.
  TokenType readNext() {
    const TokenType Token = QXmlStreamReader::readNext();
    if (Token == StartElement && ++Depth_ > DepthLimit)
      raiseError(TXlsxReaderTexts::tr("elements nested more than %1 deep").arg(DepthLimit));
    else if (Token == EndElement)
      --Depth_;
    return Token;
  }
  // The text of a leaf element, which ends it.
  QString readElementText() {
    QString Text = QXmlStreamReader::readElementText();
    // The base readElementText consumes the end element without passing through readNext above, so
    // the depth that the element's start added is given back here; the reader must stand on a
    // counted start element.
    --Depth_;
    return Text;
  }

 private:
  int Depth_ = 0;
};

// The text of the element the reader stands on, with its runs joined; phonetic hints left out.
QString ElementText(TXmlReader& Xml) {
  QString Text;
  int Skipped = 0;
  const QStringView End = Xml.name();
  // The name is copied because the view that name() returns follows the reader as it moves.
  const QString EndName = End.toString();
  while (!Xml.atEnd()) {
    Xml.readNext();
    // Skipped counts the open rPh and phoneticPr elements; text is kept only while it is zero, so
    // the text inside a phonetic hint is dropped while the text of each run is joined.
    if (Xml.isStartElement() && (Xml.name() == u"rPh" || Xml.name() == u"phoneticPr")) ++Skipped;
    if (Xml.isEndElement() && (Xml.name() == u"rPh" || Xml.name() == u"phoneticPr")) --Skipped;
    if (Xml.isCharacters() && Skipped == 0) Text += Xml.text();
    if (Xml.isEndElement() && Xml.name() == EndName) break;
  }
  // Escapes are undone once, on the joined text.
  return Unescaped(Text);
}

// "E7" as column 4 and row 7; nothing when it is not a cell name.
bool ParseCellName(QStringView Name, int& CellColumn, int& CellRow) {
  qsizetype At = 0;
  int Letters = 0, Column = 0;
  // The test against 'Z' keeps the letters to A to Z, since isUpper also accepts other upper-case
  // letters; lower case fails.
  while (At < Name.size() && Name[At].isUpper() && Name[At] <= u'Z') {
    // Example: "AA12" gives 1 for the first A, then 1 * 26 + 1 = 27 for the second, so column 26,
    // and row 12. No letters, more than three letters, or a row that is missing or not above zero
    // return false and leave CellColumn and CellRow untouched, so the caller's values stand.
    Column = Column * 26 + (Name[At].unicode() - u'A' + 1);
    ++At;
    if (++Letters > 3) return false;
  }
  if (Letters == 0) return false;
  bool Number = false;
  const int Row = Name.mid(At).toInt(&Number);
  if (!Number || Row <= 0) return false;
  CellColumn = Column - 1;
  CellRow = Row;
  return true;
}

QString XmlError(const QString& Part, const QXmlStreamReader& Xml) {
  return TXlsxReaderTexts::tr("%1: malformed XML at line %2: %3")
      .arg(Part)
      .arg(Xml.lineNumber())
      .arg(Xml.errorString());
}

}  // namespace

TSheetRead ReadFirstSheet(QByteArrayView Workbook) {
  TSheetRead Read;
  TArchive Archive(Workbook);
  if (!Archive.Opened()) {
    Read.Error = Archive.Error();
    return Read;
  }
  // Both a missing part and an unreadable one leave Read.Error set, so each caller only has to
  // return Read when it gets nothing.
  const auto Part = [&](const QString& Name) {
    std::optional<QByteArray> Bytes = Archive.Entry(Name);
    if (!Bytes && Archive.Error().isEmpty())
      Read.Error = TXlsxReaderTexts::tr("not an xlsx workbook (it has no %1)").arg(Name);
    else if (!Bytes)
      Read.Error = Archive.Error();
    return Bytes;
  };

  const auto BookXml = Part(QStringLiteral("xl/workbook.xml"));
  if (!BookXml) return Read;
  QString SheetName, SheetId;
  {
    TXmlReader Xml(*BookXml);
    // The loop stops at the first <sheet> that has a non-empty r:id (the id in the relationships
    // namespace); a <sheet> without one is passed over and later sheets are never read.
    while (!Xml.atEnd() && SheetId.isEmpty()) {
      if (Xml.readNext() == QXmlStreamReader::StartElement && Xml.name() == u"sheet") {
        SheetName = Xml.attributes().value(QLatin1StringView("name")).toString();
        SheetId = Xml.attributes()
                      .value(QLatin1StringView(RelationshipsNamespace), QLatin1StringView("id"))
                      .toString();
      }
    }
    if (Xml.hasError()) {
      Read.Error = XmlError(QStringLiteral("xl/workbook.xml"), Xml);
      return Read;
    }
    if (SheetId.isEmpty()) {
      Read.Error = TXlsxReaderTexts::tr("the workbook has no sheet");
      return Read;
    }
  }

  const auto RelsXml = Part(QStringLiteral("xl/_rels/workbook.xml.rels"));
  if (!RelsXml) return Read;
  QString SheetPart, StringsPart;
  {
    TXmlReader Xml(*RelsXml);
    while (!Xml.atEnd()) {
      if (Xml.readNext() != QXmlStreamReader::StartElement || Xml.name() != u"Relationship")
        continue;
      const QXmlStreamAttributes Attributes = Xml.attributes();
      const QString Target = PartName(Attributes.value(QLatin1StringView("Target")).toString());
      // Every Relationship is read, so the last one whose Id matches wins; the shared strings come
      // from the Type ending in "/sharedStrings", whatever its id.
      if (Attributes.value(QLatin1StringView("Id")) == SheetId) SheetPart = Target;
      if (Attributes.value(QLatin1StringView("Type")).endsWith(u"/sharedStrings"))
        StringsPart = Target;
    }
    if (Xml.hasError()) {
      Read.Error = XmlError(QStringLiteral("xl/_rels/workbook.xml.rels"), Xml);
      return Read;
    }
    if (SheetPart.isEmpty()) {
      Read.Error =
          TXlsxReaderTexts::tr("the workbook names no part for its sheet %1").arg(SheetName);
      return Read;
    }
  }

  QStringList Strings;
  // Without a shared-strings relationship the list stays empty, and any string cell then fails on
  // its index below.
  if (!StringsPart.isEmpty()) {
    const auto StringsXml = Part(StringsPart);
    if (!StringsXml) return Read;
    TXmlReader Xml(*StringsXml);
    // Strings keeps the order of the <si> elements, which is the index an "s" cell gives.
    while (!Xml.atEnd())
      if (Xml.readNext() == QXmlStreamReader::StartElement && Xml.name() == u"si")
        Strings << ElementText(Xml);
    if (Xml.hasError()) {
      Read.Error = XmlError(StringsPart, Xml);
      return Read;
    }
  }

  const auto SheetXml = Part(SheetPart);
  if (!SheetXml) return Read;
  TSheet Sheet;
  Sheet.Name = SheetName;
  TXmlReader Xml(*SheetXml);
  TSheetRow Row;
  Row.Number = 0;
  int NextColumn = 0;
  // EndRow keeps a row only when it has cells, so the kept rows may skip numbers and the header is
  // the first row that has a cell.
  const auto EndRow = [&] {
    if (!Row.Cells.isEmpty()) Sheet.Rows << std::move(Row);
    Row = TSheetRow{};
  };
  while (!Xml.atEnd()) {
    Xml.readNext();
    if (Xml.isEndElement() && Xml.name() == u"row") EndRow();
    if (!Xml.isStartElement()) continue;
    if (Xml.name() == u"row") {
      const int Previous = Sheet.Rows.isEmpty() ? 0 : Sheet.Rows.back().Number;
      bool Given = false;
      const int Number = Xml.attributes().value(QLatin1StringView("r")).toInt(&Given);
      // Example: a <row> without "r" after kept row 3 is numbered 4; with no kept row yet it is
      // numbered 1.
      Row.Number = Given && Number > 0 ? Number : Previous + 1;
      NextColumn = 0;
      continue;
    }
    if (Xml.name() != u"c") continue;
    const QXmlStreamAttributes Attributes = Xml.attributes();
    const QString Type = Attributes.value(QLatin1StringView("t")).toString();
    TSheetCell Cell;
    // A cell without "r" takes the column after the row's previous cell, starting at A; a valid
    // "r" sets both the column and the row's number.
    int Column = NextColumn, RowNumber = 0;
    if (ParseCellName(Attributes.value(QLatin1StringView("r")), Column, RowNumber))
      Row.Number = RowNumber;
    Cell.Column = Column;
    NextColumn = Column + 1;
    bool HasValue = false;
    // Only <v> and <is> give a value, and other children such as <f> are passed over, so a formula
    // cell keeps its cached result.
    while (!Xml.atEnd()) {
      Xml.readNext();
      if (Xml.isEndElement() && Xml.name() == u"c") break;
      if (!Xml.isStartElement()) continue;
      if (Xml.name() == u"v") {
        const QString Value = Xml.readElementText();
        HasValue = true;
        // For "s" the value is an index into Strings; a non-number, negative or out-of-range index
        // ends the whole read with an error naming the cell.
        if (Type == u"s") {
          bool Number = false;
          const qsizetype Index = Value.toLongLong(&Number);
          if (!Number || Index < 0 || Index >= Strings.size()) {
            Read.Error = TXlsxReaderTexts::tr(
                             "%1!%2: the cell names shared string %3, which the "
                             "workbook lacks")
                             .arg(SheetName, CellName(Column, Row.Number), Value);
            return Read;
          }
          Cell.Value = Strings[Index];
        } else if (Type == u"b") {
          // Only "1" is true; any other boolean value becomes FALSE.
          Cell.Value = Value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (Type == u"str" || Type == u"e" || Type == u"d") {
          Cell.Value = Unescaped(Value);
        } else {
          // Any other type, including none and "n", is a number kept as written and only trimmed,
          // so "1.5E3" stays for WholeDigits to read.
          Cell.IsNumber = true;
          Cell.Value = Value.trimmed();
        }
      } else if (Xml.name() == u"is") {
        Cell.Value = ElementText(Xml);
        HasValue = true;
      }
    }
    // A cell without a value, or with an empty one, is left out, so an empty string counts as no
    // cell.
    if (HasValue && !Cell.Value.isEmpty()) Row.Cells << std::move(Cell);
  }
  // An XML error anywhere in the sheet returns no sheet, even after rows were read.
  if (Xml.hasError()) {
    Read.Error = XmlError(SheetPart, Xml);
    return Read;
  }
  Read.Sheet = std::move(Sheet);
  return Read;
}
