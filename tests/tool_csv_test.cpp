// The CSV side of the tool: the RFC 4180 reader, the export's exact bytes, the import's rules
// and messages, and the round trip through both.
#include <gtest/gtest.h>

#include <QStringList>

#include "item_text/listing.h"
#include "tests/tool/tables.h"
#include "item_formats/csv_format.h"
#include "item_formats/csv_reader.h"

namespace tool_test {
namespace {

// The records as "<line>: [field|field] !error", one per line.
std::string Shown(const QList<TCsvRecord>& Records) {
  std::string Text;
  for (const TCsvRecord& Record : Records) {
    Text += std::to_string(Record.Line) + ": [";
    for (qsizetype At = 0; At < Record.Fields.size(); ++At)
      Text += (At ? "|" : "") + Record.Fields[At].toStdString();
    Text += "]";
    if (!Record.Error.isEmpty()) Text += " !" + Record.Error.toStdString();
    Text += "\n";
  }
  return Text;
}

TEST(CsvReaderTest, SplitsRecordsAndFieldsAsRfc4180Says) {
  struct Case {
    const char* What;
    const char* Text;
    const char* Records;
  };
  const Case Cases[] = {
      {"LF line ends", "a,b\nc,d\n", "1: [a|b]\n2: [c|d]\n"},
      {"CRLF line ends", "a,b\r\nc,d\r\n", "1: [a|b]\n2: [c|d]\n"},
      {"no final line break", "a,b\nc,d", "1: [a|b]\n2: [c|d]\n"},
      {"empty fields", ",\na,\n,b\n\"\",\"\"\n", "1: [|]\n2: [a|]\n3: [|b]\n4: [|]\n"},
      {"an empty line is a record of one empty field", "a\n\nb\n", "1: [a]\n2: []\n3: [b]\n"},
      {"commas and doubled quotes in quotes", "\"x,y\",\"say \"\"hi\"\"\"\n",
       "1: [x,y|say \"hi\"]\n"},
      {"line breaks in quotes count as lines", "\"one\ntwo\",b\r\n\"c\r\nd\"\ne\n",
       "1: [one\ntwo|b]\n3: [c\r\nd]\n5: [e]\n"},
      {"a lone CR is text", "a\rb,c\n", "1: [a\rb|c]\n"},
      {"blanks are kept", " a , b \n", "1: [ a | b ]\n"},
      {"a quote inside an unquoted field", "a\"b,c\nd\n",
       "1: [a\"b|c] !a quote inside a field that does not start with one\n2: [d]\n"},
      {"text after a closing quote", "\"ab\"c,d\ne\n",
       "1: [abc|d] !text follows a closing quote\n2: [e]\n"},
      {"an unclosed quote takes the rest", "a\n\"b,c\nd\n",
       "1: [a]\n2: [b,c\nd\n] !a quoted field is not closed\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    EXPECT_EQ(Shown(ReadCsv(C.Text)), C.Records);
  }
}

// Slot 2 gets no row, and the slots after it are still written. Listed values come out as their
// words (class 13 as Sword, grade 5 as S-Grade, trade 0 as Продается) and unlisted ones as plain
// numbers (class 20, grade 9, trade 7). Long's length of 40 gives only the 30 characters the
// record holds. Windows-1251 text becomes UTF-8, with the byte 0x98 turning into U+0098. A field
// holding a comma, quote or line break is quoted, with its quotes doubled.
TEST(CsvExportTest, WritesAHeaderAndOneRowPerUsedSlotAsASpreadsheetTakesIt) {
  const TRecordFields Long{
      .ItemClass = 3, .Grade = 1, .NameLength = 40, .NameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"};
  const TItemTable Table = TableOf({
      // "Меч, "Огня"" in Windows-1251
      {0, RecordOf(13, "\xCC\xE5\xF7, \"\xCE\xE3\xED\xFF\"", 5, 1500, 4294967295u, 0)},
      {1, RecordOf(20, "Bow", 9, 0, 0, 7)},
      // slot 2 empty; the rest lie behind it
      {3, RecordOf(0, "Ring", 0, 1, 2, 1)},
      {4, RecordOf(Long)},
      {5, RecordOf(1, "a\x98\n", 2, 3, 4, 0)},
  });
  // The output opens with the UTF-8 byte order mark and ends each row with CRLF, while a line
  // break inside a quoted name stays a bare LF.
  EXPECT_EQ(ExportCsv(Table).toStdString(),
            "\xEF\xBB\xBF"
            "slot,class,name,grade,cry,price,trade\r\n"
            "0,Sword,\"Меч, \"\"Огня\"\"\",S-Grade,1500,4294967295,Продается\r\n"
            "1,20,Bow,9,0,0,7\r\n"
            "3,Blunt,Ring,NO-Grade,1,2,Не продается\r\n"
            "4,Bow,ABCDEFGHIJKLMNOPQRSTUVWXYZ0123,D-Grade,0,0,Продается\r\n"
            "5,Book,\"a\xC2\x98\n\",C-Grade,3,4,Продается\r\n");
}

TEST(CsvExportTest, AnEmptyBaseIsTheHeaderAlone) {
  EXPECT_EQ(ExportCsv(TItemTable{}).toStdString(),
            "\xEF\xBB\xBFslot,class,name,grade,cry,price,trade\r\n");
}

// Joins the kept error lines and adds one final newline, so an import with no error gives "\n" and
// every expected text ends each line with one.
std::string Errors(const TImport& Import) {
  return (Import.Errors.Kept().join('\n') + '\n').toStdString();
}

// Header names and list words match ignoring case, and columns may come in any order. Rows may
// come in any slot order, each landing by its slot. Digits with leading zeros read as their value
// ("0007" gives 7, "00" gives 0), and the last row needs no line break. The UTF-8 name "Меч" is
// stored as the Windows-1251 bytes CC E5 F7. The second argument is the source name that messages
// begin with.
TEST(CsvImportTest, TakesTheColumnsInAnyOrderAndCaseAndTheListsIgnoringCase) {
  const TImport Import = ImportCsv(
      "\xEF\xBB\xBF"
      "PRICE,Name,slot,Trade,cry,GRADE,class\r\n"
      "5,\xD0\x9C\xD0\xB5\xD1\x87,2,\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB4\xD0\xB0\xD0\xB5\xD1\x82"
      "\xD1\x81\xD1\x8F,7,s-grade,sWORD\r\n"
      "4294967295,\"a, \"\"b\"\"\",0,НЕ ПРОДАЕТСЯ,65535,5,14\r\n"
      "0007,x,1,255,00,255,255",
      "in");
  // ASSERT stops the test on refusal and prints the messages, so the byte comparison never runs on
  // a refused import.
  ASSERT_TRUE(Import.Accepted()) << Errors(Import);
  EXPECT_TRUE(Import.Warnings.isEmpty());
  const TItemTable Expected = TableOf({
      {0, RecordOf(14, "a, \"b\"", 5, 65535, 4294967295u, 1)},
      {1, RecordOf(255, "x", 255, 0, 7, 255)},
      {2, RecordOf(13, "\xCC\xE5\xF7", 5, 7, 5, 0)},
  });
  EXPECT_EQ(BytesOf(Import.Table), BytesOf(Expected));
}

TEST(CsvImportTest, RefusesABadHeaderOnLineOne) {
  struct Case {
    const char* Input;
    const char* Errors;
  };
  const Case Cases[] = {
      {"", "in:1: the header row is missing\n"},
      {"\xEF\xBB\xBF", "in:1: the header row is missing\n"},
      {"slot,class,name,grade,cry,price,colour,Slot\n0,Bow,A,0,0,0,0,0\n",
       "in:1: unknown column \"colour\"\n"
       "in:1: column \"Slot\" is repeated\n"
       "in:1: column \"trade\" is missing\n"},
      // Not our header at all: one line that shows it.
      {"Item,Cost,Colour\r\nSword,10,red\r\n",
       "in:1: the header names no known column; the first line is \"Item,Cost,Colour\"\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Input);
    EXPECT_EQ(Errors(ImportCsv(C.Input, "in")), C.Errors);
  }
}

TEST(CsvImportTest, ReportsEveryInvalidRowAtTheLineWhereItStarts) {
  const TImport Import = ImportCsv(
      "slot,class,name,grade,cry,price,trade\n"                  // 1
      "0,Sword,Good,S-Grade,1,2,Продается\n"                     // 2
      ",Sword,A,S-Grade,1,2,0\n"                                 // 3
      "1001,Sword,A,S-Grade,1,2,0\n"                             // 4
      "0,Sword,A,S-Grade,1,2,0\n"                                // 5
      "+3,Sword,A,S-Grade,1,2,0\n"                               // 6
      "4,Sword,,S-Grade,1,2,0\n"                                 // 7
      "5,Sword,ABCDEFGHIJKLMNOPQRSTUVWXYZ01234,S-Grade,1,2,0\n"  // 8
      "6,Sword,Käse€,S-Grade,1,2,0\n"                            // 9
      "7,Swords,A,S-Grade,1,2,0\n"                               // 10
      "8,256,A,S-Grade,1,2,0\n"                                  // 11
      "9,Sword,A,Z-Grade,1,2,0\n"                                // 12
      "10,Sword,A,S-Grade,65536,2,0\n"                           // 13
      "11,Sword,A,S-Grade, 1,2,0\n"                              // 14
      "12,Sword,A,S-Grade,1,4294967296,0\n"                      // 15
      "13,Sword,A,S-Grade,1,-1,0\n"                              // 16
      "14,Sword,A,S-Grade,1,1e3,0\n"                             // 17
      "15,Sword,A,S-Grade,1,2,Sold\n"                            // 18
      "16,Sword,A,S-Grade,1,2\n"                                 // 19
      "17,Sword,\"two\nlines\",S-Grade,1,2,0\n"                  // 20, 21
      "18,Sword,A,S-Grade,1,99999999999999999999999,0\n"         // 22
      "19,Sword,\"A\"x,S-Grade,1,2,0\n"                          // 23
      ",,,,,,\n"                                                 // 24
      "21,,A,S-Grade,x,2,\xFF\n"                                 // 25
      "22,,A,S-Grade,x,2,0\n"                                    // 26
      "20,\"Sword,A,S-Grade,1,2,0\n",                            // 27
      "in");
  EXPECT_EQ(Errors(Import),
            "in:3: slot is missing\n"
            "in:4: slot \"1001\" is not a whole number from 0 to 1000\n"
            "in:5: slot 0 is repeated (first at in:2)\n"
            "in:6: slot \"+3\" is not a whole number from 0 to 1000\n"
            "in:7: name is empty\n"
            "in:8: name \"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234\" is 31 characters long; at most 30 fit\n"
            "in:9: name \"Käse€\" holds \"ä\", which Windows-1251 lacks\n"
            "in:10: class \"Swords\" is not in the class list "
            "(Blunt, Book, Boots, Bow, Dagger, Dual Sword, Fist, Full Body, Gloves, Helmet, "
            "Jewellery, Lower Body, Polearm, Sword, Upper Body) nor a number from 0 to 255\n"
            "in:11: class \"256\" is not in the class list "
            "(Blunt, Book, Boots, Bow, Dagger, Dual Sword, Fist, Full Body, Gloves, Helmet, "
            "Jewellery, Lower Body, Polearm, Sword, Upper Body) nor a number from 0 to 255\n"
            "in:12: grade \"Z-Grade\" is not in the grade list "
            "(NO-Grade, D-Grade, C-Grade, B-Grade, A-Grade, S-Grade) nor a number from 0 to 255\n"
            "in:13: cry \"65536\" is not a whole number from 0 to 65535\n"
            "in:14: cry \" 1\" is not a whole number from 0 to 65535\n"
            "in:15: price \"4294967296\" is not a whole number from 0 to 4294967295\n"
            "in:16: price \"-1\" is not a whole number from 0 to 4294967295\n"
            "in:17: price \"1e3\" is not a whole number from 0 to 4294967295\n"
            "in:18: trade \"Sold\" is not in the sale status list (Продается, Не продается) nor a "
            "number from 0 to 255\n"
            "in:19: 6 fields, but the header row has 7\n"
            "in:20: name holds the control character U+000A\n"
            "in:22: price \"99999999999999999999999\" is not a whole number from 0 to 4294967295\n"
            "in:23: text follows a closing quote\n"
            "in:25: trade is not UTF-8 text\n"
            "in:26: class is missing\n"
            "in:26: cry \"x\" is not a whole number from 0 to 65535\n"
            "in:27: a quoted field is not closed\n");
}

TEST(CsvImportTest, NamesTheCharactersTheCodePageLacksWithoutReplacingThem) {
  const TImport Import = ImportCsv(
      "slot,class,name,grade,cry,price,trade\n"
      "0,Bow,\"日本\tß\",0,0,0,0\n"
      "1,Bow,\"ﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀ\",0,0,0,0\n"
      "2,Bow,\"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀\",0,0,0,0\n",
      "in");
  EXPECT_EQ(Errors(Import),
            "in:2: name holds the control character U+0009\n"
            "in:2: name \"日本\\u{0009}ß\" holds the characters \"日本ß\", which Windows-1251 "
            "lacks\n"
            "in:3: name \"ﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀ...\" holds \"ﬀ\", which "
            "Windows-1251 lacks\n"
            "in:3: name \"ﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀﬀ...\" is 41 characters "
            "long; at most 30 fit\n"
            "in:4: name \"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀...\" holds \"😀\", which "
            "Windows-1251 lacks\n"
            "in:4: name \"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀...\" is 41 characters "
            "long; at most 30 fit\n");
}

TEST(CsvImportTest, WarnsOfItemsTheWindowWillNotList) {
  const TImport Import = ImportCsv(
      "slot,class,name,grade,cry,price,trade\n"
      "0,Bow,A,0,0,0,0\n"
      "3,Bow,B,0,0,0,0\n"
      "5,Bow,C,0,0,0,0\n",
      "-");
  ASSERT_TRUE(Import.Accepted()) << Errors(Import);
  EXPECT_EQ(Import.Warnings.join('\n').toStdString(),
            "-:3: warning: slot 3 and 1 more lie behind the empty slot 1: saved, but the "
            "window neither lists nor reaches them");
}

// Controls are removed first, since import refuses them in a name. The CSV has no column for bytes
// outside the seven fields, so the check is on those fields and on the listing. Exporting what
// came back must then repeat the first export byte for byte.
TEST(CsvRoundTripTest, ExportThenImportKeepsTheFieldsAndTheListingOfEveryUsedSlot) {
  // Names of any bytes but controls: commas, quotes, the undefined 0x98.
  for (const unsigned Seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(Seed);
    const TItemTable Table = WithoutControls(NoiseTable(Seed));
    const QByteArray Csv = ExportCsv(Table);
    const TImport Back = ImportCsv(Csv, "in");
    ASSERT_TRUE(Back.Accepted()) << Errors(Back);
    EXPECT_EQ(MeaningfulFields(Back.Table), MeaningfulFields(Table));
    EXPECT_EQ(ListingText(Back.Table), ListingText(Table));
    EXPECT_EQ(ExportCsv(Back.Table), Csv);
  }
}

}  // namespace
}  // namespace tool_test
