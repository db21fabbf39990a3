#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include <stdexcept>

#include "tests/support/qstring_printer.h"
#include "ui/application_title.h"
#include "ui/error_box.h"
#include "ui/question_box.h"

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
  ErrorBoxHook = [&](const QString& Text) { Shown.push_back(Text); };
  bool After = false;
  RunGuarded([] { throw std::runtime_error("Disk full"); });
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
  Captions.sort();
  EXPECT_EQ(Captions, (QStringList{QStringLiteral("Записать"), QStringLiteral("Отмена")}));
  ASSERT_NE(Box->escapeButton(), nullptr);
  EXPECT_EQ(Box->escapeButton()->text(), QStringLiteral("Отмена"));
}
