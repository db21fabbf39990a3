// The built vdmitems-tool run as a user runs it, in a folder of its own: its answers on
// standard output and standard error, its exit statuses, and the files it leaves. File errors
// come from real missing files and folders, permissions, locks and resource limits.
#include <sys/file.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/child_process.h"
#include "tests/support/environment.h"
#include "tests/support/file_bytes.h"
#include "tests/support/held_lock.h"
#include "tests/support/temp_folder.h"
#include "tests/tool/tables.h"
#include "tests/tool/tool_runner.h"

namespace tool_test {
namespace {

// Turns file bytes into a std::string, so EXPECT_EQ compares whole files byte for byte (zero bytes
// included) and prints them as text when they differ.
std::string Text(const TBytes& Bytes) { return std::string(Bytes.begin(), Bytes.end()); }
// The reverse of Text: lets a test write a string literal or a tool's output as a file's bytes.
TBytes Bytes(const std::string& Text) { return TBytes(Text.begin(), Text.end()); }

// Builds the expected run for ExpectRun; Status is taken as given, so a test expecting a signal
// must pass 128 plus its number itself.
TRun Exited(int Status, const std::string& Out, const std::string& Err) {
  TRun Run;
  Run.Status = Status;
  Run.Out = Out;
  Run.Err = Err;
  return Run;
}

// A folder with data/ in it, as the window's working folder.
class ToolCommandTest : public ::testing::Test {
 protected:
  // The member initialisers (Folder, then Path) run before this body, so Folder already exists
  // here; only data/ is made, not the base, and a test that needs a base calls Write.
  ToolCommandTest() { std::filesystem::create_directory(Folder / "data"); }

  // The tool runs with Folder as its working folder, so relative names in Arguments, and the
  // default data/vdmitems.dat, resolve inside it.
  TRun Run(const std::vector<std::string>& Arguments, const std::string& Input = "") const {
    return RunProgram(Folder.Path, Arguments, Input);
  }

  // Replaces the default base with exactly these bytes and this mode; Write({}) leaves an empty
  // file, not a missing one.
  void Write(const TBytes& Bytes, mode_t Mode = 0644) const { WriteBytes(Path, Bytes, Mode); }

  TTempFolder Folder;
  // Initialised from Folder, so Folder must stay declared above it: members are built in
  // declaration order, and swapping them would read an unbuilt folder.
  const std::string Path = Folder / "data/vdmitems.dat";
};

// Comparing the summaries instead of the three fields shows status, standard output and standard
// error together in one difference when a run goes wrong.
void ExpectRun(const TRun& Actual, const TRun& Expected) {
  EXPECT_EQ(Actual.Summary(), Expected.Summary());
}

// The closing line of every command-line refusal; each such refusal below expects it right after
// the error line, with status 2 and nothing on standard output.
const char Usage[] = "Try 'vdmitems-tool --help' for more information.\n";

// Help and version both exit 0 with empty standard error; the help text is checked by fragments
// rather than whole, so rewording other lines does not break the test.
TEST_F(ToolCommandTest, AnswersHelpAndVersionAndRefusesAWrongCommandLineWithStatusTwo) {
  ExpectRun(Run({"--version"}), Exited(0, "vdmitems-tool 1.0\n", ""));
  ExpectRun(Run({"-v"}), Exited(0, "vdmitems-tool 1.0\n", ""));

  for (const char* Help : {"--help", "-h"}) {
    const TRun Answer = Run({Help});
    EXPECT_EQ(Answer.Status, 0);
    EXPECT_EQ(Answer.Err, "");
    // rfind from position 0 can only match at the start, so this holds exactly when the help
    // begins with the usage line.
    EXPECT_EQ(Answer.Out.rfind("Usage: vdmitems-tool [options] command [file...]\n", 0), 0u);
    for (const char* Shown :
         {"  list [FILE]", "  check [FILE]",
          "  export [--format csv|json|xlsx] [--output FILE] [--separator CHAR]\n"
          "      [--encoding NAME] [FILE]\n",
          "  import [--format csv|json|xlsx] [--output FILE] [--separator CHAR]\n"
          "      [--encoding NAME] [--replace] [--update] [--renumber] [--dry-run]\n"
          "      [--backup[=CONTROL]] [INPUT]\n",
          "  -b, --backup[=<control>]\n", "      --replace ", "  -n, --dry-run ",
          "  vdmitems-tool list\n", "  vdmitems-tool export > items.csv\n", "-f, --format <format>",
          "-o, --output <file>"})
      EXPECT_NE(Answer.Out.find(Shown), std::string::npos) << Shown;
  }

  // One refusal: the arguments and the words expected between "vdmitems-tool: " and the newline
  // before Usage.
  struct Case {
    std::vector<std::string> Arguments;
    const char* Error;
  };
  // Covers an unknown command or option, a missing or surplus value, an option the command does
  // not take, values outside their lists, empty names and repeated options; each must be refused
  // before any file is read, since no base exists here.
  const Case Cases[] = {
      {{}, "no command given"},
      {{"lsit"}, "unknown command 'lsit'"},
      {{"--bogus", "list"}, "unknown option '--bogus'"},
      {{"export", "-f"}, "option '-f' needs a value"},
      {{"list", "a.dat", "b.dat"}, "list takes one file, not 2"},
      {{"list", ""}, "the file name is empty"},
      {{"check", "--format", "csv"}, "check takes no --format"},
      {{"export", "--format", "xml"}, "unknown format 'xml': use csv, json or xlsx"},
      {{"export", "-f", "csv", "--format", "json"}, "--format is given more than once"},
      {{"list", "--output", "x.dat"}, "list takes no --output"},
      {{"export", "--dry-run"}, "export takes no --dry-run"},
      {{"import", "--replace", "--update"}, "--replace and --update exclude each other"},
      {{"import", "--replace=yes"}, "option '--replace=yes' takes no value"},
      {{"export", "--separator", "|"}, "unknown separator '|': use ',', ';' or tab"},
      {{"import", "--encoding", "koi8-r"},
       "unknown encoding 'koi8-r': use utf-8, utf-16 or windows-1251"},
      {{"import", "-o", ""}, "the --output file name is empty"},
      {{"import", "-o", "a.dat", "-o", "b.dat"}, "--output is given more than once"},
  };
  // The error text names the case in a failure, as the argument lists alone are hard to tell
  // apart.
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Error);
    ExpectRun(Run(C.Arguments),
              Exited(2, "", std::string("vdmitems-tool: ") + C.Error + "\n" + Usage));
  }
}

