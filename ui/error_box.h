// The standard error box: where an error that leaves an event handler is shown.
#pragma once

#include <QMessageBox>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

// A modal box with the error icon and one OK button, captioned with the application's name.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& Text);

// Shows the error box; when set, the hook gets the box's text instead (tests record it there
// so that no modal box ever blocks them).
extern std::function<void(const QString& Text)> ErrorBoxHook;

// The one place where an error that ends a command is turned into the error box.
void HandleException(const std::exception& Error);

// Runs a command, showing an error that ends it in the error box.
template <typename Command>
void RunGuarded(Command&& Run) {
  try {
    Run();
  } catch (const std::exception& Error) {
    HandleException(Error);
  }
}
