/*
 * Checks ChooseUserLanguage against a table of the four locale variables, then checks that
 * ProcessLocaleVariables and ProcessUserLanguage read the same variables from the real process
 * environment. Each table row holds the raw variable values, with an empty string for an unset
 * variable, and the language expected for them. The second test sets the environment with setenv,
 * so its results depend on the order in which it assigns the variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "item_text/user_language.h"

namespace {

// One row of the table: the four variables in the order ChooseUserLanguage takes them in its
// braced argument, and the language expected.
struct Case {
  const char* Language;
  const char* LcAll;
  const char* LcMessages;
  const char* Lang;
  UserLanguage Expected;
};

// Turns the enum into a word so that a failing EXPECT_STREQ prints a readable name rather than an
// enum value.
const char* Name(UserLanguage Language) {
  return Language == UserLanguage::Russian ? "Russian" : "English";
}

}  // namespace

// gettext's rule, as glibc applies it to a program's messages.
TEST(UserLanguage, FollowsGettextsRule) {
  constexpr UserLanguage En = UserLanguage::English, Ru = UserLanguage::Russian;
  // Rows read as LANGUAGE, LC_ALL, LC_MESSAGES, LANG. For example, {"de::fr:ru_RU:en", ...} skips
  // de and fr, which are not ours, and the empty entry, and stops at ru_RU, giving Russian;
  // "rue_UA" shows that a name merely beginning with "ru" is not Russian.
  const Case Cases[] = {
      // The messages locale: LC_ALL, then LC_MESSAGES, then LANG; an empty one is unset.
      {"", "", "", "ru_RU.UTF-8", Ru},
      {"", "", "", "ru_UA.UTF-8", Ru},
      {"", "", "", "ru", Ru},
      {"", "", "", "ru_RU.KOI8-R@latin", Ru},
      {"", "", "", "en_GB.UTF-8", En},
      {"", "", "", "de_DE.UTF-8", En},
      {"", "", "", "rue_UA", En},
      {"", "", "", "", En},
      {"", "", "ru_RU.UTF-8", "en_US.UTF-8", Ru},
      {"", "", "en_US.UTF-8", "ru_RU.UTF-8", En},
      {"", "en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", En},
      {"", "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Ru},
      // C and POSIX are English whatever LANGUAGE says.
      {"", "C", "", "ru_RU.UTF-8", En},
      {"", "POSIX", "", "ru_RU.UTF-8", En},
      {"ru", "C", "", "ru_RU.UTF-8", En},
      {"ru", "POSIX", "", "", En},
      {"ru", "", "C", "ru_RU.UTF-8", En},
      {"ru", "", "", "", En},
      // C.UTF-8 is no C to gettext: LANGUAGE still counts there.
      {"ru", "C.UTF-8", "", "", Ru},
      {"", "C.UTF-8", "", "ru_RU.UTF-8", En},
      // Otherwise LANGUAGE decides: its first entry in a language we have.
      {"ru", "", "", "en_US.UTF-8", Ru},
      {"ru_RU", "", "", "de_DE.UTF-8", Ru},
      {"de:ru", "", "", "en_US.UTF-8", Ru},
      {"de::fr:ru_RU:en", "", "", "en_US.UTF-8", Ru},
      {"en:ru", "", "", "ru_RU.UTF-8", En},
      {"en_GB:ru", "", "", "ru_RU.UTF-8", En},
      {"de", "", "", "ru_RU.UTF-8", En},
      {"de:fr", "", "", "ru_RU.UTF-8", En},
      {"C:ru", "", "", "ru_RU.UTF-8", En},
  };
  // Each row is passed as a braced LocaleVariables; on failure the message shows the whole
  // environment of the row.
  for (const Case& C : Cases)
    EXPECT_STREQ(Name(ChooseUserLanguage({C.Language, C.LcAll, C.LcMessages, C.Lang})),
                 Name(C.Expected))
        << "LANGUAGE=" << C.Language << " LC_ALL=" << C.LcAll << " LC_MESSAGES=" << C.LcMessages
        << " LANG=" << C.Lang;
}

TEST(UserLanguage, ReadsTheProcessEnvironment) {
  const struct {
    const char* Name;
    const char* Value;
  } Variables[] = {{"LANGUAGE", "de:ru"},
                   {"LC_ALL", ""},
                   {"LC_MESSAGES", "fr_FR.UTF-8"},
                   {"LANG", "en_US.UTF-8"}};
  // The third argument 1 overwrites any value already set. LC_ALL is set to an empty string, which
  // counts as unset, so LC_MESSAGES is the messages locale.
  for (const auto& Variable : Variables) ASSERT_EQ(::setenv(Variable.Name, Variable.Value, 1), 0);
  const LocaleVariables Read = ProcessLocaleVariables();
  EXPECT_EQ(Read.Language, "de:ru");
  EXPECT_EQ(Read.LcAll, "");
  EXPECT_EQ(Read.LcMessages, "fr_FR.UTF-8");
  EXPECT_EQ(Read.Lang, "en_US.UTF-8");
  // With LC_ALL empty and fr_FR as the messages locale, LANGUAGE's "de:ru" decides; de is not one
  // of ours, so ru wins even though LANG is en_US.
  EXPECT_EQ(ProcessUserLanguage(), UserLanguage::Russian);
  // Setting LC_ALL to C overrides LANGUAGE, so the same environment now gives English.
  ASSERT_EQ(::setenv("LC_ALL", "C", 1), 0);
  EXPECT_EQ(ProcessUserLanguage(), UserLanguage::English);
}