// Records are built as class, name, grade, cry, price, trade: slot 1 has class 200 and grade 9
// outside their lists and prints them as empty fields, slot 2 has trade 2 and prints an empty sale
// status, and the empty slot 3 ends the listing, so slot 4 is never shown.
TEST_F(ToolCommandTest, ListPrintsTheWindowsListingInUtf8) {
  Write(FileOf(std::vector<TRecord>{
      RecordOf(0, "Item Name", 0, 1500, 2215248, 0),
      // "Меч стража" in Windows-1251, a class and a sale status outside their lists
      RecordOf(200, "\xCC\xE5\xF7 \xF1\xF2\xF0\xE0\xE6\xE0", 9, 65535, 4294967295u, 1),
      RecordOf(14, "Ring", 5, 0, 0, 2),
      TRecord{},
      RecordOf(13, "Hidden", 0, 0, 0, 0),
  }));
  // The name bytes in Windows-1251 come out as UTF-8, and each line is slot, class, name, grade,
  // cry, price and sale status, separated by single spaces.
  const char Listing[] =
      "0 Blunt Item Name NO-Grade 1500 2215248 Продается\n"
      "1  Меч стража  65535 4294967295 Не продается\n"
      "2 Upper Body Ring S-Grade 0 0 \n";
  // The default file, the same file by a relative name and by an absolute name must give one and
  // the same listing.
  ExpectRun(Run({"list"}), Exited(0, Listing, ""));
  ExpectRun(Run({"list", "data/vdmitems.dat"}), Exited(0, Listing, ""));
  ExpectRun(Run({"list", Path}), Exited(0, Listing, ""));

  // An empty base is no error: list prints nothing and exits 0.
  Write({});
  ExpectRun(Run({"list"}), Exited(0, "", ""));
}

// Every problem is reported, one per line, slot by slot and within a slot in a fixed order
// (length, class, grade, sale status, name bytes), then the whole-file problems; status 1 means at
// least one was found.
TEST_F(ToolCommandTest, CheckReportsEveryProblemInTheOrderOfTheFile) {
  // Name length 31 is one above the 30 bytes that are read, and class 15, grade 6 and trade 2 are
  // each one past the last entry of their lists.
  TRecordFields Long{.ItemClass = 15, .Grade = 6, .NameLength = 31, .NameChars = "", .Trade = 2};
  // The literal is split because a hex escape takes every hex digit after it: "\x98cdef..." would
  // be one escape too large for a char; 0x98 sits at positions 2 and 30, counting from 1.
  Long.NameChars =
      "a\x98"
      "cdefghijklmnopqrstuvwxyz012\x98";
  // Split for the same reason, since 'd' is a hex digit; the expected report places 0x98 at
  // position 3.
  TRecordFields Undefined{.NameLength = 4,
                          .NameChars =
                              "ab\x98"
                              "d"};
  // Empty by its name length, with noise in class, grade, name and trade: the expected report
  // names no problem of slot 3, so an empty slot's bytes are never checked.
  TRecordFields EmptyWithNoise{.ItemClass = 99, .Grade = 99, .NameChars = "\x98", .Trade = 99};
  // Slots 4 and 5 lie behind the empty slot 3, so each is reported as unreachable by the window,
  // and slot 4's class, grade and trade of 255 are reported as well.
  std::vector<TRecord> Records = {
      RecordOf(14, "Fine", 5, 0, 0, 1),         // 0: the last entries of the lists
      RecordOf(Long),                           // 1
      RecordOf(Undefined),                      // 2
      RecordOf(EmptyWithNoise),                 // 3: empty, its bytes mean nothing
      RecordOf(255, "Behind", 255, 0, 0, 255),  // 4
      RecordOf(0, "Behind too", 0, 0, 0, 0),    // 5
  };
  // Two records more than the 1001 slots: the report says the last 2 are ignored.
  Records.resize(1003, TRecord{});
  TBytes File = FileOf(Records);
  // 1003 records of 44 bytes are 44132 bytes; 12 more make 44144, which is no whole number of
  // records, so the report names a trailing 12 bytes.
  File.resize(File.size() + 12, 0);
  Write(File);

  // Everything check finds goes to standard output, standard error stays empty, and the exit
  // status is 1.
  ExpectRun(Run({"check"}),
            Exited(1,
                   "data/vdmitems.dat: slot 1: name length 31 is above 30; only 30 name bytes "
                   "are read\n"
                   "data/vdmitems.dat: slot 1: class 15 is outside the class list (0 to 14)\n"
                   "data/vdmitems.dat: slot 1: grade 6 is outside the grade list (0 to 5)\n"
                   "data/vdmitems.dat: slot 1: sale status 2 is outside the sale status list (0 "
                   "to 1)\n"
                   "data/vdmitems.dat: slot 1: name bytes 0x98 at position 2, 0x98 at position "
                   "30 have no character in Windows-1251\n"
                   "data/vdmitems.dat: slot 2: name byte 0x98 at position 3 has no character in "
                   "Windows-1251\n"
                   "data/vdmitems.dat: slot 4: used, but behind the empty slot 3: it is stored "
                   "and saved, but the window neither lists nor reaches it\n"
                   "data/vdmitems.dat: slot 4: class 255 is outside the class list (0 to 14)\n"
                   "data/vdmitems.dat: slot 4: grade 255 is outside the grade list (0 to 5)\n"
                   "data/vdmitems.dat: slot 4: sale status 255 is outside the sale status list "
                   "(0 to 1)\n"
                   "data/vdmitems.dat: slot 5: used, but behind the empty slot 3: it is stored "
                   "and saved, but the window neither lists nor reaches it\n"
                   "data/vdmitems.dat: 1003 records, but the table has 1001 slots: the last 2 "
                   "are ignored\n"
                   "data/vdmitems.dat: 44144 bytes are not a whole number of 44-byte records: "
                   "the trailing 12 bytes are ignored\n",
                   ""));

  // Edge cases of check: a file and the exact report expected for it.
  struct Case {
    const char* What;
    TBytes File;
    const char* Out;
  };
  // An empty file and 1001 clean records pass; a lone byte is less than one record and shows the
  // singular "byte" in its tail.
  const Case Cases[] = {
      {"an empty file", {}, ""},
      {"a full clean file", FileOf(std::vector<TRecord>(1001, RecordOf(3, "Bow", 2, 1, 2, 0))), ""},
      {"a fragment alone", TBytes(1, 0xFF),
       "data/vdmitems.dat: 1 bytes are not a whole number of 44-byte records: the trailing 1 "
       "byte is ignored\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    Write(C.File);
    // The status is derived from the report: 0 exactly when nothing is expected, 1 otherwise.
    ExpectRun(Run({"check"}), Exited(*C.Out ? 1 : 0, C.Out, ""));
  }
}

// The CSV export opens with a UTF-8 byte order mark and ends lines with CR LF; the JSON export
// carries version 1 and an empty "empty" list when no slot is a gap.
TEST_F(ToolCommandTest, ExportWritesCsvByDefaultAndJsonWhenAsked) {
  Write(FileOf(std::vector<TRecord>{RecordOf(13, "\xCC\xE5\xF7", 5, 1500, 7, 1)}));
  const char Csv[] =
      "\xEF\xBB\xBFslot,class,name,grade,cry,price,trade\r\n"
      "0,Sword,Меч,S-Grade,1500,7,Не продается\r\n";
  ExpectRun(Run({"export"}), Exited(0, Csv, ""));
  ExpectRun(Run({"export", "--format", "csv", "data/vdmitems.dat"}), Exited(0, Csv, ""));
  ExpectRun(Run({"export", "-f", "json"}),
            Exited(0,
                   "{\n  \"version\": 1,\n  \"items\": [\n    {\"slot\": 0, \"class\": \"Sword\", "
                   "\"name\": \"Меч\", \"grade\": \"S-Grade\", \"cry\": 1500, \"price\": 7, "
                   "\"trade\": \"Не продается\"}\n  ],\n  \"empty\": []\n}\n",
                   ""));
}

// A random table (gaps, noise behind names, any bytes) must survive export and import: JSON
// exactly, CSV in its readable fields only.
TEST_F(ToolCommandTest, ExportThenImportGivesBackTheFile) {
  const TItemTable Noise = NoiseTable(11);
  const TBytes Full = Bytes(BytesOf(Noise));
  Write(Full);

  const TRun Json = Run({"export", "--format", "json"});
  ASSERT_EQ(Json.Status, 0) << Json.Err;
  // The JSON export arrives on standard input and the result goes to back.dat, leaving the default
  // base as it is for the CSV half.
  const TRun Restored = Run({"import", "--format", "json", "--output", "back.dat"}, Json.Out);
  EXPECT_EQ(Restored.Status, 0) << Restored.Err;
  // Byte for byte, the noise in gaps and behind names included, which only the JSON backup keeps.
  EXPECT_EQ(Text(ReadBytes(Folder / "back.dat")), Text(Full)) << "not byte for byte";

  // CSV takes no control character in a name.
  const TItemTable Printable = WithoutControls(Noise);
  // Control bytes are swapped for printable ones first, as a CSV name may hold none.
  Write(Bytes(BytesOf(Printable)));
  const TRun Csv = Run({"export"});
  ASSERT_EQ(Csv.Status, 0) << Csv.Err;
  // Over the same base: CSV may leave no new gap, and the noise has many.
  const TRun Imported = Run({"import", "-o", "back.dat"}, Csv.Out);
  EXPECT_EQ(Imported.Status, 0) << Imported.Err;
  // Zero-initialised and then filled with exactly one table's worth of bytes; only the fields a
  // CSV carries are compared, since it drops the noise.
  TItemTable Back{};
  std::memcpy(Back.data(), ReadBytes(Folder / "back.dat").data(), sizeof Back);
  EXPECT_EQ(MeaningfulFields(Back), MeaningfulFields(Printable));
  // The window's view of the restored file must match the view of the base it came from.
  EXPECT_EQ(Run({"list", "back.dat"}).Summary(), Run({"list"}).Summary());
}

// The same one item arrives six ways: CSV or JSON on standard input, standard input named "-", and
// files whose extension picks the format (".JSON" upper case included), any other extension
// meaning CSV.
TEST_F(ToolCommandTest, ImportSavesAFullFileAndTakesTheFormatFromTheInputsName) {
  const std::string Csv =
      "slot,class,name,grade,cry,price,trade\n0,Bow,Лук,D-Grade,10,20,Продается\n";
  const std::string Json =
      R"({"items": [{"slot": 0, "class": "Bow", "name": "Лук", "grade": "D-Grade", "cry": 10,
          "price": 20, "trade": "Продается"}]})";
  // A saved base is always the full 1001 slots, here slot 0 and 1000 empty records.
  std::vector<TRecord> Records(1001, TRecord{});
  Records[0] = RecordOf(3, "\xCB\xF3\xEA", 1, 10, 20, 0);
  const std::string Expected = Text(FileOf(Records));

  struct Case {
    const char* What;
    std::vector<std::string> Arguments;
    std::string Input;
  };
  WriteBytes(Folder / "items.csv", Bytes(Csv));
  WriteBytes(Folder / "items.JSON", Bytes(Json));
  WriteBytes(Folder / "items.txt", Bytes(Csv));
  const Case Cases[] = {
      {"CSV on standard input", {"import"}, Csv},
      {"CSV named -", {"import", "-"}, Csv},
      {"JSON on standard input", {"import", "-f", "json"}, Json},
      {"a .csv file", {"import", "items.csv"}, ""},
      {"a .json file", {"import", "items.JSON"}, ""},
      {"another name is CSV", {"import", "items.txt"}, ""},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    // Each case starts with no base, so every import reports 1 added and creates the file.
    std::filesystem::remove(Path);
    ExpectRun(Run(C.Arguments, C.Input),
              Exited(0, "", "vdmitems-tool: data/vdmitems.dat: 0 changed, 1 added, 0 removed\n"));
    EXPECT_EQ(Text(ReadBytes(Path)), Expected);
  }
  // After all cases data/ holds only the base: no temporary file or backup is left behind.
  EXPECT_EQ(Folder.Entries("data"), std::vector<std::string>{"vdmitems.dat"});
}

