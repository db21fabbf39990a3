#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include <stdexcept>

#include "application_title.h"
#include "error_box.h"
#include "qstring_printer.h"

TEST(ErrorBox, AddsAPeriodOnlyBehindCharactersAboveIt) {
  const std::pair<QString, QString> Cases[] = {
      {"", ""},
      {"File not found", "File not found."},
      {"I/O error 32", "I/O error 32."},
      {"Is it?", "Is it?."},
      {"Ends with /", "Ends with /."},
      {"Ошибка", "Ошибка."},
      {"Done.", "Done."},
      {"Trailing blank ", "Trailing blank "},
      {"Comma,", "Comma,"},
      {"Hyphen-", "Hyphen-"},
      {"'12a' is not a valid integer value", "'12a' is not a valid integer value."},
      {"Quoted \"", "Quoted \""},
      {"Open (", "Open ("},
      {"Closed )", "Closed )"},
  };
  for (const auto& [Message, Shown] : Cases)
    EXPECT_EQ(WithFinalPeriod(Message), Shown) << Message.toStdString();
}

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
