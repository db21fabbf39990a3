// The tool and spreadsheets: the CSV text they write (encodings, separators, grouped numbers),
// and an import that never removes or hides an item unless asked, run as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/record_builder.h"
#include "tests/support/temp_folder.h"
#include "tests/tool/tool_runner.h"
#include "tests/tool/zip_builder.h"
#include "item_formats/csv_format.h"
#include "item_formats/csv_text.h"
#include "item_formats/xlsx_format.h"

namespace tool_test {
namespace {

using namespace std::string_literals;

// Maps each encoding to the lower-case name that the expected strings in the cases below use. A
// value outside the three enumerators falls through to "?", so it shows up as a failed comparison.
const char* NameOf(TTextEncoding Encoding) {
  switch (Encoding) {
    case TTextEncoding::Utf8:
      return "utf-8";
    case TTextEncoding::Utf16:
      return "utf-16";
    case TTextEncoding::Windows1251:
      return "windows-1251";
  }
  return "?";
}

// Each case decodes raw bytes, sometimes with a forced encoding or separator, and packs the result
// into one line: encoding name, separator, then the text as UTF-8. The cases pin down several
// rules. A lone CR at the very end is dropped, but a final CRLF is kept. A comma inside a quoted
// header name does not count toward the separator. When commas and semicolons tie, the comma wins.
TEST(CsvTextTest, FindsTheEncodingAndTheSeparatorThatASpreadsheetWrote) {
  // Empty optionals let the decoder detect the encoding and separator itself. A set value forces
  // it, as the options would.
  struct Case {
    const char* What;
    std::string Bytes;
    std::optional<TTextEncoding> Encoding;
    std::optional<char> Separator;
    const char* Found;  // encoding, separator, then the text
  };
  // Byte strings that hold NUL, such as the UTF-16 ones, take the s suffix. A plain literal would
  // stop at the first zero byte.
  const Case Cases[] = {
      {"plain UTF-8, commas", "slot,name\r\n0,Меч\r\n", {}, {}, "utf-8 , slot,name\r\n0,Меч\r\n"},
      {"Excel's CSV UTF-8: a mark and semicolons",
       "\xEF\xBB\xBFslot;name\r\n0;Меч\r\n",
       {},
       {},
       "utf-8 ; slot;name\r\n0;Меч\r\n"},
      {"Excel's CSV under a Russian locale: Windows-1251, semicolons",
       "slot;name\r\n0;\xCC\xE5\xF7\r\n",
       {},
       {},
       "windows-1251 ; slot;name\r\n0;Меч\r\n"},
      {"Excel's Unicode text: UTF-16LE with its mark, tabs",
       "\xFF\xFE"
       "a\0\t\0\x31\x04\r\0\n\0"s,
       {},
       {},
       "utf-16 \t a\tб\r\n"},
      {"UTF-16BE with its mark", "\xFE\xFF\0a\0;\x04\x31"s, {}, {}, "utf-16 ; a;б"},
      {"a separator inside a quoted header name", "\"a,b\";c;d\n", {}, {}, "utf-8 ; \"a,b\";c;d\n"},
      {"a tie goes to the comma", "a,b;c\n", {}, {}, "utf-8 , a,b;c\n"},
      {"a lone CR at the end ends the last row", "a,b\r\n1,2\r", {}, {}, "utf-8 , a,b\r\n1,2"},
      {"a CRLF at the end stays", "a,b\r\n", {}, {}, "utf-8 , a,b\r\n"},
      {"the separator given wins", "a,b;c\n", {}, ';', "utf-8 ; a,b;c\n"},
      {"the encoding given wins", "\xD0\x9C", TTextEncoding::Windows1251, {}, "windows-1251 , Рњ"},
  };
  for (const Case& C : Cases) {
    // Names the failing case in the test output, since every case runs through one loop.
    SCOPED_TRACE(C.What);
    const TCsvText Text = DecodeCsvText(QByteArrayView(C.Bytes), C.Encoding, C.Separator);
    // No case here may produce an error, not even the forced Windows-1251 reading of UTF-8 bytes.
    EXPECT_EQ(Text.Error.toStdString(), "");
    // Starting with " "s makes the sum a std::string, so the char separator and the QString text
    // can be appended in order.
    EXPECT_EQ(NameOf(Text.Encoding) + " "s + Text.Separator + " " + Text.Utf8.toStdString(),
              C.Found);
  }
  // A forced UTF-16 without a byte order mark is refused. It is not read in a guessed byte order.
  EXPECT_EQ(DecodeCsvText("a,b\n", TTextEncoding::Utf16, {}).Error.toStdString(),
            "UTF-16 text must start with its byte order mark");
}

// Windows-1251 output gets no mark and UTF-8 output gets one. UTF-16 output starts with the
// little-endian mark FF FE, then gives each code unit low byte first. The input is UTF-8 bytes in
// every case.
TEST(CsvTextTest, WritesTheEncodingsASpreadsheetOpensWithoutAsking) {
  const QByteArray Text = "slot;name\r\n0;Меч стража\r\n";
  EXPECT_EQ(EncodeCsvText(Text, TTextEncoding::Windows1251).toStdString(),
            "slot;name\r\n0;\xCC\xE5\xF7 \xF1\xF2\xF0\xE0\xE6\xE0\r\n");
  EXPECT_EQ(EncodeCsvText(Text, TTextEncoding::Utf8).toStdString(),
            "\xEF\xBB\xBFslot;name\r\n0;Меч стража\r\n");
  // The two bytes after "a\0;\0" are the single non-ASCII character's code unit, low byte first,
  // to match the FF FE mark.
  EXPECT_EQ(EncodeCsvText("a;б", TTextEncoding::Utf16).toStdString(),
            "\xFF\xFE"
            "a\0;\0\x31\x04"s);
}

// A number counts as grouped only when it is one to three digits followed by groups of exactly
// three digits, each group led by one blank. The blank may be a space, U+00A0 or U+202F. For
// example, "22 215 248" is two digits and then two groups of three, so it becomes 22215248. "2215
// 248" starts with four digits and comes back unchanged.
TEST(CsvTextTest, TakesDigitsGroupedByThreesWithABlankAndNothingElse) {
  const std::pair<const char*, const char*> Cases[] = {
      {"2 215 248", "2215248"},
      {"2\u00A0215\u00A0248", "2215248"},
      {"1\u202F500", "1500"},
      {"22 215 248", "22215248"},
      {"222 215 248", "222215248"},
      {"1 500", "1500"},
      // Anything else stays as it is, for the number's own rules to refuse.
      {"1500", "1500"},
      {"2215 248", "2215 248"},
      {"1 5000", "1 5000"},
      {"1  500", "1  500"},
      {" 500", " 500"},
      {"1 500 ", "1 500 "},
      {"1,500", "1,500"},
      {"1.500", "1.500"},
      {"a 500", "a 500"},
      {"1 50a", "1 50a"},
      {"1\t500", "1\t500"},
      {"", ""},
  };
  // The input text is streamed after a failure, because the expectation alone would not say which
  // case failed.
  for (const auto& [Text, Plain] : Cases)
    EXPECT_EQ(WithoutDigitGroups(QString::fromUtf8(Text)).toStdString(), Plain) << Text;
}

// Encoding names match without regard to case, and cp1251 is an alias. A separator is a single
// ';', ',' or tab character, or the word "tab". Anything else gives nullopt.
TEST(CsvTextTest, NamesTheEncodingsAndSeparatorsTheOptionsTake) {
  EXPECT_EQ(EncodingNamed(u"Windows-1251"), TTextEncoding::Windows1251);
  EXPECT_EQ(EncodingNamed(u"cp1251"), TTextEncoding::Windows1251);
  EXPECT_EQ(EncodingNamed(u"UTF-8"), TTextEncoding::Utf8);
  EXPECT_EQ(EncodingNamed(u"utf-16"), TTextEncoding::Utf16);
  EXPECT_EQ(EncodingNamed(u"latin1"), std::nullopt);
  EXPECT_EQ(SeparatorNamed(u";"), ';');
  EXPECT_EQ(SeparatorNamed(u"tab"), '\t');
  EXPECT_EQ(SeparatorNamed(u"\t"), '\t');
  EXPECT_EQ(SeparatorNamed(u","), ',');
  EXPECT_EQ(SeparatorNamed(u"|"), std::nullopt);
  EXPECT_EQ(SeparatorNamed(u";;"), std::nullopt);
}

}  // namespace
}  // namespace tool_test

