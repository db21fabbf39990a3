// The JSON side of the tool: the exact text of an export, the byte-for-byte round trip of any
// table, and the import's rules and messages.
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/tool/tables.h"
#include "item_formats/json_format.h"

namespace tool_test {
namespace {

// Kept error lines joined with one final newline, giving "\n" when there are none.
std::string Errors(const TImport& Import) {
  return (Import.Errors.Kept().join('\n') + '\n').toStdString();
}

// Each record is written with its readable fields, plus "raw" (88 hex digits for the 44 bytes)
// only where those fields do not carry every byte. Slot 0's name holds a tab, slot 1 has bytes
// after its length, and slot 2 has a gap byte set. Slot 3 needs only "length", since a length
// above 30 with the 30 characters is all it adds. Slot 4, of length 0, goes under "empty" with its
// raw bytes alone. Class 30 and grade 6 are outside their lists and come out as numbers.
TEST(JsonExportTest, WritesReadableFieldsAndOnlyTheRawBytesTheyDoNotCarry) {
  TRecordFields Tail{.ItemClass = 1, .Grade = 2, .NameLength = 2, .NameChars = "abcd"};
  TRecordFields Gaps{.ItemClass = 30, .Grade = 6, .NameLength = 1, .NameChars = "\x98", .Gap1 = 7};
  Gaps.Gap2[2] = 9;
  TRecordFields Long{.NameLength = 31, .NameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"};
  TRecordFields Left{.ItemClass = 4, .NameLength = 0, .NameChars = "old"};
  const TItemTable Table = TableOf({
      {0, RecordOf(13, "\xCC\xE5\xF7 \"\\\t", 5, 1500, 4294967295u, 1)},
      {1, RecordOf(Tail)},
      {2, RecordOf(Gaps)},
      {3, RecordOf(Long)},
      {4, RecordOf(Left)},
  });
  // In slot 0's raw the bytes run: class 0d, grade 05, length 07, the 30 name bytes, one gap byte,
  // cry dc05 (1500, low byte first), price ffffffff, trade 01, then three more bytes. Slot 2's 07
  // and 09 fall on the gap byte after the name and on the last byte.
  EXPECT_EQ(ExportJson(Table).toStdString(),
            "{\n"
            "  \"version\": 1,\n"
            "  \"items\": [\n"
            "    {\"slot\": 0, \"class\": \"Sword\", \"name\": \"Меч \\\"\\\\\\u0009\", \"grade\": "
            "\"S-Grade\", \"cry\": 1500, \"price\": 4294967295, \"trade\": \"Не продается\", "
            // a name with a control character is brought back from the record's bytes
            "\"raw\": \"0d0507cce5f720225c09"
            "000000000000000000000000000000000000000000000000"  // 23 name bytes, the gap
            "dc05ffffffff01000000\"},\n"
            "    {\"slot\": 1, \"class\": \"Book\", \"name\": \"ab\", \"grade\": \"C-Grade\", "
            "\"cry\": 0, \"price\": 0, \"trade\": \"Продается\", \"raw\": "
            "\"010202616263640000000000000000000000000000000000000000000000000000000000000000000000"
            "0000\"},\n"
            "    {\"slot\": 2, \"class\": 30, \"name\": \"\xC2\x98\", \"grade\": 6, \"cry\": 0, "
            "\"price\": 0, \"trade\": \"Продается\", \"raw\": "
            "\"1e060198"
            "0000000000000000000000000000000000000000000000000000000000"
            "07"
            "000000000000000000"
            "09\"},\n"
            "    {\"slot\": 3, \"class\": \"Blunt\", \"name\": \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\", "
            "\"grade\": \"NO-Grade\", \"cry\": 0, \"price\": 0, \"trade\": \"Продается\", "
            "\"length\": 31}\n"
            "  ],\n"
            "  \"empty\": [\n"
            "    {\"slot\": 4, \"raw\": "
            "\"0400006f6c640000000000000000000000000000000000000000000000000000000000000000000000"
            "000000\"}\n"
            "  ]\n"
            "}\n");
  // An empty table still writes both arrays, each as [].
  EXPECT_EQ(ExportJson(TItemTable{}).toStdString(),
            "{\n  \"version\": 1,\n  \"items\": [],\n  \"empty\": []\n}\n");
}

// Unlike CSV, JSON must bring back every byte, for tables with and without empty slots.
TEST(JsonRoundTripTest, ExportThenImportGivesBackEveryByte) {
  struct Case {
    const char* What;
    TItemTable Table;
  };
  TItemTable AllUsed = NoiseTable(7, 1 << 30);
  // Maps each length into 1..255 (0 gives 1, 254 gives 255), so no slot has the zero length that
  // sends a record under "empty".
  for (TItem& Item : AllUsed) Item.Name.Length = Item.Name.Length % 255 + 1;
  const Case Cases[] = {
      {"noise, a fifth of the slots empty", NoiseTable(1)},
      {"noise, half of them empty", NoiseTable(2, 2)},
      {"noise, every slot used", AllUsed},
      {"an empty base", TItemTable{}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    const TImport Back = ImportJson(ExportJson(C.Table), "in");
    ASSERT_TRUE(Back.Accepted()) << Errors(Back);
    EXPECT_EQ(BytesOf(Back.Table), BytesOf(C.Table));
  }
}

// Readable fields are written over raw. Slot 2's raw is all FF; every byte the fields name (class,
// grade, length, name, cry, price, trade) takes the given value, and the rest keep FF. A given
// length of 200 stays in the record alongside the 30-character name. The empty slot's raw is kept
// as it is. Words match ignoring case, and the string "0" is read as the number 0.
TEST(JsonImportTest, WritesTheReadableFieldsOverTheRawBytes) {
  const TImport Import = ImportJson(
      R"({"items": [
           {"slot": 2, "class": "sword", "name": "Меч", "grade": 5, "cry": 7, "price": 5,
            "trade": "НЕ ПРОДАЕТСЯ",
            "raw": "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
           {"slot": 0, "class": 255, "name": "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "grade": "0",
            "cry": 65535, "price": 4294967295, "trade": 1, "length": 200}],
          "empty": [{"slot": 1, "raw": "0a0b00000000000000000000000000000000000000000000000000000000000000000000000000000000000c"}]})",
      "in");
  ASSERT_TRUE(Import.Accepted()) << Errors(Import);
  TRecordFields Kept{.ItemClass = 13,
                     .Grade = 5,
                     .NameLength = 3,
                     .NameChars = "\xCC\xE5\xF7",
                     .Filler = 0xFF,
                     .Gap1 = 0xFF,
                     .Cry = 7,
                     .Price = 5,
                     .Trade = 1};
  std::fill(std::begin(Kept.Gap2), std::end(Kept.Gap2), 0xFF);
  TRecordFields Empty{.ItemClass = 10, .Grade = 11, .NameChars = ""};
  Empty.Gap2[2] = 12;
  TRecordFields Long{.ItemClass = 255,
                     .NameLength = 200,
                     .NameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123",
                     .Cry = 65535,
                     .Price = 4294967295u,
                     .Trade = 1};
  EXPECT_EQ(BytesOf(Import.Table),
            BytesOf(TableOf({{0, RecordOf(Long)}, {1, RecordOf(Empty)}, {2, RecordOf(Kept)}})));
}

// Top-level problems carry only the source name, and an item's problems also carry its array and
// index. Each item is checked through: an unknown member comes first, then one message per field
// in column order. A syntax error carries line:column from the parser and is the only message. A
// slot repeated between "items" and "empty" points at its first place. An empty slot's raw may not
// give a name length; its third byte is 01 here.
TEST(JsonImportTest, ReportsEveryInvalidItemByItsPlace) {
  struct Case {
    const char* What;
    const char* Input;
    const char* Errors;
  };
  const Case Cases[] = {
      {"not JSON", "{\"items\": [\n  {\"slot\": 0,}\n]}",
       "in:2:14: syntax error while parsing object key - unexpected '}'; expected string "
       "literal\n"},
      {"not an object", "[]", "in: not a JSON object\n"},
      {"a wrong top level", R"({"version": 2, "item": [], "empty": {}})",
       "in: version \"2\" is not known; only version 1 is known\n"
       "in: unknown member \"item\"\n"
       "in: \"empty\" is not an array\n"
       "in: member \"items\" is missing\n"},
      {"every field wrong",
       R"({"items": [{"slot": 1001, "class": "Swords", "name": 5, "grade": null, "cry": 1.5,
                      "price": -1, "trade": [], "colour": "red"}]})",
       "in: items[0]: unknown member \"colour\"\n"
       "in: items[0]: slot \"1001\" is not a whole number from 0 to 1000\n"
       "in: items[0]: class \"Swords\" is not in the class list "
       "(Blunt, Book, Boots, Bow, Dagger, Dual Sword, Fist, Full Body, Gloves, Helmet, Jewellery, "
       "Lower Body, Polearm, Sword, Upper Body) nor a number from 0 to 255\n"
       "in: items[0]: name is not a string\n"
       "in: items[0]: grade is neither a string nor a number\n"
       "in: items[0]: cry \"1.5\" is not a whole number from 0 to 65535\n"
       "in: items[0]: price \"-1\" is not a whole number from 0 to 4294967295\n"
       "in: items[0]: trade is neither a string nor a number\n"},
      {"fields missing", R"({"items": [{}, 3]})",
       "in: items[0]: slot is missing\n"
       "in: items[0]: class is missing\n"
       "in: items[0]: name is missing\n"
       "in: items[0]: grade is missing\n"
       "in: items[0]: cry is missing\n"
       "in: items[0]: price is missing\n"
       "in: items[0]: trade is missing\n"
       "in: items[1]: not a JSON object\n"},
      {"slots repeated, raw and length wrong",
       R"({"items": [
            {"slot": 1, "class": 0, "name": "A", "grade": 0, "cry": 0, "price": 0, "trade": 0},
            {"slot": 1, "class": 0, "name": "B", "grade": 0, "cry": 0, "price": 0, "trade": 0},
            {"slot": 2, "class": 0, "name": "C", "grade": 0, "cry": 0, "price": 0, "trade": 0,
             "length": 31, "raw": "00"},
            {"slot": 3, "class": 0, "name": "D", "grade": 0, "cry": 0, "price": 0, "trade": 0,
             "length": 30}],
          "empty": [{"slot": 1, "raw": "000001000000000000000000000000000000000000000000000000000000000000000000000000000000000g"},
                    {"slot": 4, "raw": "000001000000000000000000000000000000000000000000000000000000000000000000000000000000000a"}]})",
       "in: items[1]: slot 1 is repeated (first at in: items[0])\n"
       "in: items[2]: a length above 30 needs a name of 30 characters\n"
       "in: items[2]: raw is not 88 hexadecimal digits\n"
       "in: items[3]: length \"30\" is not a number from 31 to 255\n"
       "in: empty[0]: slot 1 is repeated (first at in: items[0])\n"
       "in: empty[0]: raw is not 88 hexadecimal digits\n"
       "in: empty[1]: raw gives a name length, but the slot is empty\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    EXPECT_EQ(Errors(ImportJson(C.Input, "in")), C.Errors);
  }
}