TEST_F(ToolCommandTest, ImportWritesNothingWhenAnyRowIsInvalid) {
  const TBytes Old = Bytes(BytesOf(NoiseTable(3)));
  Write(Old);
  ExpectRun(Run({"import"},
                "slot,class,name,grade,cry,price,trade\r\n"
                "0,Bow,A,0,0,0,0\r\n"
                "1,Bow,,0,0,0,0\r\n"
                "2,Bow,C,0,70000,0,0\r\n"),
            Exited(1, "",
                   "vdmitems-tool: -:3: name is empty\n"
                   "vdmitems-tool: -:4: cry \"70000\" is not a whole number from 0 to 65535\n"
                   "vdmitems-tool: data/vdmitems.dat not saved: the input has 2 errors\n"));
  // A JSON item with no class; only the first line of the report is checked, as other missing
  // members follow it.
  WriteBytes(Folder / "bad.json", Bytes("{\"items\": [{\"slot\": 0}]}"));
  const TRun Json = Run({"import", "bad.json"});
  EXPECT_EQ(Json.Status, 1);
  EXPECT_EQ(Json.Err.rfind("vdmitems-tool: bad.json: items[0]: class is missing\n", 0), 0u)
      << Json.Err;
  // Neither refused import touched the base.
  EXPECT_EQ(Text(ReadBytes(Path)), Text(Old));
  EXPECT_EQ(Folder.Entries("data"), std::vector<std::string>{"vdmitems.dat"});
}

// A gap made by JSON is saved with a warning naming the item's index and its slot; slot 1, never
// given, stays empty.
TEST_F(ToolCommandTest, ImportWarnsOfItemsTheWindowWillNotListAndSavesThem) {
  // JSON, the lossless backup, restores a gap; CSV and xlsx may not make one.
  ExpectRun(Run({"import", "--format", "json"},
                R"({"items": [{"slot": 0, "class": "Bow", "name": "A", "grade": 0, "cry": 0,
                               "price": 0, "trade": 0},
                              {"slot": 2, "class": "Bow", "name": "B", "grade": 0, "cry": 0,
                               "price": 0, "trade": 0}]})"),
            Exited(0, "",
                   "vdmitems-tool: -: items[1]: warning: slot 2 lies behind the empty slot 1: "
                   "saved, but the window neither lists nor reaches it\n"
                   "vdmitems-tool: data/vdmitems.dat: 0 changed, 2 added, 0 removed\n"));
  // Two items, yet the full file is saved.
  EXPECT_EQ(ReadBytes(Path).size(), FullFileSize);
}

