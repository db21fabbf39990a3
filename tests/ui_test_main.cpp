// Runs the window's tests inside one application object, on the offscreen platform, set up as
// the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/application_title.h"
#include "window_fonts/named_fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
  UseApplicationFont();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
