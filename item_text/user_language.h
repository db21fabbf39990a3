// Which language the programs other than the designed window speak to their user.
#pragma once

#include <QByteArray>
#include <QString>

enum class UserLanguage { English, Russian };

// The variables gettext reads to choose a program's messages; an unset one is empty.
struct LocaleVariables {
  QByteArray Language;  // LANGUAGE, a colon-separated list
  QByteArray LcAll;
  QByteArray LcMessages;
  QByteArray Lang;
};

// gettext's choice: the messages locale is the first of LC_ALL, LC_MESSAGES and LANG that is
// set, C when none is. Under C or POSIX it is English. Otherwise a LANGUAGE that is set decides:
// its first entry in a language we have (English, C or POSIX count as English), English when
// none is; without LANGUAGE the messages locale decides. A locale is Russian when its language
// (the part before "_", "." or "@") is "ru". Qt's QLocale::uiLanguages() is not used: it
// follows LANGUAGE even under LC_ALL=C.
UserLanguage ChooseUserLanguage(const LocaleVariables& Variables);

// The four variables of this process.
LocaleVariables ProcessLocaleVariables();

// ChooseUserLanguage for this process.
UserLanguage ProcessUserLanguage();

// "en" or "ru", as catalogue names end.
QString UserLanguageCode(UserLanguage Language);