// Status 2 with the window's wording: a missing input is "File not found.", a folder in the
// input's place is "File access denied.", and no base is created by either failure.
TEST_F(ToolCommandTest, AnInputThatCannotBeReadIsAFailure) {
  std::filesystem::create_directory(Folder / "folder.csv");
  ExpectRun(Run({"import", "missing.csv"}),
            Exited(2, "", "vdmitems-tool: missing.csv: File not found.\n"));
  ExpectRun(Run({"import", "folder.csv"}),
            Exited(2, "", "vdmitems-tool: folder.csv: File access denied.\n"));
  EXPECT_FALSE(Exists(Path));
}

// A missing file in the data folder and a file in a missing folder get different messages, the
// same for every reading command and for an import's output.
TEST_F(ToolCommandTest, AMissingFileOrFolderIsReportedAsTheWindowReportsIt) {
  for (const char* Command : {"list", "check", "export"}) {
    SCOPED_TRACE(Command);
    ExpectRun(Run({Command}), Exited(2, "", "vdmitems-tool: data/vdmitems.dat: File not found.\n"));
    ExpectRun(Run({Command, "nowhere/vdmitems.dat"}),
              Exited(2, "", "vdmitems-tool: nowhere/vdmitems.dat: Invalid filename.\n"));
  }
  const std::string Csv = "slot,class,name,grade,cry,price,trade\n";
  ExpectRun(Run({"import", "-o", "nowhere/vdmitems.dat"}, Csv),
            Exited(2, "", "vdmitems-tool: nowhere/vdmitems.dat: Invalid filename.\n"));
  // A missing file in an existing folder is created.
  ExpectRun(Run({"import"}, Csv),
            Exited(0, "", "vdmitems-tool: data/vdmitems.dat: 0 changed, 0 added, 0 removed\n"));
  // The import of a header alone creates the base as the full size of zero bytes.
  EXPECT_EQ(Text(ReadBytes(Path)), std::string(FullFileSize, '\0'));
}

// The folders are opened for everyone and the base made read-only, so another user may read it;
// the tool is copied into a folder reachable by that user because the build folder may not be.
TEST_F(ToolCommandTest, ReadingNeedsOnlyTheRightToReadAndARefusedAccessIsReported) {
  ASSERT_EQ(::chmod(Folder.Path.c_str(), 0755), 0);
  ASSERT_EQ(::chmod((Folder / "data").c_str(), 0777), 0);
  Write(FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)}), 0444);
  // The build tree may lie where user nobody cannot reach it: a copy of the tool can be run.
  TTempFolder Programs;
  ASSERT_EQ(::chmod(Programs.Path.c_str(), 0755), 0);
  const std::string Tool = Programs / "vdmitems-tool";
  std::filesystem::copy_file(VDMITEMS_TOOL, Tool);
  std::filesystem::permissions(Tool, std::filesystem::perms(0755));
  // Runs the copy as another user in the same folder and returns the summary, so each check
  // compares one text.
  const auto AsUser = [&](const std::vector<std::string>& Arguments,
                          const std::string& Input = "") {
    return AsOrdinaryUser(Folder.Path, [&] {
      return RunProgram(Folder.Path, Arguments, Input, nullptr, Tool).Summary();
    });
  };

  EXPECT_EQ(AsUser({"list"}), Exited(0, "0 Bow Bow NO-Grade 1 2 Продается\n", "").Summary());
  EXPECT_EQ(AsUser({"check"}), Exited(0, "", "").Summary());
  EXPECT_EQ(AsUser({"export"}), Exited(0,
                                       "\xEF\xBB\xBFslot,class,name,grade,cry,price,trade\r\n"
                                       "0,Bow,Bow,NO-Grade,1,2,Продается\r\n",
                                       "")
                                    .Summary());
  // Even with data/ open for writing, an import over a read-only base is refused.
  EXPECT_EQ(AsUser({"import", "--replace"}, "slot,class,name,grade,cry,price,trade\n"),
            Exited(2, "", "vdmitems-tool: data/vdmitems.dat: File access denied.\n").Summary());

  // Write-only: the right to write is not enough for any reading command.
  Write(FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)}), 0200);
  for (const char* Command : {"list", "check", "export"})
    EXPECT_EQ(AsUser({Command}),
              Exited(2, "", "vdmitems-tool: data/vdmitems.dat: File access denied.\n").Summary())
        << Command;
}

// The copy of the tool has no xlsx module beside it: commands that need no workbook still work,
// and only xlsx ones fail with status 2, writing nothing.
TEST_F(ToolCommandTest, OnlyWorkbooksNeedTheXlsxModuleAndItsAbsenceIsTheToolsTrouble) {
  const TBytes Old = FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)});
  Write(Old);
  // A copy of the program where no module lies beside it.
  TTempFolder Programs;
  const std::string Tool = Programs / "vdmitems-tool";
  std::filesystem::copy_file(VDMITEMS_TOOL, Tool);
  std::filesystem::permissions(Tool, std::filesystem::perms(0755));
  const auto RunCopy = [&](const std::vector<std::string>& Arguments) {
    return RunProgram(Folder.Path, Arguments, "", nullptr, Tool);
  };

  ExpectRun(RunCopy({"list"}), Exited(0, "0 Bow Bow NO-Grade 1 2 Продается\n", ""));
  ExpectRun(RunCopy({"export", "--format", "json", "-o", "base.json"}), Exited(0, "", ""));
  // The built tool, whose module is present, makes the workbook the copy then fails to import.
  ExpectRun(Run({"export", "--format", "xlsx", "-o", "items.xlsx"}), Exited(0, "", ""));

  // The message starts with the copy's folder and ends with the loader's words for a missing
  // shared object, so only its two ends are compared.
  const std::string Unloaded =
      "vdmitems-tool: the xlsx module could not be loaded: " + Programs.Path + "/";
  const std::string Missing = ": cannot open shared object file: No such file or directory\n";
  for (const std::vector<std::string>& Arguments :
       {std::vector<std::string>{"export", "--format", "xlsx", "-o", "copy.xlsx"},
        std::vector<std::string>{"import", "--replace", "items.xlsx"}}) {
    SCOPED_TRACE(Arguments.front());
    const TRun Copy = RunCopy(Arguments);
    EXPECT_EQ(Copy.Status, 2);
    EXPECT_EQ(Copy.Out, "");
    EXPECT_EQ(Copy.Err.substr(0, Unloaded.size()), Unloaded);
    EXPECT_TRUE(Copy.Err.ends_with("/vdmitems-tool-xlsx.so" + Missing)) << Copy.Err;
  }
  // The failed export made no output file, and the failed import left the base as it was.
  EXPECT_FALSE(Exists(Folder / "copy.xlsx"));
  EXPECT_EQ(Text(ReadBytes(Path)), Text(Old));
}

