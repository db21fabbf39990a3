// The built vdmitems-tool in the user's language: under a Russian locale its messages, counts
// (the three Russian plural forms), refusals with their advice and --help are Russian; what
// scripts read (listing, exit status, the "slot N:" of diff and --dry-run) is not; LC_ALL=C
// gives the English of every other test, whatever LANG and LANGUAGE say.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/environment.h"
#include "tests/support/file_bytes.h"
#include "tests/support/record_builder.h"
#include "tests/support/temp_folder.h"
#include "tests/tool/tool_runner.h"

namespace tool_test {
namespace {

using namespace test_support;

// The header row shared by the CSV inputs built below.
const char Header[] = "slot,class,name,grade,cry,price,trade\n";

// A folder with data/ in it, and the locale of a Russian desktop: LANG alone.
class ToolLanguageTest : public ::testing::Test {
 protected:
  // Clearing LANGUAGE, LC_ALL and LC_MESSAGES leaves LANG alone to choose the language, since any
  // of them, if set, takes precedence over it. data/ is created because commands given no file use
  // data/vdmitems.dat, as the messages show.
  ToolLanguageTest() {
    std::filesystem::create_directory(Folder / "data");
    Environment.Set("LANGUAGE", std::nullopt);
    Environment.Set("LC_ALL", std::nullopt);
    Environment.Set("LC_MESSAGES", std::nullopt);
    Environment.Set("LANG", "ru_RU.UTF-8");
  }

  // Runs the built tool in the temporary folder with Input on its standard input.
  TRun Run(const std::vector<std::string>& Arguments, const std::string& Input = "") const {
    return RunProgram(Folder.Path, Arguments, Input);
  }
  void Write(const TBytes& Bytes) const { WriteBytes(Path, Bytes); }

