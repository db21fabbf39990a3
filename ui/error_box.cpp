#include "ui/error_box.h"

#include <QApplication>

#include "item_text/final_period.h"
#include "window_fonts/named_fonts.h"

std::function<void(const QString& Text)> ErrorBoxHook;

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& Text) {
  auto Box = std::make_unique<QMessageBox>(QMessageBox::Critical, QApplication::applicationName(),
                                           Text, QMessageBox::Ok, QApplication::activeWindow());
  Box->setWindowModality(Qt::ApplicationModal);
  // The main window stays above ordinary windows; the box must not end up beneath it.
  Box->setWindowFlag(Qt::WindowStaysOnTopHint);
  // A window of its own takes the application's font, not the main window's; named here, the
  // box is the same in every program that shows it.
  Box->setFont(ApplicationFont());
  return Box;
}

void HandleException(const std::exception& Error) {
  const QString Text = WithFinalPeriod(QString::fromUtf8(Error.what()));
  if (ErrorBoxHook) {
    ErrorBoxHook(Text);
    return;
  }
  MakeErrorBox(Text)->exec();
}