// While another process holds an exclusive lock, every command fails with the same message and
// status 2, and the base is left untouched.
TEST_F(ToolCommandTest, AFileLockedByAnotherProgramIsASharingViolation) {
  const TBytes Old = FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)});
  Write(Old);
  {
    THeldLock Other(Path, LOCK_EX);
    for (const char* Command : {"list", "check", "export"})
      ExpectRun(Run({Command}), Exited(2, "", "vdmitems-tool: data/vdmitems.dat: I/O error 32.\n"));
    ExpectRun(Run({"import"}, "slot,class,name,grade,cry,price,trade\n"),
              Exited(2, "", "vdmitems-tool: data/vdmitems.dat: I/O error 32.\n"));
    EXPECT_EQ(Text(ReadBytes(Path)), Text(Old));
  }

  // An import holds the file alone from its read of the old base to its save, so even a
  // reader's shared lock refuses it; a dry run only reads, beside the reader.
  const std::string Added =
      "slot,class,name,grade,cry,price,trade\n0,Bow,Bow,0,1,2,0\n1,Sword,New,0,1,2,0\n";
  // A shared lock held by a reader: the import, which needs the file alone, fails; the dry run,
  // which only reads, goes on.
  THeldLock Reader(Path, LOCK_SH);
  ExpectRun(Run({"import"}, Added),
            Exited(2, "", "vdmitems-tool: data/vdmitems.dat: I/O error 32.\n"));
  EXPECT_EQ(Text(ReadBytes(Path)), Text(Old));
  // A dry run prints each change on standard output and its counts on standard error, marked as
  // writing nothing.
  ExpectRun(Run({"import", "--dry-run"}, Added),
            Exited(0,
                   "slot 1: added class Sword, name \"New\", grade NO-Grade, cry 1, price 2, trade "
                   "Продается\n",
                   "vdmitems-tool: data/vdmitems.dat: 0 changed, 1 added, 0 removed (a dry run: "
                   "nothing written)\n"));
  EXPECT_EQ(Text(ReadBytes(Path)), Text(Old));
  EXPECT_EQ(Folder.Entries("data"), std::vector<std::string>{"vdmitems.dat"});
}

// The full base is 1001 records of 44 bytes, 44044 bytes, far over the 4096-byte limit, so the
// save fails as a full disk and the old base stays with no leftover file beside it.
TEST_F(ToolCommandTest, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
  const TBytes Old = FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)});
  Write(Old);
  const std::string Result = WithFileSizeLimit(4096, [&] {
    return RunProgram(Folder.Path, {"import", "--replace"},
                      "slot,class,name,grade,cry,price,trade\n")
        .Summary();
  });
  EXPECT_EQ(Result, Exited(2, "", "vdmitems-tool: data/vdmitems.dat: Disk full.\n").Summary());
  EXPECT_EQ(Text(ReadBytes(Path)), Text(Old));
  EXPECT_EQ(Folder.Entries("data"), std::vector<std::string>{"vdmitems.dat"});
}

// A large export over an existing file: under the size limit it fails whole and leaves the old
// export; without the limit it replaces it and keeps its mode 0640.
TEST_F(ToolCommandTest, ExportReplacesItsOutputWholeOrLeavesItAsItWas) {
  Write(FileOf(std::vector<TRecord>(1001, RecordOf(3, "Bow", 2, 1, 2, 0))));
  const std::string Out = Folder / "out.json";
  const TBytes Old = Bytes("an older export\n");
  WriteBytes(Out, Old, 0640);
  // Far more than the limit: an export written in place would leave the first 4096 bytes.
  const std::string Failed = WithFileSizeLimit(4096, [&] {
    return RunProgram(Folder.Path, {"export", "-f", "json", "-o", "out.json"}).Summary();
  });
  EXPECT_EQ(Failed, Exited(2, "", "vdmitems-tool: out.json: Disk full.\n").Summary());
  EXPECT_EQ(Text(ReadBytes(Out)), Text(Old));
  // No temporary file is left beside the old export after the failure.
  EXPECT_EQ(Folder.Entries(""), (std::vector<std::string>{"data", "out.json"}));

  ExpectRun(Run({"export", "-f", "json", "-o", "out.json"}), Exited(0, "", ""));
  // The file holds exactly what the same export prints on standard output.
  EXPECT_EQ(Text(ReadBytes(Out)), Run({"export", "-f", "json"}).Out);
  struct stat Info {};
  ASSERT_EQ(::stat(Out.c_str(), &Info), 0);
  EXPECT_EQ(Info.st_mode & 07777, 0640u);
  EXPECT_EQ(Folder.Entries(""), (std::vector<std::string>{"data", "out.json"}));
  // A device is no file to replace: it is written as it is.
  ExpectRun(Run({"export", "-o", "/dev/null"}), Exited(0, "", ""));
}

// /dev/full refuses every write, so a command whose output is on standard output fails with status
// 2 and names standard output.
TEST_F(ToolCommandTest, AnOutputThatCannotBeWrittenIsAFailure) {
  Write(FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)}));
  for (const char* Command : {"list", "export"}) {
    const TRun Full = RunProgram(Folder.Path, {Command}, "", "/dev/full");
    EXPECT_EQ(Full.Summary(),
              Exited(2, "", "vdmitems-tool: standard output: No space left on device.\n").Summary())
        << Command;
  }
}

// Standard output is checked at the end of every command, even help, a check whose report is its
// only output, and a diff; messages already on standard error stay, and the full-output error
// comes last.
TEST_F(ToolCommandTest, StandardOutputIsCheckedAfterWhicheverCommandRan) {
  Write(FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)}));
  WriteBytes(Folder / "empty.dat", {});
  WriteBytes(Folder / "fragment.dat", TBytes(1, 0xFF));
  const std::string Header = "slot,class,name,grade,cry,price,trade\n";
  const std::string Full = "vdmitems-tool: standard output: No space left on device.\n";
  struct Case {
    std::vector<std::string> Arguments;
    std::string Input, Err;
  };
  const Case Cases[] = {
      {{"--help"}, "", Full},
      {{"check", "fragment.dat"}, "", Full},
      {{"diff", "data/vdmitems.dat", "empty.dat"}, "", Full},
      {{"import", "--dry-run"},
       Header + "0,Bow,Bow,0,1,2,0\n1,Bow,New,0,1,2,0\n",
       "vdmitems-tool: data/vdmitems.dat: 0 changed, 1 added, 0 removed (a dry run: nothing "
       "written)\n" +
           Full},
      {{"import", "--dry-run"},
       Header,
       "vdmitems-tool: data/vdmitems.dat not saved: it would lose 1 of its 1 items, which the "
       "input lacks (slot 0)\n"
       "vdmitems-tool: to remove them, import with --replace; to change and add only the "
       "input's slots and keep every other item, import with --update\n" +
           Full},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Arguments.front());
    EXPECT_EQ(RunProgram(Folder.Path, C.Arguments, C.Input, "/dev/full").Summary(),
              Exited(2, "", C.Err).Summary());
  }
}

// The lines of standard error: how many, and the first, the 101st and the last, where a cap
// of 100 problems shows.
std::string Capped(const std::string& Err) {
  // Splits on '\n' with no empty last line for a trailing newline: "a\nb\n" gives "a" at 0 to 1,
  // "b" at 2 to 3, then At reaches the size of 4 and the loop ends.
  std::vector<std::string> Lines;
  for (std::size_t At = 0, End; At < Err.size(); At = End + 1) {
    End = Err.find('\n', At);
    if (End == std::string::npos) End = Err.size();
    Lines.push_back(Err.substr(At, End - At));
  }
  // Lines[100] is the 101st line, the one after a cap of 100 problems; "-" stands for it when
  // there are 100 lines or fewer.
  if (Lines.empty()) return "no lines";
  return std::to_string(Lines.size()) + " lines\n" + Lines.front() + "\n" +
         (Lines.size() > 100 ? Lines[100] : std::string("-")) + "\n" + Lines.back();
}

