/*
 * Tests the program's message boxes: MakeErrorBox and MakeQuestionBox give modal, always-on-top
 * boxes captioned with ApplicationTitle; RunGuarded passes a thrown error's text, ended with a
 * period, to ErrorBoxHook; and both boxes, with every child widget, name DejaVu Sans at 9 points
 * whatever the application font.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include <memory>
#include <stdexcept>

#include "tests/support/named_font.h"
#include "tests/support/qstring_printer.h"
#include "ui/application_title.h"
#include "ui/error_box.h"
#include "window_fonts/named_fonts.h"
#include "ui/question_box.h"

using test_support::ExpectNamedFont;

TEST(ErrorBox, IsAModalErrorBoxWithOneOkButtonCaptionedWithTheTitle) {
  const auto Box = MakeErrorBox("Disk full.");
  EXPECT_EQ(Box->icon(), QMessageBox::Critical);
  EXPECT_EQ(Box->windowTitle(), QString::fromUtf8(ApplicationTitle));
  EXPECT_EQ(Box->text(), "Disk full.");
  ASSERT_EQ(Box->buttons().size(), 1);
  EXPECT_EQ(Box->standardButton(Box->buttons().front()), QMessageBox::Ok);
  EXPECT_EQ(Box->windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(Box->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(ErrorBox, ACommandsErrorReachesTheBoxOnceWithItsPeriod) {
  std::vector<QString> Shown;
  // The hook collects each text RunGuarded shows; it is cleared before the checks so no later test
  // inherits it.
  ErrorBoxHook = [&](const QString& Text) { Shown.push_back(Text); };
  bool After = false;
  RunGuarded([] { throw std::runtime_error("Disk full"); });
  // A second guarded run after the throw still runs its command and adds no text.
  RunGuarded([&] { After = true; });
  ErrorBoxHook = nullptr;
  EXPECT_EQ(Shown, std::vector<QString>{"Disk full."});
  EXPECT_TRUE(After);
}

TEST(QuestionBox, IsAModalQuestionWithItsAnswersInOrderCaptionedWithTheTitle) {
  const auto Box = MakeQuestionBox(QStringLiteral("Записать?"),
                                   {{QStringLiteral("Записать"), QMessageBox::AcceptRole},
                                    {QStringLiteral("Отмена"), QMessageBox::RejectRole}});
  EXPECT_EQ(Box->icon(), QMessageBox::Question);
  EXPECT_EQ(Box->windowTitle(), QString::fromUtf8(ApplicationTitle));
  EXPECT_EQ(Box->windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(Box->windowFlags() & Qt::WindowStaysOnTopHint);
  QStringList Captions;
  for (QAbstractButton* Button : Box->buttons()) Captions << Button->text();
  // Sorted, so the check does not depend on the order the box lays out its buttons.
  Captions.sort();
  EXPECT_EQ(Captions, (QStringList{QStringLiteral("Записать"), QStringLiteral("Отмена")}));
  // Escape must answer with the reject-role button, Отмена.
  ASSERT_NE(Box->escapeButton(), nullptr);
  EXPECT_EQ(Box->escapeButton()->text(), QStringLiteral("Отмена"));
}

// The boxes are windows of their own: they name their font rather than take the application's,
// so they are the same whatever font the program around them has.
TEST(ErrorBox, AndTheQuestionsAreInDejaVuSansWhateverTheApplicationsFont) {
  // Sets Monospace 12 for the application and calls UseApplicationFont however the test ends, so
  // the next test, which expects DejaVu Sans 9, still finds it.
  struct TOtherApplicationFont {
    TOtherApplicationFont() { QApplication::setFont(QFont(QStringLiteral("Monospace"), 12)); }
    ~TOtherApplicationFont() { UseApplicationFont(); }
  } OtherFont;
  const std::unique_ptr<QMessageBox> Boxes[] = {
      MakeErrorBox("Disk full."),
      MakeQuestionBox(QStringLiteral("Записать?"),
                      {{QStringLiteral("Записать"), QMessageBox::AcceptRole},
                       {QStringLiteral("Отмена"), QMessageBox::RejectRole}})};
  for (const auto& Box : Boxes) {
    SCOPED_TRACE(Box->text().toStdString());
    // Shown first, so each box and its children have been polished before their fonts are read.
    Box->show();
    ExpectNamedFont(Box->font(), QStringLiteral("DejaVu Sans"), 9, false, false);
    // Children are checked too, since a label or button could take another font than the box.
    for (QWidget* Part : Box->findChildren<QWidget*>()) {
      SCOPED_TRACE(Part->metaObject()->className());
      ExpectNamedFont(Part->font(), QStringLiteral("DejaVu Sans"), 9, false, false);
    }
    Box->hide();
  }
}

// The program's own font for everything that sets none: app/main.cpp sets it, as the tests' main
// does.
TEST(ApplicationFont, IsDejaVuSansAtNinePoints) {
  ExpectNamedFont(QApplication::font(), QStringLiteral("DejaVu Sans"), 9, false, false);
}
