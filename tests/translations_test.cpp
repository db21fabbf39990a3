#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include "item_text/translations.h"
#include "tests/support/qstring_printer.h"

namespace {

// The test's own catalogue, loader_test_{en,ru}.ts, embedded as a program's is.
const QString Catalogue = QStringLiteral("loader_test");

QString Ours() { return QCoreApplication::translate("LoaderTest", "Write to the file"); }
QString OursCounted(int N) {
  return QCoreApplication::translate("LoaderTest", "%n item(s)", nullptr, N);
}
// A button text of Qt's own, from qt6-translations-l10n's qtbase_ru.qm.
QString QtsCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

class Translations : public testing::Test {
 protected:
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

}  // namespace

TEST_F(Translations, RussianLoadsOursThenQtsAndARussianLocale) {
  {
    const InstalledTranslations Installed(UserLanguage::Russian, Catalogue);
    EXPECT_TRUE(Installed.OursLoaded());
    EXPECT_TRUE(Installed.QtsLoaded());
    EXPECT_EQ(Ours(), "Записать в файл");
    EXPECT_EQ(QtsCancel(), "Отмена");
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_TRUE(QLocale().uiLanguages().contains("ru"));
    EXPECT_FALSE(QLocale().uiLanguages().contains("de"));
  }
  // Gone with the object.
  EXPECT_EQ(Ours(), "Write to the file");
  EXPECT_EQ(QtsCancel(), "Cancel");
}

TEST_F(Translations, EnglishLoadsTheEnglishCatalogueOnly) {
  const InstalledTranslations Installed(UserLanguage::English, Catalogue);
  EXPECT_TRUE(Installed.OursLoaded());
  EXPECT_EQ(Ours(), "Write to the file");
  EXPECT_EQ(OursCounted(1), "1 item");
  EXPECT_EQ(OursCounted(5), "5 items");
  EXPECT_EQ(QtsCancel(), "Cancel");
  // LC_ALL=C: gettext's English, whatever LANGUAGE says.
  EXPECT_EQ(QLocale().name(), "C");
  EXPECT_FALSE(QLocale().uiLanguages().contains("ru"));
  EXPECT_FALSE(QLocale().uiLanguages().contains("de"));
}

// The programs' own catalogue, embedded as each program embeds it, loads in both languages,
// Qt's beside it, even while it holds no text.
TEST_F(Translations, TheProductsCatalogueLoadsInBothLanguages) {
  for (const UserLanguage Language : {UserLanguage::Russian, UserLanguage::English}) {
    const InstalledTranslations Installed(Language, QStringLiteral("vdmitems"));
    EXPECT_TRUE(Installed.OursLoaded()) << UserLanguageCode(Language).toStdString();
    EXPECT_TRUE(Installed.QtsLoaded()) << UserLanguageCode(Language).toStdString();
    EXPECT_EQ(QtsCancel(), Language == UserLanguage::Russian ? "Отмена" : "Cancel");
  }
}

// Qt's Russian buttons beside English texts would be a mixed window.
TEST_F(Translations, QtsAreLeftOutWithoutOurs) {
  const InstalledTranslations Installed(UserLanguage::Russian, QStringLiteral("no_such_catalogue"));
  EXPECT_FALSE(Installed.OursLoaded());
  EXPECT_FALSE(Installed.QtsLoaded());
  EXPECT_EQ(QtsCancel(), "Cancel");
}

TEST(DefaultLocale, KeepsTheSystemsCountryWhenItSpeaksTheLanguage) {
  const struct {
    const char* System;
    UserLanguage Language;
    const char* Expected;
  } Cases[] = {
      {"ru_UA", UserLanguage::Russian, "ru_UA"}, {"ru_RU", UserLanguage::Russian, "ru_RU"},
      {"de_DE", UserLanguage::Russian, "ru_RU"}, {"C", UserLanguage::Russian, "ru_RU"},
      {"en_GB", UserLanguage::English, "en_GB"}, {"ru_RU", UserLanguage::English, "en_US"},
      {"de_DE", UserLanguage::English, "en_US"}, {"C", UserLanguage::English, "C"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(DefaultLocaleFor(Case.Language, QLocale(QString::fromLatin1(Case.System))).name(),
              Case.Expected)
        << Case.System;
}

// The environment under which Qt's own list of languages would say German, then Russian:
// the loader must not follow it.
int main(int argc, char** argv) {
  qputenv("LC_ALL", "C");
  qputenv("LANGUAGE", "de:ru");
  QCoreApplication Application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
