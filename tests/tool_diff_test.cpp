// The slot-by-slot comparison of two tables and the lines that tell it.
#include <gtest/gtest.h>

#include "tests/tool/tables.h"
#include "item_changes/base_diff.h"

namespace tool_test {
namespace {

// Joins the lines of every change in the order BaseDiff gives them, so identical tables give the
// empty string.
std::string Lines(const TItemTable& Old, const TItemTable& New) {
  std::string Text;
  for (const TSlotChange& Change : BaseDiff(Old, New))
    for (const QString& Line : ChangeLines(Change)) Text += Line.toStdString() + "\n";
  return Text;
}

// Field lines come in column order, class through trade, followed by "unused bytes differ". Tail's
// fourth name byte lies past its length of 3, and Gap sets a byte of Gap2, so neither changes a
// field. A length of 31 against 30, with the same 30 characters, is reported as bytes rather than
// as a name change. A slot present on one side only gets one added or removed line, and an
// unlisted class shows as its number.
TEST(BaseDiffTest, TellsEachChangedSlotFieldByFieldAndTheBytesNoFieldShows) {
  const TRecord Sword = RecordOf(13, "\xCC\xE5\xF7", 5, 1500, 45000, 0);  // "Меч"
  TRecordFields Tail{.ItemClass = 13, .Grade = 5, .NameLength = 3, .NameChars = "\xCC\xE5\xF7!"};
  Tail.Cry = 1500;
  Tail.Price = 45000;
  TRecordFields Gap = Tail;
  Gap.NameChars = "\xCC\xE5\xF7";
  Gap.Gap2[1] = 1;
  TRecordFields Long{.NameLength = 30, .NameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"};
  TRecordFields Longer = Long;
  Longer.NameLength = 31;
  TRecordFields Noise{.ItemClass = 4, .NameChars = "old"};
  struct Case {
    const char* What;
    std::map<std::size_t, TRecord> Old, New;
    const char* Lines;
  };
  const Case Cases[] = {
      {"the same bytes", {{3, Sword}}, {{3, Sword}}, ""},
      {"a price",
       {{3, Sword}},
       {{3, RecordOf(13, "\xCC\xE5\xF7", 5, 1500, 47500, 0)}},
       "slot 3: price 45000 -> 47500\n"},
      {"every field",
       {{0, Sword}},
       {{0, RecordOf(3, "\xCB\xF3\xEA", 1, 10, 400, 1)}},
       "slot 0: class Sword -> Bow\n"
       "slot 0: name \"Меч\" -> \"Лук\"\n"
       "slot 0: grade S-Grade -> D-Grade\n"
       "slot 0: cry 1500 -> 10\n"
       "slot 0: price 45000 -> 400\n"
       "slot 0: trade Продается -> Не продается\n"},
      {"a position outside its list",
       {{1, Sword}},
       {{1, RecordOf(40, "\xCC\xE5\xF7", 5, 1500, 45000, 0)}},
       "slot 1: class Sword -> 40\n"},
      {"added and removed",
       {{0, Sword}},
       {{1, RecordOf(3, "\xCB\xF3\xEA", 1, 10, 400, 1)}},
       "slot 0: removed class Sword, name \"Меч\", grade S-Grade, cry 1500, price 45000, trade "
       "Продается\n"
       "slot 1: added class Bow, name \"Лук\", grade D-Grade, cry 10, price 400, trade Не "
       "продается\n"},
      {"a byte behind the name",
       {{7, Sword}},
       {{7, RecordOf(Tail)}},
       "slot 7: unused bytes differ\n"},
      {"a gap and a field",
       {{7, Sword}},
       {{7,
         [&] {
           // Gap with its cry changed, so a field line and the bytes line come together.
           TRecordFields F = Gap;
           F.Cry = 1;
           return RecordOf(F);
         }()}},
       "slot 7: cry 1500 -> 1\nslot 7: unused bytes differ\n"},
      {"a length above 30",
       {{2, RecordOf(Long)}},
       {{2, RecordOf(Longer)}},
       "slot 2: unused bytes differ\n"},
      {"the bytes of an empty slot", {}, {{9, RecordOf(Noise)}}, "slot 9: unused bytes differ\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    EXPECT_EQ(Lines(TableOf(C.Old), TableOf(C.New)), C.Lines);
  }
}

}  // namespace
}  // namespace tool_test
