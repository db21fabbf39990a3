#include "item_text/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QLocale DefaultLocaleFor(UserLanguage Language, const QLocale& System) {
  if (Language == UserLanguage::Russian)
    return System.language() == QLocale::Russian ? QLocale(System.name())
                                                 : QLocale(QLocale::Russian, QLocale::Russia);
  if (System.language() == QLocale::C) return QLocale::c();
  return System.language() == QLocale::English ? QLocale(System.name())
                                               : QLocale(QLocale::English, QLocale::UnitedStates);
}

InstalledTranslations::InstalledTranslations(UserLanguage Language, const QString& Catalogue) {
  QLocale::setDefault(DefaultLocaleFor(Language, QLocale::system()));
  const QString Code = UserLanguageCode(Language);
  // installTranslator() answers false for a catalogue without texts, though it installs it:
  // an English catalogue, or one whose texts are yet to come, still counts as loaded.
  OursLoaded_ = Ours_.load(Catalogue + u'_' + Code, QStringLiteral(":/i18n"));
  if (!OursLoaded_) return;
  QCoreApplication::installTranslator(&Ours_);
  QtsLoaded_ = Qts_.load(QStringLiteral("qtbase_") + Code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (QtsLoaded_) QCoreApplication::installTranslator(&Qts_);
}

InstalledTranslations::~InstalledTranslations() {
  QCoreApplication::removeTranslator(&Qts_);
  QCoreApplication::removeTranslator(&Ours_);
}