// Reserves the whole length at once, as the inputs below repeat up to 1000 times.
std::string Repeated(const std::string& Text, std::size_t Count) {
  std::string All;
  All.reserve(Text.size() * Count);
  for (std::size_t At = 0; At < Count; ++At) All += Text;
  return All;
}

// Inputs built to flood the report: the importer prints the first 100 problems, one line counting
// the rest, and the refusal, so 102 lines, and the base is never touched.
TEST_F(ToolCommandTest, HostileInputPrintsAHundredProblemsCountsTheRestAndLeavesTheBase) {
  const TBytes Old = FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)});
  const std::string Header = "slot,class,name,grade,cry,price,trade\n";
  // Column names c0 to c99999, 100000 in all, none known to the importer.
  std::string Columns = "c0";
  for (int At = 1; At < 100000; ++At) Columns += ",c" + std::to_string(At);
  // One known column makes it a header of ours, whose every other column is a problem.
  struct Case {
    const char* What;
    std::string Input;
    const char* Format;
    const char* Err;  // as Capped shows it
  };
  // One-character rows give one error each, 1000 in all, so 900 are counted; rows of commas give 7
  // each, 7000; with slot known, 100000 unknown columns and 6 further problems make 100006, of
  // which 99906 are counted.
  const Case Cases[] = {
      {"one-character rows", Header + Repeated("a\n", 1000), "csv",
       "102 lines\n"
       "vdmitems-tool: -:2: 1 fields, but the header row has 7\n"
       "vdmitems-tool: ... and 900 more problems\n"
       "vdmitems-tool: data/vdmitems.dat not saved: the input has 1000 errors"},
      {"rows of commas", Header + Repeated(",,,,,,x\n", 1000), "csv",
       "102 lines\n"
       "vdmitems-tool: -:2: slot is missing\n"
       "vdmitems-tool: ... and 6900 more problems\n"
       "vdmitems-tool: data/vdmitems.dat not saved: the input has 7000 errors"},
      {"a header of 100000 unknown columns", Columns + "\n", "csv",
       "2 lines\n"
       "vdmitems-tool: -:1: the header names no known column; the first line is "
       "\"c0,c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c1...\"\n"
       "-\n"
       "vdmitems-tool: data/vdmitems.dat not saved: the input has 1 error"},
      {"a header of 100000 columns and slot", "slot," + Columns + "\n", "csv",
       "102 lines\n"
       "vdmitems-tool: -:1: unknown column \"c0\"\n"
       "vdmitems-tool: ... and 99906 more problems\n"
       "vdmitems-tool: data/vdmitems.dat not saved: the input has 100006 errors"},
      {"a member given 1000 times",
       "{\"items\": [{" + Repeated("\"name\": \"a\", ", 1000) + "\"slot\": 0}]}", "json",
       "102 lines\n"
       "vdmitems-tool: -: items[0]: member \"name\" given twice\n"
       "vdmitems-tool: ... and 904 more problems\n"
       "vdmitems-tool: data/vdmitems.dat not saved: the input has 1004 errors"},
      {"arrays nested 100000 deep",
       "{\"items\": [" + std::string(100000, '[') + std::string(100000, ']') + "]}", "json",
       "2 lines\n"
       "vdmitems-tool: -: items[0]: not a JSON object\n"
       "-\n"
       "vdmitems-tool: data/vdmitems.dat not saved: the input has 1 error"},
      {"more than 16 MiB", std::string(16 * 1024 * 1024 + 1, '\n'), "csv",
       "1 lines\n"
       "vdmitems-tool: -: more than 16 MiB, far too much for a base of 1001 items\n"
       "-\n"
       "vdmitems-tool: -: more than 16 MiB, far too much for a base of 1001 items"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    // Each case begins from the same one-item base, so a case that wrote would show in the
    // comparison.
    Write(Old);
    const TRun Import = Run({"import", "--format", C.Format}, C.Input);
    EXPECT_EQ(Import.Status, 1);
    EXPECT_EQ(Import.Out, "");
    EXPECT_EQ(Capped(Import.Err), C.Err);
    EXPECT_EQ(Text(ReadBytes(Path)), Text(Old));
  }
}

// Exits as diff does: 0 when the files agree, 1 when they differ, with one line per changed slot,
// and 2 for trouble such as a missing file or a wrong count of files.
TEST_F(ToolCommandTest, DiffTellsTheChangedSlotsAndExitsAsDiffDoes) {
  WriteBytes(Folder / "a.dat", FileOf(std::vector<TRecord>{RecordOf(13, "A", 5, 1500, 45000, 0),
                                                           RecordOf(3, "B", 1, 10, 400, 1)}));
  WriteBytes(Folder / "b.dat", FileOf(std::vector<TRecord>{RecordOf(13, "A", 5, 1500, 47500, 0),
                                                           RecordOf(3, "B", 1, 10, 400, 1),
                                                           RecordOf(0, "C", 0, 0, 0, 0)}));
  WriteBytes(Folder / "empty.dat", {});
  ExpectRun(Run({"diff", "a.dat", "a.dat"}), Exited(0, "", ""));
  ExpectRun(Run({"diff", "empty.dat", "empty.dat"}), Exited(0, "", ""));
  ExpectRun(Run({"diff", "a.dat", "b.dat"}),
            Exited(1,
                   "slot 0: price 45000 -> 47500\n"
                   "slot 2: added class Blunt, name \"C\", grade NO-Grade, cry 0, price 0, trade "
                   "Продается\n",
                   ""));
  ExpectRun(Run({"diff", "a.dat", "missing.dat"}),
            Exited(2, "", "vdmitems-tool: missing.dat: File not found.\n"));
  ExpectRun(Run({"diff", "a.dat"}),
            Exited(2, "", std::string("vdmitems-tool: diff takes 2 files, not 1\n") + Usage));
}