  // Members are initialised in declaration order, so Folder must stay above Path, which is built
  // from it.
  TEnvironment Environment;
  TTempFolder Folder;
  const std::string Path = Folder / "data/vdmitems.dat";
};

// Example: "a\nb\n" has End 3 and Start 1, so the result is the single character "b". With no line
// break at all, Start is npos and End - Start - 1 wraps around to End, so the text is returned
// whole.
std::string LastLine(const std::string& Text) {
  const std::size_t End = Text.size() - (Text.ends_with('\n') ? 1 : 0);
  const std::size_t Start = Text.rfind('\n', End == 0 ? 0 : End - 1);
  return Text.substr(Start == std::string::npos ? 0 : Start + 1, End - Start - 1);
}

// CSV rows of slots 0 to Count - 1 with the cry left out: one error each.
std::string RowsWithoutCry(int Count) {
  std::string Csv = Header;
  for (int Slot = 0; Slot < Count; ++Slot) Csv += std::to_string(Slot) + ",Bow,A,0,,0,0\n";
  return Csv;
}

// CSV rows of slot 0 and of Count slots after the empty slot 1.
std::string RowsBehindAGap(int Count) {
  // Slot 1 is never given, so slots 2 to Count + 1 all lie behind it.
  std::string Csv = std::string(Header) + "0,Bow,A,0,0,0,0\n";
  for (int Slot = 2; Slot < 2 + Count; ++Slot) Csv += std::to_string(Slot) + ",Bow,A,0,0,0,0\n";
  return Csv;
}

// rfind from position 0 can match only at the start, so the check asks that Out begin with the
// usage text; the loop below looks for pieces further down.
TEST_F(ToolLanguageTest, HelpIsRussian) {
  const TRun Help = Run({"--help"});
  EXPECT_EQ(Help.Status, 0);
  EXPECT_EQ(Help.Err, "");
  EXPECT_EQ(Help.Out.rfind(
                "Использование: vdmitems-tool [параметры] команда [файл...]\n"
                "Показывает, проверяет, экспортирует, импортирует, сравнивает и сливает\n"
                "файл предметов редактора Items Base.\n"
                "\n"
                "Команды:\n"
                "  list [ФАЙЛ]       вывести предметы списка так, как их показывает окно\n"
                "  check [ФАЙЛ]      сообщить о каждой ошибке файла; код выхода 1, если они есть\n",
                0),
            0u)
      << Help.Out;
  for (const char* Shown : {"\nПараметры:\n", "  -o, --output <файл>", "[--backup[=ВИД]] [ВХОД]",
                            "\nПримеры:\n  vdmitems-tool list\n",
                            "\nСписки (значение в любом регистре или его номер от 0 до 255):\n"})
    EXPECT_NE(Help.Out.find(Shown), std::string::npos) << Shown;
}

// Each usage error exits with 2, prints nothing on stdout and ends with the Russian pointer to
// --help.
TEST_F(ToolLanguageTest, UsageErrorsAndTheirAdviceAreRussian) {
  struct Case {
    std::vector<std::string> Arguments;
    const char* Error;
  };
  const Case Cases[] = {
      {{}, "не указана команда"},
      {{"lsit"}, "неизвестная команда «lsit»"},
      {{"export", "--format", "xml"}, "неизвестный формат «xml»: укажите csv, json или xlsx"},
      {{"import", "--replace", "--update"}, "--replace и --update нельзя указывать вместе"},
      {{"list", "a.dat", "b.dat"}, "list принимает один файл, а не 2"},
      {{"import", "--backup=sometimes"},
       "недопустимый аргумент «sometimes» для «тип резервной копии»\n"
       "Допустимые аргументы:\n"
       "  - 'none', 'off'\n"
       "  - 'simple', 'never'\n"
       "  - 'existing', 'nil'\n"
       "  - 'numbered', 't'"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Error);
    const TRun Answer = Run(C.Arguments);
    EXPECT_EQ(Answer.Summary(),
              "exit 2\n[out]\n[err]\nvdmitems-tool: " + std::string(C.Error) +
                  "\nПо команде «vdmitems-tool --help» можно получить дополнительную "
                  "информацию.\n");
  }
}

// Russian takes one form after 1 and 21, another after 3 and 22, and a third after 5 and 25, so
// each form is tested twice. A refused import exits 1 and writes nothing.
TEST_F(ToolLanguageTest, ImportRefusesInRussianWithItsAdviceAndCountsInThreeForms) {
  // 1, 21: the first form; 3, 22: the second; 5, 25: the third.
  struct Count {
    int N;
    const char* Summary;
  };
  const Count Errors[] = {
      {1, "vdmitems-tool: data/vdmitems.dat не записан: во входных данных 1 ошибка"},
      {3, "vdmitems-tool: data/vdmitems.dat не записан: во входных данных 3 ошибки"},
      {5, "vdmitems-tool: data/vdmitems.dat не записан: во входных данных 5 ошибок"},
      {21, "vdmitems-tool: data/vdmitems.dat не записан: во входных данных 21 ошибка"},
      {22, "vdmitems-tool: data/vdmitems.dat не записан: во входных данных 22 ошибки"},
      {25, "vdmitems-tool: data/vdmitems.dat не записан: во входных данных 25 ошибок"},
  };
  for (const Count& C : Errors) {
    SCOPED_TRACE(C.N);
    const TRun Import = Run({"import"}, RowsWithoutCry(C.N));
    EXPECT_EQ(Import.Status, 1);
    EXPECT_EQ(Import.Err.rfind("vdmitems-tool: -:2: поле cry не заполнено\n", 0), 0u) << Import.Err;
    EXPECT_EQ(LastLine(Import.Err), C.Summary);
  }
  const std::string Renumber =
      "vdmitems-tool: чтобы пронумеровать строки 0, 1, 2, ... по порядку без пропусков, "
      "импортируйте с --renumber (и с --replace, чтобы убрать удаленные строки)\n";
  // Where ImportCsv only warns, the tool refuses items hidden behind an empty slot. It names at
  // most five of their slots and counts the rest after "и еще": 21 hidden items list slots 2 to 6
  // and 16 more.
  const Count Hidden[] = {
      {1,
       "vdmitems-tool: -: слот 1 был бы пуст, а окно не показывает предметы за пустым "
       "слотом: 1 предмет оказался бы скрыт (слот 2)\n"},
      {3,
       "vdmitems-tool: -: слот 1 был бы пуст, а окно не показывает предметы за пустым "
       "слотом: 3 предмета оказались бы скрыты (слоты 2, 3, 4)\n"},
      {5,
       "vdmitems-tool: -: слот 1 был бы пуст, а окно не показывает предметы за пустым "
       "слотом: 5 предметов оказались бы скрыты (слоты 2, 3, 4, 5, 6)\n"},
      {21,
       "vdmitems-tool: -: слот 1 был бы пуст, а окно не показывает предметы за пустым "
       "слотом: 21 предмет оказался бы скрыт (слоты 2, 3, 4, 5, 6 и еще 16)\n"},
      {22,
       "vdmitems-tool: -: слот 1 был бы пуст, а окно не показывает предметы за пустым "
       "слотом: 22 предмета оказались бы скрыты (слоты 2, 3, 4, 5, 6 и еще 17)\n"},
      {25,
       "vdmitems-tool: -: слот 1 был бы пуст, а окно не показывает предметы за пустым "
       "слотом: 25 предметов оказались бы скрыты (слоты 2, 3, 4, 5, 6 и еще 20)\n"},
  };
  for (const Count& C : Hidden) {
    SCOPED_TRACE(C.N);
    EXPECT_EQ(Run({"import"}, RowsBehindAGap(C.N)).Summary(),
              "exit 1\n[out]\n[err]\n" + std::string(C.Summary) + Renumber);
  }
  // None of the refused imports above wrote the base file.
  EXPECT_FALSE(Exists(Path));

  // The base's items the input lacks: after "из" the count takes the genitive's two forms.
  const std::string Keep =
      "vdmitems-tool: чтобы удалить их, импортируйте с --replace; чтобы изменить и добавить "
      "только слоты из входных данных и оставить все остальные предметы, импортируйте с "
      "--update\n";
  const Count Lost[] = {
      {1,
       "vdmitems-tool: data/vdmitems.dat не записан: из его 1 предмета пропало бы 1 — во "
       "входных данных их нет (слот 0)\n"},
      {3,
       "vdmitems-tool: data/vdmitems.dat не записан: из его 3 предметов пропало бы 3 — во "
       "входных данных их нет (слоты 0, 1, 2)\n"},
      {5,
       "vdmitems-tool: data/vdmitems.dat не записан: из его 5 предметов пропало бы 5 — во "
       "входных данных их нет (слоты 0, 1, 2, 3, 4)\n"},
      {21,
       "vdmitems-tool: data/vdmitems.dat не записан: из его 21 предмета пропало бы 21 — во "
       "входных данных их нет (слоты 0, 1, 2, 3, 4 и еще 16)\n"},
  };
  for (const Count& C : Lost) {
    SCOPED_TRACE(C.N);
    // A base of Count used slots, all of which an input holding only the header would drop. After
    // "из", 1 and 21 take one form and 3 and 5 another.
    Write(FileOf(std::vector<TRecord>(std::size_t(C.N), RecordOf(3, "Bow", 0, 1, 2, 0))));
    EXPECT_EQ(Run({"import"}, Header).Summary(),
              "exit 1\n[out]\n[err]\n" + std::string(C.Summary) + Keep);
  }
}

// The dry run prints its change lines on stdout and writes nothing. The real import that follows
// does write, and the list run then reads the result, so these three runs must stay in this order.
TEST_F(ToolLanguageTest, SummariesAndTheWordsAfterTheSlotAreRussianTheSlotNot) {
  const std::string Row = std::string(Header) + "0,Bow,Лук,S-Grade,1,2,Продается\n";
  EXPECT_EQ(Run({"import", "--dry-run"}, Row).Summary(),
            "exit 0\n[out]\n"
            "slot 0: добавлен class Bow, name \"Лук\", grade S-Grade, cry 1, price 2, trade "
            "Продается\n"
            "[err]\n"
            "vdmitems-tool: data/vdmitems.dat: изменено 0, добавлено 1, удалено 0 (пробный "
            "запуск: ничего не записано)\n");
  EXPECT_EQ(Run({"import"}, Row).Summary(),
            "exit 0\n[out]\n[err]\n"
            "vdmitems-tool: data/vdmitems.dat: изменено 0, добавлено 1, удалено 0\n");
  // The listing is data: the same in every language.
  EXPECT_EQ(Run({"list"}).Summary(), "exit 0\n[out]\n0 Bow Лук S-Grade 1 2 Продается\n[err]\n");

  // diff's and merge's words after "slot N:", which stays.
  const char Bow1251[] = "\xCB\xF3\xEA";  // "Лук" in Windows-1251, as the file holds it
  const TRecord Bow = RecordOf(3, Bow1251, 5, 1, 2, 0);
  TRecord Noisy = Bow;
  // Changes only a byte of Gap2, so noisy.dat differs from base.dat in no field.
  Noisy[AtGap2] = 7;
  WriteBytes(Folder / "base.dat", FileOf(std::vector<TRecord>{Bow, Bow}));
  WriteBytes(Folder / "ours.dat",
             FileOf(std::vector<TRecord>{RecordOf(3, Bow1251, 5, 1, 3, 0), Bow}));
  // Slot 1 here is the all-zero record, an empty slot, so diff reports it removed.
  WriteBytes(Folder / "theirs.dat",
             FileOf(std::vector<TRecord>{RecordOf(3, Bow1251, 5, 1, 4, 0), TRecord{}}));
  WriteBytes(Folder / "noisy.dat", FileOf(std::vector<TRecord>{Noisy, Bow}));
  EXPECT_EQ(Run({"diff", "base.dat", "theirs.dat"}).Summary(),
            "exit 1\n[out]\n"
            "slot 0: price 2 -> 4\n"
            "slot 1: удален class Bow, name \"Лук\", grade S-Grade, cry 1, price 2, trade "
            "Продается\n"
            "[err]\n");
  EXPECT_EQ(Run({"diff", "base.dat", "noisy.dat"}).Summary(),
            "exit 1\n[out]\nslot 0: различаются неиспользуемые байты\n[err]\n");
  EXPECT_EQ(Run({"merge", "base.dat", "ours.dat", "theirs.dat"}).Summary(),
            "exit 1\n[out]\n[err]\n"
            "vdmitems-tool: slot 0: у нас price 3, у них price 4\n");
  // Here noisy.dat, as "ours", changed slot 0 only in an unused byte, and ours.dat, as "theirs",
  // changed only the price; both lines are expected.
  EXPECT_EQ(Run({"merge", "base.dat", "noisy.dat", "ours.dat"}).Summary(),
            "exit 1\n[out]\n[err]\n"
            "vdmitems-tool: slot 0: у нас price 2, у них price 3\n"
            "vdmitems-tool: slot 0: у нас и у них различаются неиспользуемые байты\n");
}

// A file of 1 to 25 zero bytes holds no whole 44-byte record. check prints its finding on stdout
// and exits 1, and both "байт" and the verb follow the count's plural form.
TEST_F(ToolLanguageTest, CheckAndFileFailuresAreRussianWithTheTrailingBytesInThreeForms) {
  struct Case {
    std::size_t Bytes;
    const char* Out;
  };
  const Case Cases[] = {
      {1,
       "data/vdmitems.dat: 1 байт — не целое число записей по 44 байта: последний 1 байт "
       "не учитывается\n"},
      {3,
       "data/vdmitems.dat: 3 байт — не целое число записей по 44 байта: последние 3 байта "
       "не учитываются\n"},
      {5,
       "data/vdmitems.dat: 5 байт — не целое число записей по 44 байта: последние 5 байт "
       "не учитываются\n"},
      {21,
       "data/vdmitems.dat: 21 байт — не целое число записей по 44 байта: последний 21 "
       "байт не учитывается\n"},
      {22,
       "data/vdmitems.dat: 22 байт — не целое число записей по 44 байта: последние 22 "
       "байта не учитываются\n"},
      {25,
       "data/vdmitems.dat: 25 байт — не целое число записей по 44 байта: последние 25 "
       "байт не учитываются\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Bytes);
    Write(TBytes(C.Bytes, 0));
    EXPECT_EQ(Run({"check"}).Summary(), "exit 1\n[out]\n" + std::string(C.Out) + "[err]\n");
  }
  Write(FileOf(std::vector<TRecord>{RecordOf(15, "Bow", 0, 1, 2, 0)}));
  EXPECT_EQ(Run({"check"}).Summary(),
            "exit 1\n[out]\ndata/vdmitems.dat: slot 0: класс 15 вне списка «Класс» (от 0 до "
            "14)\n[err]\n");

  // A file that cannot be opened gives exit 2, with the reason in Russian after the name.
  EXPECT_EQ(Run({"list", "missing.dat"}).Summary(),
            "exit 2\n[out]\n[err]\nvdmitems-tool: missing.dat: Файл не найден.\n");
  EXPECT_EQ(Run({"list", "no/such/folder.dat"}).Summary(),
            "exit 2\n[out]\n[err]\nvdmitems-tool: no/such/folder.dat: Неправильное имя файла.\n");
}

TEST_F(ToolLanguageTest, ImportNamesTheInputsProblemsInRussian) {
  const TRun Import = Run({"import"}, std::string(Header) +
                                          "0,Bow,A,0,0,0,продаётся\n"
                                          "0,Bow,A,0,70000,0,0\n");
  EXPECT_EQ(Import.Summary(),
            "exit 1\n[out]\n[err]\n"
            "vdmitems-tool: -:2: trade \"продаётся\" нет в списке «Продажа» (Продается, Не "
            "продается), и это не число от 0 до 255; может быть, имелось в виду \"Продается\"?\n"
            "vdmitems-tool: -:3: cry \"70000\" — не целое число от 0 до 65535\n"
            "vdmitems-tool: -:3: слот 0 повторяется (впервые в -:2)\n"
            "vdmitems-tool: data/vdmitems.dat не записан: во входных данных 3 ошибки\n");
}

// LC_ALL=C outranks both LANGUAGE=ru and the fixture's LANG, giving English, where the counts take
// "error" after 1 and "errors" after 21.
TEST_F(ToolLanguageTest, LcAllCGivesEnglishWhateverLangAndLanguageSay) {
  Environment.Set("LANGUAGE", "ru");
  Environment.Set("LC_ALL", "C");
  EXPECT_EQ(Run({"lsit"}).Summary(),
            "exit 2\n[out]\n[err]\nvdmitems-tool: unknown command 'lsit'\n"
            "Try 'vdmitems-tool --help' for more information.\n");
  EXPECT_EQ(LastLine(Run({"import"}, RowsWithoutCry(21)).Err),
            "vdmitems-tool: data/vdmitems.dat not saved: the input has 21 errors");
  EXPECT_EQ(LastLine(Run({"import"}, RowsWithoutCry(1)).Err),
            "vdmitems-tool: data/vdmitems.dat not saved: the input has 1 error");
  EXPECT_EQ(Run({"--help"}).Out.rfind("Usage: vdmitems-tool [options] command [file...]\n", 0), 0u);
}

}  // namespace
}  // namespace tool_test