namespace tool_test {
namespace {

using namespace test_support;

// Converts byte for byte, so a file's contents can be compared as a std::string and gtest prints a
// readable difference.
std::string Text(const TBytes& Bytes) { return std::string(Bytes.begin(), Bytes.end()); }
TBytes Bytes(const std::string& Text) { return TBytes(Text.begin(), Text.end()); }

// The names and list entries below in Windows-1251, as the items file holds them.
const std::string Sword = "\xCC\xE5\xF7", Bow = "\xCB\xF3\xEA";  // Меч, Лук

// Builds UTF-16 input as a spreadsheet saves it: the FF FE mark, then the string's code units.
// size() counts UTF-16 code units, so times two is the byte length.
std::string Utf16Le(const std::string& Utf8) {
  const QString Text = QString::fromUtf8(Utf8);
  return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(Text.utf16()), Text.size() * 2);
}

// A working folder whose base holds three items in slots 0 to 2.
class SheetCommandTest : public ::testing::Test {
 protected:
  // Each test starts with the data folder created and Base already written as the items file.
  SheetCommandTest() {
    std::filesystem::create_directory(Folder / "data");
    WriteBytes(Path, Base);
  }
  // Runs the tool inside the temporary folder. Input is fed to standard input, which is empty
  // unless a test supplies it.
  TRun Run(const std::vector<std::string>& Arguments, const std::string& Input = "") const {
    return RunProgram(Folder.Path, Arguments, Input);
  }
  // Reads the items file as it is now. Comparing it with Text(Base) shows whether an import wrote
  // anything.
  std::string BaseNow() const { return Text(ReadBytes(Path)); }

