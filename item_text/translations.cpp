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
  OursLoaded_ = Ours_.load(Catalogue + u'_' + Code, QStringLiteral(":/i18n")) &&
                QCoreApplication::installTranslator(&Ours_);
  if (!OursLoaded_) return;
  QtsLoaded_ = Qts_.load(QStringLiteral("qtbase_") + Code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(&Qts_);
}

InstalledTranslations::~InstalledTranslations() {
  if (QtsLoaded_) QCoreApplication::removeTranslator(&Qts_);
  if (OursLoaded_) QCoreApplication::removeTranslator(&Ours_);
}
