// The xlsx side of the tool: what the writer puts into the sheet, and what the reader takes
// from workbooks written by hand the ways other programs write them.
#include <gtest/gtest.h>

#include <string>

#include "tests/tool/tables.h"
#include "tests/tool/zip_builder.h"
#include "item_formats/xlsx/xlsx_reader.h"
#include "item_formats/xlsx/xlsx_writer.h"

namespace tool_test {
namespace {

// The cells as "<cell> n:<value>" for a number cell, "<cell> t:<value>" for text, one per line.
std::string Shown(const TSheet& Sheet) {
  std::string Text;
  for (const TSheetRow& Row : Sheet.Rows)
    for (const TSheetCell& Cell : Row.Cells)
      Text += CellName(Cell.Column, Row.Number).toStdString() + (Cell.IsNumber ? " n:" : " t:") +
              Cell.Value.toStdString() + "\n";
  return Text;
}

std::string Repeated(const std::string& Text, int Times) {
  std::string All;
  All.reserve(Text.size() * Times);
  for (int Count = 0; Count < Times; ++Count) All += Text;
  return All;
}

TSheetRead ReadZip(const std::string& Zip) { return ReadFirstSheet(QByteArrayView(Zip)); }

TEST(XlsxWriterTest, WritesNamesAsTextAndNumbersAsNumbersUnderTheHeader) {
  // Names that a spreadsheet would take for a number, a date, a formula or a phone number.
  const TItemTable Table = TableOf({
      {0, RecordOf(13, "007", 5, 1500, 2215248, 0)},
      {1, RecordOf(3, "3/4", 1, 10, 4294967295u, 1)},
      {2, RecordOf(30, "=SUM(A1)", 0, 65535, 0, 7)},
      {4, RecordOf(0, "\xcc\xe5\xf7 1e5", 2, 0, 1, 0)},
  });
  QString Error;
  const auto Bytes = ExportXlsx(Table, Error);
  ASSERT_TRUE(Bytes) << Error.toStdString();
  const TSheetRead Read = ReadFirstSheet(*Bytes);
  ASSERT_TRUE(Read.Sheet) << Read.Error.toStdString();
  EXPECT_EQ(Read.Sheet->Name.toStdString(), "Items");
  EXPECT_EQ(Shown(*Read.Sheet),
            "A1 t:slot\nB1 t:class\nC1 t:name\nD1 t:grade\nE1 t:cry\nF1 t:price\nG1 t:trade\n"
            "A2 n:0\nB2 t:Sword\nC2 t:007\nD2 t:S-Grade\nE2 n:1500\nF2 n:2215248\nG2 t:Продается\n"
            "A3 n:1\nB3 t:Bow\nC3 t:3/4\nD3 t:D-Grade\nE3 n:10\nF3 n:4294967295\n"
            "G3 t:Не продается\n"
            "A4 n:2\nB4 n:30\nC4 t:=SUM(A1)\nD4 t:NO-Grade\nE4 n:65535\nF4 n:0\nG4 n:7\n"
            "A5 n:4\nB5 t:Blunt\nC5 t:Меч 1e5\nD5 t:C-Grade\nE5 n:0\nF5 n:1\nG5 t:Продается\n");
}

TEST(XlsxReaderTest, TakesTheFirstSheetOfTheWorkbookWithEveryKindOfCell) {
  const std::string Strings =
      R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
      R"(<si><t>plain</t></si>)"
      R"(<si><r><t>run </t></r><r><rPr><b/></rPr><t>joined</t></r><rPh><t>hint</t></rPh></si>)"
      R"(<si><t>esc_x001B_aped</t></si></sst>)";
  const std::string Sheet =
      R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
      R"(<row r="2"><c r="B2" t="s"><v>1</v></c><c r="D2" t="inlineStr"><is><t>inline</t></is></c></row>)"
      R"(<row r="3"/>)"
      R"(<row r="4"><c t="s"><v>0</v></c><c><v>1500.0</v></c><c t="str"><f>A1</f><v>formula</v></c>)"
      R"(<c t="b"><v>1</v></c><c r="F4" s="1"/><c r="G4" t="s"><v>2</v></c></row>)"
      R"(</sheetData></worksheet>)";
  // The first sheet lies in a part of another name, behind a relationship that is not the
  // first; the second sheet is sheet1.xml.
  const TSheetRead Read =
      ReadZip(ZipOf(WorkbookParts("Лист1", "worksheets/data.xml", Sheet, Strings)));
  ASSERT_TRUE(Read.Sheet) << Read.Error.toStdString();
  EXPECT_EQ(Read.Sheet->Name.toStdString(), "Лист1");
  EXPECT_EQ(Shown(*Read.Sheet),
            "B2 t:run joined\nD2 t:inline\n"
            "A4 t:plain\nB4 n:1500.0\nC4 t:formula\nD4 t:TRUE\nG4 t:esc\x1b"
            "aped\n");
}

TEST(XlsxReaderTest, RefusesWhatIsNoWorkbookAndAnArchiveThatUnpacksBeyondTheLimit) {
  const std::string Sheet =
      R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)";
  std::map<std::string, std::string> NoRels = WorkbookParts("S", "worksheets/s.xml", Sheet);
  NoRels.erase("xl/_rels/workbook.xml.rels");
  // Deflate packs 33 MiB of blanks into about 32 KiB: a small file that would fill memory.
  std::map<std::string, std::string> Bomb =
      WorkbookParts("S", "worksheets/s.xml", Sheet + std::string(33 * 1024 * 1024, ' '));
  struct Case {
    const char* What;
    std::string Bytes;
    const char* Error;
  };
  const Case Cases[] = {
      {"CSV text", "slot,class,name\n", "not an xlsx workbook (Not a zip archive)"},
      {"no relationships", ZipOf(NoRels),
       "not an xlsx workbook (it has no xl/_rels/workbook.xml.rels)"},
      {"a zip bomb", ZipOf(Bomb),
       "the workbook unpacks to more than 32 MiB, far too much for a base of 1001 items"},
      {"a shared string that is not there",
       ZipOf(WorkbookParts(
           "S", "worksheets/s.xml",
           R"(<worksheet><sheetData><row r="1"><c r="C1" t="s"><v>5</v></c></row></sheetData></worksheet>)",
           "<sst><si><t>one</t></si></sst>")),
       "S!C1: the cell names shared string 5, which the workbook lacks"},
      {"broken XML", ZipOf(WorkbookParts("S", "worksheets/s.xml", "<worksheet><sheetData>")),
       "xl/worksheets/s.xml: malformed XML at line 1: Premature end of document."},
      // 14 MiB unpacked from 19 KiB packed, which once took seconds and hundreds of MB.
      {"elements nested 2 million deep",
       ZipOf(WorkbookParts("S", "worksheets/s.xml",
                           "<worksheet><sheetData>" + Repeated("<a>", 2'000'000) +
                               Repeated("</a>", 2'000'000) + "</sheetData></worksheet>")),
       "xl/worksheets/s.xml: malformed XML at line 1: elements nested more than 64 deep"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    const TSheetRead Read = ReadZip(C.Bytes);
    EXPECT_FALSE(Read.Sheet);
    EXPECT_EQ(Read.Error.toStdString(), C.Error);
  }
}

TEST(XlsxReaderTest, NamesCellsAndTakesWholeNumbersAsASpreadsheetShowsThem) {
  const std::pair<int, const char*> Names[] = {{0, "A"},   {4, "E"},    {25, "Z"},
                                               {26, "AA"}, {701, "ZZ"}, {702, "AAA"}};
  for (const auto& [Column, Letters] : Names)
    EXPECT_EQ(CellName(Column, 7).toStdString(), std::string(Letters) + "7");

  const std::pair<const char*, const char*> Numbers[] = {
      {"1500", "1500"},     {"1500.0", "1500"},
      {"1.5E3", "1500"},    {"1.5e+3", "1500"},
      {"15000E-1", "1500"}, {"0", "0"},
      {"0.0", "0"},         {"1.5", nullptr},
      {"15E-1", nullptr},   {"-5", nullptr},
      {"1E+300", nullptr},  {"", nullptr},
      {"12a", nullptr},     {"4294967295", "4294967295"}};
  for (const auto& [Value, Whole] : Numbers) {
    SCOPED_TRACE(Value);
    const auto Digits = WholeDigits(QString::fromUtf8(Value));
    if (Whole)
      EXPECT_EQ(Digits.value_or("none").toStdString(), Whole);
    else
      EXPECT_FALSE(Digits) << Digits->toStdString();
  }
}

}  // namespace
}  // namespace tool_test
