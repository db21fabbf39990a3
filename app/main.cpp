#include <QApplication>

#include "ui/Uit.h"
#include "ui/application_title.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
