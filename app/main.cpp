#include <QApplication>

#include <csignal>

#include "ui/Uit.h"
#include "ui/application_title.h"
#include "window_fonts/named_fonts.h"

int main(int argc, char* argv[]) {
  // Past a file-size limit a write then fails (EFBIG, "Disk full") instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication Application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
  UseApplicationFont();
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
