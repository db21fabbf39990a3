// A program's translations: our catalogue and Qt's own, for the language its user reads.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include "item_text/user_language.h"

// The default locale for Language: System itself, made anew from its name, when it speaks
// Language (the C locale counting as English), else Language's main one (ru_RU, en_US). Made
// from a name, never the system locale, whose uiLanguages() would still follow LANGUAGE.
QLocale DefaultLocaleFor(UserLanguage Language, const QLocale& System);

// Installs into the running application, for as long as this object lives, our catalogue
// ":/i18n/<Catalogue>_<code>.qm" (which qt_add_translations embeds) for Language, and only when
// that loaded, Qt's own qtbase_<code>.qm from Qt's translations folder, so that Qt's dialog
// buttons speak the same language as our texts and never another. It also makes
// DefaultLocaleFor(Language, QLocale::system()) the default QLocale, so that what Qt words and
// formats follows our choice. Needs a QCoreApplication.
class InstalledTranslations {
 public:
  InstalledTranslations(UserLanguage Language, const QString& Catalogue);
  ~InstalledTranslations();
  InstalledTranslations(const InstalledTranslations&) = delete;
  InstalledTranslations& operator=(const InstalledTranslations&) = delete;

  // Whether our catalogue loaded; Qt's is tried only then.
  bool OursLoaded() const { return OursLoaded_; }
  bool QtsLoaded() const { return QtsLoaded_; }

 private:
  QTranslator Ours_;
  QTranslator Qts_;
  bool OursLoaded_ = false;
  bool QtsLoaded_ = false;
};
