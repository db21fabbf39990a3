#include "item_text/user_language.h"

#include <QList>
#include <QtGlobal>

#include <optional>

namespace {

// The language part of a locale name: "ru" of "ru_UA.UTF-8@euro".
QByteArray LanguagePart(const QByteArray& Locale) {
  qsizetype End = 0;
  while (End < Locale.size() && Locale[End] != '_' && Locale[End] != '.' && Locale[End] != '@')
    ++End;
  return Locale.left(End);
}

// The language of a locale name when it is one we have: Russian, or English (which the C and
// POSIX locales speak).
std::optional<UserLanguage> LanguageWeHave(const QByteArray& Locale) {
  const QByteArray Language = LanguagePart(Locale);
  if (Language == "ru") return UserLanguage::Russian;
  if (Language == "en" || Locale == "C" || Locale == "POSIX") return UserLanguage::English;
  return std::nullopt;
}

}  // namespace

UserLanguage ChooseUserLanguage(const LocaleVariables& Variables) {
  QByteArray Messages = "C";
  for (const QByteArray* Candidate : {&Variables.LcAll, &Variables.LcMessages, &Variables.Lang})
    if (!Candidate->isEmpty()) {
      Messages = *Candidate;
      break;
    }
  if (Messages == "C" || Messages == "POSIX") return UserLanguage::English;
  if (!Variables.Language.isEmpty()) {
    for (const QByteArray& Entry : Variables.Language.split(':'))
      if (const std::optional<UserLanguage> Language = LanguageWeHave(Entry)) return *Language;
    return UserLanguage::English;
  }
  return LanguageWeHave(Messages).value_or(UserLanguage::English);
}

LocaleVariables ProcessLocaleVariables() {
  return {qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
}

UserLanguage ProcessUserLanguage() { return ChooseUserLanguage(ProcessLocaleVariables()); }

QString UserLanguageCode(UserLanguage Language) {
  return Language == UserLanguage::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}