TEST_F(ToolCommandTest, MergeTakesEachSidesChangeAndKeepsOursOnAConflict) {
  const TRecord A = RecordOf(13, "A", 5, 1500, 45000, 0), B = RecordOf(3, "B", 1, 10, 400, 1);
  // Sets the price's 4 bytes at AtPrice, least significant first: 47500 is 0xB98C, so the bytes
  // are 0x8C, 0xB9, 0, 0.
  const auto With = [](TRecord Record, std::uint32_t Price) {
    for (int At = 0; At < 4; ++At)
      Record[AtPrice + At] = static_cast<std::uint8_t>(Price >> (8 * At));
    return Record;
  };
  using TBase = std::vector<TRecord>;
  struct Case {
    const char* What;
    TBase Base, Ours, Theirs, Merged;
    int Status;
    const char* Err;
  };
  // A change on one side only is taken, and the same change on both is taken once; two prices for
  // one slot, or a removal against a change, is a conflict: ours is kept, reported on standard
  // error, and the exit status is 1.
  const Case Cases[] = {
      {"theirs only", {A, B}, {A, B}, {With(A, 1), B}, {With(A, 1), B}, 0, ""},
      {"ours only", {A, B}, {A, With(B, 2)}, {A, B}, {A, With(B, 2)}, 0, ""},
      {"adjacent slots", {A, B}, {With(A, 1), B}, {A, With(B, 2)}, {With(A, 1), With(B, 2)}, 0, ""},
      {"the same change", {A, B}, {A, With(B, 2)}, {A, With(B, 2)}, {A, With(B, 2)}, 0, ""},
      {"added on one side, changed on the other",
       {A},
       {A, B},
       {With(A, 1)},
       {With(A, 1), B},
       0,
       ""},
      {"one slot, two prices",
       {A, B},
       {With(A, 47500), B},
       {With(A, 50000), B},
       {With(A, 47500), B},
       1,
       "vdmitems-tool: slot 0: ours price 47500, theirs price 50000\n"},
      {"removed against changed",
       {A, B},
       {A, TRecord{}},
       {A, With(B, 2)},
       {A, TRecord{}},
       1,
       "vdmitems-tool: slot 1: ours empty; theirs class Bow, name \"B\", grade "
       "D-Grade, cry 10, price 2, trade Не продается\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    WriteBytes(Folder / "base.dat", FileOf(C.Base));
    WriteBytes(Folder / "ours.dat", FileOf(C.Ours));
    WriteBytes(Folder / "theirs.dat", FileOf(C.Theirs));
    // The merge writes its result into ours.dat, the second file named.
    ExpectRun(Run({"merge", "base.dat", "ours.dat", "theirs.dat"}), Exited(C.Status, "", C.Err));
    std::vector<TRecord> Full = C.Merged;
    // A saved base is always 1001 slots, so the expected result is padded with empty records.
    Full.resize(1001, TRecord{});
    EXPECT_EQ(Text(ReadBytes(Folder / "ours.dat")), Text(FileOf(Full)));
  }
}

TEST_F(ToolCommandTest, NamesWithControlCharactersAreRefusedReportedAndListedAsEscapes) {
  const std::string Header = "slot,class,name,grade,cry,price,trade\n";
  struct Case {
    std::string Name;
    const char* Err;
  };
  const Case Cases[] = {
      {"a\x1b[2J", "vdmitems-tool: -:2: name holds the control character U+001B\n"},
      {"bell\a", "vdmitems-tool: -:2: name holds the control character U+0007\n"},
      {"del\x7f", "vdmitems-tool: -:2: name holds the control character U+007F\n"},
      {"\"two\r\nlines\"", "vdmitems-tool: -:2: name holds the control character U+000D\n"},
      {std::string("nul\0", 4), "vdmitems-tool: -:2: name holds the control character U+0000\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Err);
    ExpectRun(Run({"import"}, Header + "0,Bow," + C.Name + ",0,0,0,0\n"),
              Exited(1, "",
                     std::string(C.Err) +
                         "vdmitems-tool: data/vdmitems.dat not saved: the input has 1 error\n"));
  }
  ExpectRun(Run({"import", "-f", "json"},
                R"({"items": [{"slot": 0, "class": 0, "name": "x\u001b", "grade": 0, "cry": 0,
                    "price": 0, "trade": 0}]})"),
            Exited(1, "",
                   "vdmitems-tool: -: items[0]: name holds the control character U+001B\n"
                   "vdmitems-tool: data/vdmitems.dat not saved: the input has 1 error\n"));
  // Invisible characters in a quoted value are shown.
  ExpectRun(Run({"import"}, Header + "0,Bow\xC2\xA0,\xEF\xBB\xBFx,0,0,0,0\n"),
            Exited(1, "",
                   "vdmitems-tool: -:2: class \"Bow\\u{00A0}\" is not in the class list (Blunt, "
                   "Book, Boots, Bow, Dagger, Dual Sword, Fist, Full Body, Gloves, Helmet, "
                   "Jewellery, Lower Body, Polearm, Sword, Upper Body) nor a number from 0 to 255; "
                   "did you mean \"Bow\"?\n"
                   "vdmitems-tool: -:2: name \"\\u{FEFF}x\" holds \"\\u{FEFF}\", which "
                   "Windows-1251 lacks\n"
                   "vdmitems-tool: data/vdmitems.dat not saved: the input has 2 errors\n"));

  // A file may hold them all the same: check reports them, list escapes them, and the JSON
  // backup brings them back byte for byte.
  const TBytes Controls = FileOf(std::vector<TRecord>{RecordOf(3, "a\nb\x1b", 0, 1, 2, 0),
                                                      RecordOf(3, "c\x98\x7f", 0, 1, 2, 0)});
  Write(Controls);
  ExpectRun(Run({"check"}),
            Exited(1,
                   "data/vdmitems.dat: slot 0: name bytes 0x0a at position 2, 0x1b at position 4 "
                   "are control characters\n"
                   "data/vdmitems.dat: slot 1: name byte 0x98 at position 2 has no character in "
                   "Windows-1251\n"
                   "data/vdmitems.dat: slot 1: name byte 0x7f at position 3 is a control "
                   "character\n",
                   ""));
  ExpectRun(Run({"list"}), Exited(0,
                                  "0 Bow a\\x0Ab\\x1B NO-Grade 1 2 Продается\n"
                                  "1 Bow c\\x98\\x7F NO-Grade 1 2 Продается\n",
                                  ""));
  const TRun Json = Run({"export", "-f", "json"});
  ASSERT_EQ(Json.Status, 0);
  ExpectRun(Run({"import", "-f", "json", "-o", "back.dat"}, Json.Out),
            Exited(0, "", "vdmitems-tool: back.dat: 0 changed, 2 added, 0 removed\n"));
  std::vector<TRecord> Full{RecordOf(3, "a\nb\x1b", 0, 1, 2, 0),
                            RecordOf(3, "c\x98\x7f", 0, 1, 2, 0)};
  Full.resize(1001, TRecord{});
  EXPECT_EQ(Text(ReadBytes(Folder / "back.dat")), Text(FileOf(Full)));
}

// File names pass through as bytes, neither decoded as UTF-8 nor split at a backslash, and
// messages escape the bytes that are no text.
TEST_F(ToolCommandTest, FileNamesAreUsedByteForByte) {
  const std::string Csv = "slot,class,name,grade,cry,price,trade\n0,Bow,A,0,1,2,0\n";
  const std::string Odd = "base\xff.dat";  // not UTF-8
  ExpectRun(Run({"import", "--output", Odd}, Csv),
            Exited(0, "", "vdmitems-tool: base\\xFF.dat: 0 changed, 1 added, 0 removed\n"));
  // The expected entries are in byte order: 0x62 'b' before 'd', and "in\xfe.csv" before
  // "x\\y.dat".
  EXPECT_EQ(Folder.Entries(""), (std::vector<std::string>{Odd, "data"}));
  ExpectRun(Run({"list", Odd}), Exited(0, "0 Bow A NO-Grade 1 2 Продается\n", ""));
  WriteBytes(Folder / "in\xfe.csv", Bytes(Csv));
  ExpectRun(Run({"import", "in\xfe.csv"}),
            Exited(0, "", "vdmitems-tool: data/vdmitems.dat: 0 changed, 1 added, 0 removed\n"));
  // A backslash is a byte of the name like any other, not a folder separator.
  const std::string Backslashed = "x\\y.dat";
  ExpectRun(Run({"import", "--output", Backslashed}, Csv),
            Exited(0, "", "vdmitems-tool: x\\y.dat: 0 changed, 1 added, 0 removed\n"));
  EXPECT_EQ(Folder.Entries(""), (std::vector<std::string>{Odd, "data", "in\xfe.csv", Backslashed}));
  ExpectRun(Run({"list", Backslashed}), Exited(0, "0 Bow A NO-Grade 1 2 Продается\n", ""));
  // A message shows such a name with the bytes that are no text escaped.
  ExpectRun(Run({"list", "gone\xff.dat"}),
            Exited(2, "", "vdmitems-tool: gone\\xFF.dat: File not found.\n"));
}