// A number counts only as plain digits within range, so an exponent, a fraction (even of zero) and
// a minus (even on zero) are all refused. A string of digits alone is read as that number, leading
// zeros allowed, though the bare literal 007 is a JSON syntax error. 18446744073709551616, one
// past the largest 64-bit unsigned value, is reported as out of range too. A member given twice is
// reported at its repeat, both at the top level and within items.
TEST(JsonImportTest, TakesOnlyWholeNumbersInDigitsAndEachMemberOnce) {
  // An item whose cry is given as Cry, the rest valid.
  const auto WithCry = [](const std::string& Cry) {
    return R"({"items": [{"slot": 0, "class": 0, "name": "A", "grade": 0, "cry": )" + Cry +
           R"(, "price": 0, "trade": 0}]})";
  };
  struct Case {
    std::string Input;
    const char* Errors;
  };
  const Case Cases[] = {
      {WithCry("65535"), "\n"},
      {WithCry("0"), "\n"},
      {WithCry("1e3"), "in: items[0]: cry \"1e3\" is not a whole number from 0 to 65535\n"},
      {WithCry("-0"), "in: items[0]: cry \"-0\" is not a whole number from 0 to 65535\n"},
      {WithCry("-1"), "in: items[0]: cry \"-1\" is not a whole number from 0 to 65535\n"},
      {WithCry("1.0"), "in: items[0]: cry \"1.0\" is not a whole number from 0 to 65535\n"},
      {WithCry("65535.0"), "in: items[0]: cry \"65535.0\" is not a whole number from 0 to 65535\n"},
      {WithCry("65535.0000000000001"),
       "in: items[0]: cry \"65535.0000000000001\" is not a whole number from 0 to 65535\n"},
      {WithCry("65536"), "in: items[0]: cry \"65536\" is not a whole number from 0 to 65535\n"},
      {WithCry("18446744073709551616"),
       "in: items[0]: cry \"18446744073709551616\" is not a whole number from 0 to 65535\n"},
      // A string of digits alone is the number it spells, with the same range; nothing else
      // in a string is.
      {WithCry("\"7\""), "\n"},
      {WithCry("\"065535\""), "\n"},
      {WithCry("\"65536\""), "in: items[0]: cry \"65536\" is not a whole number from 0 to 65535\n"},
      {WithCry("\"18446744073709551616\""),
       "in: items[0]: cry \"18446744073709551616\" is not a whole number from 0 to 65535\n"},
      {WithCry("\"7.0\""), "in: items[0]: cry is not a number\n"},
      {WithCry("\"-7\""), "in: items[0]: cry is not a number\n"},
      {WithCry("\" 7\""), "in: items[0]: cry is not a number\n"},
      {WithCry("\"\""), "in: items[0]: cry is not a number\n"},
      {WithCry("007"),
       "in:1:69: syntax error while parsing object - unexpected number literal; expected '}'\n"},
      {R"({"version": 1, "items": [], "items": []})", "in: member \"items\" given twice\n"},
      {R"({"version": 1.0, "items": []})",
       "in: version \"1.0\" is not known; only version 1 is known\n"},
      {R"({"items": [{"slot": 0, "class": 0, "name": "A", "name": "B", "grade": 0, "cry": 0,
                      "price": 0, "trade": 0, "slot": 1}]})",
       "in: items[0]: member \"name\" given twice\n"
       "in: items[0]: member \"slot\" given twice\n"},
      {R"({"items": [], "empty": [{"slot": 3, "raw": "00", "raw": "00"}]})",
       "in: empty[0]: member \"raw\" given twice\n"
       "in: empty[0]: raw is not 88 hexadecimal digits\n"},
      {"{\"items\": [\n  {\"slot\": 0,\n   \"name\": \"A\xff\"}]}",
       "in:3:14: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last "
       "read: '\"A\\xFF'\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Input);
    EXPECT_EQ(Errors(ImportJson(C.Input, "in")), C.Errors);
  }
  // The error-free "065535" case is also checked for its value: the leading zero is dropped,
  // giving 65535.
  EXPECT_EQ(ImportJson(WithCry("\"065535\""), "in").Table[0].Cry, 65535u);
}