  // Records is taken by value, so resizing it leaves the caller's vector alone. resize pads with
  // default records up to Slots, so every base file has the same slot count however few items it
  // names.
  static TBytes BaseOf(std::vector<TRecord> Records) {
    Records.resize(Slots);
    return FileOf(Records);
  }

  // Members are initialised in declaration order. Folder must come before Path, and the three
  // items before Base, because each later one is built from the earlier.
  TTempFolder Folder;
  const std::string Path = Folder / "data/vdmitems.dat";
  // Item0 to Item2 are the records that Row0 to Row2 describe. The import tests rebuild exactly
  // Base from those rows.
  const TRecord Item0 = RecordOf(13, Sword, 5, 1500, 2215248, 0);
  const TRecord Item1 = RecordOf(3, Bow, 1, 10, 400, 1);
  const TRecord Item2 = RecordOf(0, "007", 0, 1, 1, 0);
  const TBytes Base = BaseOf({Item0, Item1, Item2});
};

// Column order of the tool's CSV, the same one the semicolon export below writes.
const char Header[] = "slot,class,name,grade,cry,price,trade\r\n";
const char Row0[] = "0,Sword,Меч,S-Grade,1500,2215248,Продается\r\n";
const char Row1[] = "1,Bow,Лук,D-Grade,10,400,Не продается\r\n";
const char Row2[] = "2,Blunt,007,NO-Grade,1,1,Продается\r\n";
// Printed after any refusal that would lose items the input lacks.
const char LoseHint[] =
    "vdmitems-tool: to remove them, import with --replace; to change and add only the input's "
    "slots and keep every other item, import with --update\n";
// Printed after any refusal that would leave an empty slot with items behind it.
const char GapHint[] =
    "vdmitems-tool: to number the rows 0, 1, 2, ... in their order and leave no gap, import "
    "with --renumber (with --replace to drop the rows you deleted)\n";

// Every case is refused with status 1 and an exact message. The base must stay byte for byte as it
// was, and the data folder must still hold only the items file, with nothing left beside it.
TEST_F(SheetCommandTest, AnImportThatWouldLoseOrHideAnItemWritesNothing) {
  struct Case {
    const char* What;
    std::vector<std::string> Arguments;
    std::string Input;
    std::string Err;
  };
  const Case Cases[] = {
      {"a header only",
       {"import"},
       Header,
       "vdmitems-tool: data/vdmitems.dat not saved: it would lose 3 of its 3 items, which the "
       "input lacks (slots 0, 1, 2)\n" +
           std::string(LoseHint)},
      {"JSON with no items",
       {"import", "--format", "json"},
       R"({"version": 1, "items": []})",
       "vdmitems-tool: data/vdmitems.dat not saved: it would lose 3 of its 3 items, which the "
       "input lacks (slots 0, 1, 2)\n" +
           std::string(LoseHint)},
      {"a filtered export",
       {"import"},
       std::string(Header) + Row0,
       "vdmitems-tool: data/vdmitems.dat not saved: it would lose 2 of its 3 items, which the "
       "input lacks (slots 1, 2)\n" +
           std::string(LoseHint)},
      {"a row deleted, even with --replace",
       {"import", "--replace"},
       std::string(Header) + Row0 + Row2,
       "vdmitems-tool: -: slot 1 would be empty, and the window lists no item behind an empty "
       "slot: 1 item would be hidden (slot 2)\n" +
           std::string(GapHint)},
      {"an update that leaves a gap",
       {"import", "--update"},
       std::string(Header) + "5,Book,A,NO-Grade,0,0,0\r\n",
       "vdmitems-tool: -: slot 3 would be empty, and the window lists no item behind an empty "
       "slot: 1 item would be hidden (slot 5)\n" +
           std::string(GapHint)},
      {"an invalid row in a dry run",
       {"import", "--dry-run"},
       std::string(Header) + "0,Sword,Меч,S-Grade,70000,1,0\r\n",
       "vdmitems-tool: -:2: cry \"70000\" is not a whole number from 0 to 65535\n"
       "vdmitems-tool: data/vdmitems.dat not saved: the input has 1 error\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    const TRun Done = Run(C.Arguments, C.Input);
    // Status 1 marks a refused import. The usage error in the export test exits 2 instead.
    EXPECT_EQ(Done.Status, 1);
    EXPECT_EQ(Done.Err, C.Err);
    EXPECT_EQ(BaseNow(), Text(Base));
    EXPECT_EQ(Folder.Entries("data"), std::vector<std::string>{"vdmitems.dat"});
  }
  // More lost items than are named: the first five, then a count.
  std::vector<TRecord> Many(9, Item2);
  // Nine copies of Item2 fill slots 0 to 8 before the remaining slots are padded.
  WriteBytes(Path, BaseOf(Many));
  // Only slot 0 is in the input, so 8 of 9 are lost. Slots 1 to 5 are named, and the other three
  // (6, 7, 8) are only counted.
  EXPECT_EQ(Run({"import"}, std::string(Header) + Row0).Err,
            "vdmitems-tool: data/vdmitems.dat not saved: it would lose 8 of its 9 items, which the "
            "input lacks (slots 1, 2, 3, 4, 5 and 3 more)\n" +
                std::string(LoseHint));
}

// Each case resets the base, imports, and checks the counts line and the whole file. With
// --replace --renumber, rows 0 and 2 become slots 0 and 1. Slot 1 now holds Item2 (1 changed) and
// slot 2 is gone (1 removed). With --renumber alone, the three rows come in a new order, so every
// slot differs: 3 changed.
TEST_F(SheetCommandTest, ReplaceUpdateAndRenumberChangeWhatTheySay) {
  struct Case {
    const char* What;
    std::vector<std::string> Arguments;
    std::string Input;
    const char* Counts;
    std::vector<TRecord> After;
  };
  const Case Cases[] = {
      {"a plain import of the whole base with one price changed",
       {"import"},
       std::string(Header) + Row0 + "1,Bow,Лук,D-Grade,10,450,Не продается\r\n" + Row2,
       "1 changed, 0 added, 0 removed",
       {Item0, RecordOf(3, Bow, 1, 10, 450, 1), Item2}},
      {"--update changes only the slot it names",
       {"import", "--update"},
       std::string(Header) + "1,Bow,Лук,D-Grade,10,450,Не продается\r\n",
       "1 changed, 0 added, 0 removed",
       {Item0, RecordOf(3, Bow, 1, 10, 450, 1), Item2}},
      {"--update adds behind the last item",
       {"import", "--update"},
       std::string(Header) + "3,Book,A,NO-Grade,0,5,Продается\r\n",
       "0 changed, 1 added, 0 removed",
       {Item0, Item1, Item2, RecordOf(1, "A", 0, 0, 5, 0)}},
      {"--replace removes what the input lacks",
       {"import", "--replace"},
       std::string(Header) + Row0,
       "0 changed, 0 added, 2 removed",
       {Item0}},
      {"--replace --renumber closes the gap of a deleted row",
       {"import", "--replace", "--renumber"},
       std::string(Header) + Row0 + Row2,
       "1 changed, 0 added, 1 removed",
       {Item0, Item2}},
      {"--renumber ignores the slot column, and may leave it out",
       {"import", "--renumber"},
       "class,name,grade,cry,price,trade\r\nBlunt,007,NO-Grade,1,1,Продается\r\n"
       "Sword,Меч,S-Grade,1500,2215248,Продается\r\nBow,Лук,D-Grade,10,400,Не продается\r\n",
       "3 changed, 0 added, 0 removed",
       {Item2, Item0, Item1}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    // A case before this one may have rewritten the file, so each starts again from Base.
    WriteBytes(Path, Base);
    const TRun Done = Run(C.Arguments, C.Input);
    // Summary joins the exit status, standard output and standard error under fixed labels. A
    // successful import prints only the counts line, to standard error.
    EXPECT_EQ(Done.Summary(), "exit 0\n[out]\n[err]\nvdmitems-tool: data/vdmitems.dat: " +
                                  std::string(C.Counts) + "\n");
    EXPECT_EQ(BaseNow(), Text(BaseOf(C.After)));
  }
}

// A dry run prints one line per changed slot to standard output and the counts to standard error,
// then writes nothing.
TEST_F(SheetCommandTest, ADryRunPrintsTheChangesSlotBySlotAndWritesNothing) {
  const std::string Input = std::string(Header) + "1,Bow,Лук,D-Grade,10,450,Не продается\r\n" +
                            "3,Book,Книга,NO-Grade,0,5,Продается\r\n";
  // With --update, only the named slots 1 and 3 change, so the import would succeed and the run
  // exits 0.
  EXPECT_EQ(Run({"import", "--update", "--dry-run"}, Input).Summary(),
            "exit 0\n[out]\n"
            "slot 1: price 400 -> 450\n"
            "slot 3: added class Book, name \"Книга\", grade NO-Grade, cry 0, price 5, trade "
            "Продается\n"
            "[err]\n"
            "vdmitems-tool: data/vdmitems.dat: 1 changed, 1 added, 0 removed (a dry run: "
            "nothing written)\n");
  // What the import would refuse: the changes still, then why, and the refusal's status.
  EXPECT_EQ(Run({"import", "--dry-run"}, Input).Summary(),
            "exit 1\n[out]\n"
            "slot 0: removed class Sword, name \"Меч\", grade S-Grade, cry 1500, price 2215248, "
            "trade Продается\n"
            "slot 1: price 400 -> 450\n"
            "slot 2: removed class Blunt, name \"007\", grade NO-Grade, cry 1, price 1, trade "
            "Продается\n"
            "slot 3: added class Book, name \"Книга\", grade NO-Grade, cry 0, price 5, trade "
            "Продается\n"
            "[err]\n"
            "vdmitems-tool: data/vdmitems.dat not saved: it would lose 2 of its 3 items, which "
            "the input lacks (slots 0, 2)\n" +
                std::string(LoseHint) +
                "vdmitems-tool: -: slot 0 would be empty, and the window lists no item behind an "
                "empty slot: 2 items would be hidden (slots 1, 3)\n" +
                GapHint);
  // Neither dry run touched the base or left any other file.
  EXPECT_EQ(BaseNow(), Text(Base));
  EXPECT_EQ(Folder.Entries("data"), std::vector<std::string>{"vdmitems.dat"});
}

// Every case imports the same three items in a form a spreadsheet writes. Each must add all three
// to a base that does not exist yet and produce exactly Base.
TEST_F(SheetCommandTest, TakesTheCsvThatSpreadsheetsWrite) {
  const std::string Cp1251Rows =
      "slot;class;name;grade;cry;price;trade\r\n"
      "0;Sword;\xCC\xE5\xF7;S-Grade;1500;2215248;\xCF\xF0\xEE\xE4\xE0\xE5\xF2\xF1\xFF\r\n"
      "1;Bow;\xCB\xF3\xEA;D-Grade;10;400;\xCD\xE5 \xEF\xF0\xEE\xE4\xE0\xE5\xF2\xF1\xFF\r\n"
      "2;Blunt;007;NO-Grade;1;1;\xCF\xF0\xEE\xE4\xE0\xE5\xF2\xF1\xFF\r\n";
  // The grouped numbers "1 500" and "2 215 248" must come out as Item0's 1500 and 2215248.
  const std::string Semicolons =
      "slot;class;name;grade;cry;price;trade\r\n0;Sword;Меч;S-Grade;1 500;2 215 248;Продается\r\n"
      "1;Bow;Лук;D-Grade;10;400;Не продается\r\n2;Blunt;007;NO-Grade;1;1;Продается\r\n";
  struct Case {
    const char* What;
    std::string Bytes;
    std::vector<std::string> Options;
  };
  // The last case gives trade as the number 0 instead of a list entry and still yields Base. A
  // number from 0 to 255 is taken in place of a list entry.
  const Case Cases[] = {
      {"UTF-8 and commas, without a mark", std::string(Header) + Row0 + Row1 + Row2, {}},
      {"Excel's CSV UTF-8: a mark and semicolons",
       "\xEF\xBB\xBF"
       "slot;class;name;grade;cry;price;trade\r\n"
       "0;Sword;Меч;S-Grade;1500;2215248;Продается\r\n1;Bow;Лук;D-Grade;10;400;Не продается\r\n"
       "2;Blunt;007;NO-Grade;1;1;Продается\r\n",
       {}},
      {"Excel's CSV under a Russian locale: Windows-1251 and semicolons", Cp1251Rows, {}},
      {"the same, told", Cp1251Rows, {"--encoding", "windows-1251", "--separator", ";"}},
      {"Excel's Unicode text: UTF-16LE with a mark, tabs",
       Utf16Le("slot\tclass\tname\tgrade\tcry\tprice\ttrade\r\n"
               "0\tSword\tМеч\tS-Grade\t1500\t2215248\tПродается\r\n"
               "1\tBow\tЛук\tD-Grade\t10\t400\tНе продается\r\n"
               "2\tBlunt\t007\tNO-Grade\t1\t1\tПродается\r\n"),
       {}},
      {"numbers grouped by threes with a blank", Semicolons, {}},
      {"... with a no-break space",
       "slot;class;name;grade;cry;price;trade\r\n"
       "0;Sword;Меч;S-Grade;1\u00A0500;2\u00A0215\u00A0248;Продается\r\n"
       "1;Bow;Лук;D-Grade;10;400;Не продается\r\n2;Blunt;007;NO-Grade;1;1;Продается\r\n",
       {}},
      {"... with a narrow no-break space",
       "slot;class;name;grade;cry;price;trade\r\n"
       "0;Sword;Меч;S-Grade;1\u202F500;2\u202F215\u202F248;Продается\r\n"
       "1;Bow;Лук;D-Grade;10;400;Не продается\r\n2;Blunt;007;NO-Grade;1;1;Продается\r\n",
       {}},
      {"a lone CR at the end",
       std::string(Header) + Row0 + Row1 + "2,Blunt,007,NO-Grade,1,1,0\r",
       {}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    // The base is removed first, so all three items count as added and nothing as changed.
    std::filesystem::remove(Path);
    WriteBytes(Folder / "in.csv", Bytes(C.Bytes));
    std::vector<std::string> Arguments{"import", "in.csv"};
    // The input file name comes first, then any options the case adds.
    Arguments.insert(Arguments.end(), C.Options.begin(), C.Options.end());
    EXPECT_EQ(Run(Arguments).Summary(),
              "exit 0\n[out]\n[err]\nvdmitems-tool: data/vdmitems.dat: 0 changed, 3 added, 0 "
              "removed\n");
    // The bytes match Base whichever encoding, separator or grouping the input used.
    EXPECT_EQ(BaseNow(), Text(Base));
  }
}

// The semicolon export in Windows-1251 has no byte order mark, unlike the UTF-8 one. That matches
// what EncodeCsvText writes for these encodings.
TEST_F(SheetCommandTest, ExportsTheCsvThatExcelUnderARussianLocaleOpensAndAWorkbook) {
  EXPECT_EQ(Run({"export", "--separator", ";", "--encoding", "windows-1251"}).Summary(),
            "exit 0\n[out]\n"
            "slot;class;name;grade;cry;price;trade\r\n"
            "0;Sword;\xCC\xE5\xF7;S-Grade;1500;2215248;\xCF\xF0\xEE\xE4\xE0\xE5\xF2\xF1\xFF\r\n"
            "1;Bow;\xCB\xF3\xEA;D-Grade;10;400;\xCD\xE5 \xEF\xF0\xEE\xE4\xE0\xE5\xF2\xF1\xFF\r\n"
            "2;Blunt;007;NO-Grade;1;1;\xCF\xF0\xEE\xE4\xE0\xE5\xF2\xF1\xFF\r\n"
            "[err]\n");
  // A workbook to a file and to standard output that is no terminal, the same bytes either way
  // but for the time stamp the library writes; it imports back to the same base.
  const TRun Out = Run({"export", "--format", "xlsx"});
  EXPECT_EQ(Out.Status, 0) << Out.Err;
  // "PK" starts a zip archive, which is the container an xlsx workbook uses.
  EXPECT_EQ(Out.Out.substr(0, 2), "PK");
  // Writing the workbook to a file prints nothing. The next import reads that file.
  EXPECT_EQ(Run({"export", "-f", "xlsx", "-o", "items.xlsx"}).Summary(), "exit 0\n[out]\n[err]\n");
  // With --replace, the round trip through the workbook changes, adds and removes nothing.
  EXPECT_EQ(Run({"import", "--replace", "items.xlsx"}).Summary(),
            "exit 0\n[out]\n[err]\nvdmitems-tool: data/vdmitems.dat: 0 changed, 0 added, 0 "
            "removed\n");
  EXPECT_EQ(BaseNow(), Text(Base));
  // The CSV options combined with another format are a usage error: exit 2 and nothing on standard
  // output.
  EXPECT_EQ(Run({"export", "-f", "json", "--separator", ";"}).Summary(),
            "exit 2\n[out]\n[err]\nvdmitems-tool: --separator and --encoding are for CSV only\n");
}

}  // namespace
}  // namespace tool_test

namespace tool_test {
namespace {

// Joins the kept errors one per line, so the expected texts can end each message with a newline.
std::string ErrorsOf(const TImport& Import) {
  std::string Text;
  for (const QString& Error : Import.Errors.Kept()) Text += Error.toStdString() + "\n";
  return Text;
}

// A refused class, grade or trade lists its whole list and the numeric range. For some near misses
// it also suggests an entry. The cases pin down which near misses get one: "DualSword" and
// "s-grade " do, while "Jewelry" and "s grade" do not.
TEST(SheetMessagesTest, ARefusedListValueListsTheEntriesAndSuggestsTheOneMeant) {
  const std::string Classes =
      "(Blunt, Book, Boots, Bow, Dagger, Dual Sword, Fist, Full Body, Gloves, Helmet, Jewellery, "
      "Lower Body, Polearm, Sword, Upper Body)";
  const std::string Grades = "(NO-Grade, D-Grade, C-Grade, B-Grade, A-Grade, S-Grade)";
  const std::string Trades = "(Продается, Не продается)";
  struct Case {
    const char* Row;
    std::string Error;
  };
  const Case Cases[] = {
      {"0,Jewelry,A,NO-Grade,0,0,Продается",
       "class \"Jewelry\" is not in the class list " + Classes + " nor a number from 0 to 255"},
      {"0,DualSword,A,NO-Grade,0,0,Продается", "class \"DualSword\" is not in the class list " +
                                                   Classes +
                                                   " nor a number from 0 to 255; did you mean "
                                                   "\"Dual Sword\"?"},
      {"0,Sword,A,s grade,0,0,Продается",
       "grade \"s grade\" is not in the grade list " + Grades + " nor a number from 0 to 255"},
      {"0,Sword,A,s-grade ,0,0,Продается",
       "grade \"s-grade \" is not in the grade list " + Grades +
           " nor a number from 0 to 255; did you mean \"S-Grade\"?"},
      {"0,Sword,A,NO-Grade,0,0,не продаётся",
       "trade \"не продаётся\" is not in the sale status list " + Trades +
           " nor a number from 0 to 255; did you mean \"Не продается\"?"},
      {"0,Sword,A,NO-Grade,0,0,Продаётся", "trade \"Продаётся\" is not in the sale status list " +
                                               Trades +
                                               " nor a number from 0 to 255; did you mean "
                                               "\"Продается\"?"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Row);
    EXPECT_EQ(ErrorsOf(ImportCsv(
                  "slot,class,name,grade,cry,price,trade\n" + std::string(C.Row) + "\n", "in")),
              "in:2: " + C.Error + "\n");
  }
}

// Headers match without regard to case, in any column order. A number under NAME becomes the text
// "7", and 1500.0 counts as the whole number 1500. Row 3 is absent. Each error is placed as
// sheet!cell, and row 5's repeated slot 0 points back to where that slot first appeared, A2.
TEST(SheetMessagesTest, AWorkbookIsReportedCellByCell) {
  const std::string Strings =
      R"(<sst><si><t>Slot</t></si><si><t>NAME</t></si><si><t>class</t></si><si><t>grade</t></si>)"
      R"(<si><t>cry</t></si><si><t>price</t></si><si><t>trade</t></si><si><t>Bow</t></si>)"
      R"(<si><t>NO-Grade</t></si><si><t>Продается</t></si><si><t>Jewelry</t></si></sst>)";
  // Columns in an order of their own; row 2 is good, with a number typed as a name and a
  // price stored as 1500.0; rows 4 and 5 are not.
  const auto Row = [](int Number, const std::string& Cells) {
    // The r attribute carries the spreadsheet row number, so messages can cite rows such as 4 and
    // 5 even though row 3 is missing.
    return "<row r=\"" + std::to_string(Number) + "\">" + Cells + "</row>";
  };
  // t="s" marks a shared string, whose value is an index into Strings. Index 0 is "Slot", 7 is
  // "Bow" and 10 is "Jewelry".
  const auto S = [](const char* Cell, int String) {
    return std::string("<c r=\"") + Cell + "\" t=\"s\"><v>" + std::to_string(String) + "</v></c>";
  };
  // No type attribute makes the cell numeric. Its value is kept as written, such as "1500.0" or
  // "1e5".
  const auto N = [](const char* Cell, const char* Value) {
    return std::string("<c r=\"") + Cell + "\"><v>" + Value + "</v></c>";
  };
  const std::string Sheet = "<worksheet><sheetData>" +
                            Row(1, S("A1", 0) + S("B1", 1) + S("C1", 2) + S("D1", 3) + S("E1", 4) +
                                       S("F1", 5) + S("G1", 6)) +
                            Row(2, N("A2", "0") + N("B2", "7") + S("C2", 7) + S("D2", 8) +
                                       N("E2", "10") + N("F2", "1500.0") + S("G2", 9)) +
                            Row(4, N("A4", "1") + N("B4", "1e5") + S("C4", 10) + S("D4", 8) +
                                       N("E4", "70000") + N("F4", "1500.5") + S("G4", 9)) +
                            Row(5, N("A5", "0") + N("B5", "8") + S("C5", 7) + S("D5", 8) +
                                       N("E5", "1") + N("F5", "1") + S("G5", 9)) +
                            "</sheetData></worksheet>";
  const TImport Import = ImportXlsx(
      QByteArrayView(ZipOf(WorkbookParts("Items", "worksheets/items.xml", Sheet, Strings))),
      "items.xlsx", false);
  EXPECT_EQ(ErrorsOf(Import),
            "items.xlsx: Items!C4: class \"Jewelry\" is not in the class list (Blunt, Book, "
            "Boots, Bow, Dagger, Dual Sword, Fist, Full Body, Gloves, Helmet, Jewellery, Lower "
            "Body, Polearm, Sword, Upper Body) nor a number from 0 to 255\n"
            "items.xlsx: Items!E4: cry \"70000\" is not a whole number from 0 to 65535\n"
            "items.xlsx: Items!F4: price \"1500.5\" is not a whole number from 0 to 4294967295\n"
            "items.xlsx: Items!A5: slot 0 is repeated (first at items.xlsx: Items!A2)\n");
  // Slot 0 keeps row 2's item (cry 10), not row 5's repeat (cry 1). The class Bow is stored as 3,
  // as Item1 holds it.
  const TItem& Item = Import.Table[0];
  EXPECT_EQ(std::string(NameOf(Item)), "7");
  EXPECT_EQ(Item.Price, 1500u);
  EXPECT_EQ(Item.Cry, 10u);
  EXPECT_EQ(Item.ItemClass, 3u);
}

TEST(SheetMessagesTest, AFirstLineThatIsNoHeaderIsToldInOneLine) {
  EXPECT_EQ(ErrorsOf(ImportCsv("Меч;Sword;1500\r\nЛук;Bow;10\r\n", "in.csv")),
            "in.csv:1: the header names no known column; the first line is "
            "\"Меч;Sword;1500\"\n");
  const std::string Sheet =
      R"(<worksheet><sheetData><row r="3"><c r="B3" t="inlineStr"><is><t>Меч</t></is></c>)"
      R"(<c r="C3"><v>1500</v></c></row></sheetData></worksheet>)";
  EXPECT_EQ(
      ErrorsOf(ImportXlsx(QByteArrayView(ZipOf(WorkbookParts("Лист1", "worksheets/s.xml", Sheet))),
                          "items.xlsx", false)),
      "items.xlsx: Лист1!3: the header names no known column; the first row is "
      "\"Меч, 1500\"\n");
}

TEST(SheetMessagesTest, AWorkbookIsHeldToTheRulesOfEveryOtherInput) {
  // An inline string cell holds its text in the sheet itself, with no shared strings table.
  const auto Cell = [](const std::string& Place, const std::string& Text) {
    return "<c r=\"" + Place + "\" t=\"inlineStr\"><is><t>" + Text + "</t></is></c>";
  };
  // The column letter comes from 'A' plus the index, which is enough for the seven columns used
  // here.
  const auto Row = [&](int Number, const std::vector<std::string>& Texts) {
    const std::string At = std::to_string(Number);
    std::string Cells;
    for (std::size_t Column = 0; Column < Texts.size(); ++Column)
      Cells += Cell(std::string(1, char('A' + Column)) + At, Texts[Column]);
    return "<row r=\"" + At + "\">" + Cells + "</row>";
  };
  // Row 2's name holds ESC, written as a workbook escapes it; rows 3 to 152 each have a Cry out
  // of range: 151 problems.
  std::string Sheet = "<worksheet><sheetData>" +
                      Row(1, {"slot", "class", "name", "grade", "cry", "price", "trade"}) +
                      Row(2, {"0", "Bow", "a_x001B_b", "NO-Grade", "1", "2", "Продается"});
  // Rows 3 to 152 hold slots 1 to 150, each with a cry of 70000, which is over 65535. Those 150
  // errors plus C2's make 151.
  for (int Number = 3; Number <= 152; ++Number)
    Sheet += Row(Number,
                 {std::to_string(Number - 2), "Bow", "x", "NO-Grade", "70000", "2", "Продается"});
  Sheet += "</sheetData></worksheet>";
  const TImport Import =
      ImportXlsx(QByteArrayView(ZipOf(WorkbookParts("Items", "worksheets/items.xml", Sheet))),
                 "items.xlsx", false);
  // Every error is counted, but only the first 100 are kept.
  EXPECT_EQ(Import.Errors.Count(), 151);
  ASSERT_EQ(Import.Errors.Kept().size(), 100);
  // The workbook escape _x001B_ is decoded before the name is checked, so the ESC it stands for is
  // refused like any control character.
  EXPECT_EQ(Import.Errors.Kept().front().toStdString(),
            "items.xlsx: Items!C2: name holds the control character U+001B");
  // The kept errors are C2's and then the cry errors of rows 3 to 101, which is 1 + 99 = 100. So
  // the last one kept is E101.
  EXPECT_EQ(Import.Errors.Kept().back().toStdString(),
            "items.xlsx: Items!E101: cry \"70000\" is not a whole number from 0 to 65535");
}

}  // namespace
}  // namespace tool_test