// No backup unless asked for, whatever VERSION_CONTROL says; with --backup, its value or else
// VERSION_CONTROL picks numbered (one above the highest existing number), simple (~ or
// SIMPLE_BACKUP_SUFFIX), or numbered only where numbered backups exist.
TEST_F(ToolCommandTest, ImportKeepsTheFileItReplacesAsABackupOnlyWithBackup) {
  const TBytes Old = FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)});
  const std::string Csv = "slot,class,name,grade,cry,price,trade\n0,Bow,Bow,0,1,3,0\n";
  const struct {
    std::vector<std::string> Arguments;
    std::optional<std::string> VersionControl, Suffix;
    std::vector<std::string> There;
    const char* Made;  // the backup that holds the file as it was; nullptr for none
  } Cases[] = {
      {{"import"}, "numbered", std::nullopt, {}, nullptr},
      {{"import", "--backup=numbered"}, std::nullopt, std::nullopt, {}, "vdmitems.dat.~1~"},
      {{"import", "--backup=t"}, "none", std::nullopt, {"vdmitems.dat.~7~"}, "vdmitems.dat.~8~"},
      {{"import", "--backup"}, std::nullopt, std::nullopt, {}, "vdmitems.dat~"},
      {{"import", "-b"}, std::nullopt, std::nullopt, {"vdmitems.dat.~3~"}, "vdmitems.dat.~4~"},
      {{"import", "--backup"}, "t", std::nullopt, {}, "vdmitems.dat.~1~"},
      {{"import", "--backup="}, "never", std::nullopt, {"vdmitems.dat.~3~"}, "vdmitems.dat~"},
      {{"import", "--backup=nil"}, std::nullopt, std::nullopt, {}, "vdmitems.dat~"},
      {{"import", "--backup=simple"}, std::nullopt, ".orig", {}, "vdmitems.dat.orig"},
      {{"import", "--backup=none"}, "numbered", std::nullopt, {"vdmitems.dat.~3~"}, nullptr},
      {{"import", "--backup=off"}, std::nullopt, std::nullopt, {}, nullptr},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Arguments.back() + " VERSION_CONTROL=" + C.VersionControl.value_or("unset"));
    // The data folder is emptied before each case so backups from an earlier case cannot change
    // the next number.
    for (const std::string& Name : Folder.Entries("data"))
      std::filesystem::remove(Folder / ("data/" + Name));
    Write(Old);
    // Earlier backups in place before the run: ~7~ makes a numbered backup ~8~, and ~3~ makes an
    // existing-style backup numbered.
    for (const std::string& Name : C.There) WriteBytes(Folder / ("data/" + Name), Bytes("old"));
    TEnvironment Environment;
    // The trace shows std::nullopt as "unset" for these variables.
    Environment.Set("VERSION_CONTROL", C.VersionControl);
    Environment.Set("SIMPLE_BACKUP_SUFFIX", C.Suffix);

    ExpectRun(Run(C.Arguments, Csv),
              Exited(0, "", "vdmitems-tool: data/vdmitems.dat: 1 changed, 0 added, 0 removed\n"));
    std::vector<std::string> Expected = C.There;
    Expected.push_back("vdmitems.dat");
    if (C.Made) Expected.push_back(C.Made);
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Folder.Entries("data"), Expected);
    if (C.Made) {
      EXPECT_EQ(Text(ReadBytes(Folder / ("data/" + std::string(C.Made)))), Text(Old));
    }
    // Whatever the backup, the base saved is the full file.
    EXPECT_EQ(ReadBytes(Path).size(), FullFileSize);
  }
}

// A bad backup type, from the option or from VERSION_CONTROL, is refused with the valid types and
// status 2, and so is a backup for a command that saves nothing; then a folder in the backup's
// place stops the whole save.
TEST_F(ToolCommandTest, ABackupRefusedOnTheCommandLineOrByTheFileSystemSavesNothing) {
  const TBytes Old = FileOf(std::vector<TRecord>{RecordOf(3, "Bow", 0, 1, 2, 0)});
  Write(Old);
  const std::string Csv = "slot,class,name,grade,cry,price,trade\n0,Bow,Bow,0,1,3,0\n";
  const std::string Valid =
      "\nValid arguments are:\n  - 'none', 'off'\n  - 'simple', 'never'\n"
      "  - 'existing', 'nil'\n  - 'numbered', 't'\n";
  const struct {
    std::vector<std::string> Arguments;
    std::optional<std::string> VersionControl;
    std::string Error;
  } Cases[] = {
      {{"import", "--backup=bogus"}, "t", "invalid argument 'bogus' for 'backup type'" + Valid},
      {{"import", "--backup=n"}, std::nullopt, "ambiguous argument 'n' for 'backup type'" + Valid},
      {{"import", "--backup=Numbered"},
       std::nullopt,
       "invalid argument 'Numbered' for 'backup type'" + Valid},
      {{"import", "--backup"}, "bogus", "invalid argument 'bogus' for '$VERSION_CONTROL'" + Valid},
      {{"import", "-b"}, "n", "ambiguous argument 'n' for '$VERSION_CONTROL'" + Valid},
      {{"import", "-bt"}, std::nullopt, "option '-bt' takes no value\n"},
      {{"import", "-b", "--backup=t"}, std::nullopt, "--backup is given more than once\n"},
      {{"list", "--backup"}, std::nullopt, "list takes no --backup\n"},
      {{"export", "-b"}, std::nullopt, "export takes no --backup\n"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Error);
    TEnvironment Environment;
    Environment.Set("VERSION_CONTROL", C.VersionControl);
    ExpectRun(Run(C.Arguments, Csv), Exited(2, "", "vdmitems-tool: " + C.Error + Usage));
  }
  EXPECT_EQ(Text(ReadBytes(Path)), Text(Old));

  // A folder where the simple backup goes: the backup cannot be made, so neither is the save.
  std::filesystem::create_directory(Folder / "data/vdmitems.dat~");
  ExpectRun(Run({"import", "--backup=simple"}, Csv),
            Exited(2, "",
                   "vdmitems-tool: data/vdmitems.dat: Cannot make the backup " + Folder.Path +
                       "/data/vdmitems.dat~: File access denied; nothing was saved.\n"));
  EXPECT_EQ(Text(ReadBytes(Path)), Text(Old));
  EXPECT_EQ(Folder.Entries("data"), (std::vector<std::string>{"vdmitems.dat", "vdmitems.dat~"}));
}

}  // namespace
}  // namespace tool_test