TEST(JsonImportTest, ReadsTheSameItemHoweverJsonSpellsIt) {
  // Sword, "Меч", S-Grade, cry 1500, price 2215248, not for sale, in slot 3.
  const std::string Bytes =
      BytesOf(TableOf({{3, RecordOf(13, "\xcc\xe5\xf7", 5, 1500, 2215248, 1)}}));
  const char* const Inputs[] = {
      R"({"items": [{"slot": 3, "class": "Sword", "name": "Меч", "grade": "S-Grade", "cry": 1500,
                     "price": 2215248, "trade": "Не продается"}]})",
      // Escapes, members in another order, numbers as digit strings, every kind of blank.
      "\r\n\t{ \"version\" : 1 , \"empty\" : [ ] ,\"items\":[{\"trade\":\"\\u041d\\u0435 "
      "\\u043f\\u0440\\u043e\\u0434\\u0430\\u0435\\u0442\\u0441\\u044f\",\"price\" :\"2215248\"\t,"
      "\"cry\"\n:\n1500\r\n,\"grade\":5,\"name\":\"\\u041c\\u0435\\u0447\",\"class\":13,"
      "\"slot\":3 } ] }\n\n",
  };
  for (const char* Input : Inputs) {
    SCOPED_TRACE(Input);
    const TImport Import = ImportJson(Input, "in");
    ASSERT_TRUE(Import.Accepted()) << Errors(Import);
    EXPECT_EQ(BytesOf(Import.Table), Bytes);
  }
  // What follows the document's object is refused, with the place that the slower reader
  // words: only a document taken whole is read quickly.
  EXPECT_EQ(Errors(ImportJson(std::string(Inputs[0]) + " {}", "in")),
            "in:2:78: syntax error while parsing value - unexpected '{'; expected end of input\n");
}

// The warning carries the item's place instead of a line number, and uses the singular "lies ...
// it" when only one slot is behind the gap.
TEST(JsonImportTest, WarnsOfItemsTheWindowWillNotList) {
  const TImport Import = ImportJson(
      R"({"items": [{"slot": 0, "class": 0, "name": "A", "grade": 0, "cry": 0, "price": 0, "trade": 0},
                    {"slot": 2, "class": 0, "name": "B", "grade": 0, "cry": 0, "price": 0, "trade": 0}]})",
      "base.json");
  ASSERT_TRUE(Import.Accepted()) << Errors(Import);
  EXPECT_EQ(Import.Warnings.join('\n').toStdString(),
            "base.json: items[1]: warning: slot 2 lies behind the empty slot 1: saved, but the "
            "window neither lists nor reaches it");
}

}  // namespace
}  // namespace tool_test
