// An edit box with a limit on the characters the user may type or paste. Unlike the box's
// own maximum length, the limit never cuts text that the program puts there.
#pragma once

#include <QLineEdit>

class TLimitedEdit : public QLineEdit {
  Q_OBJECT

 public:
  TLimitedEdit(int TypingLimit, QWidget* Parent = nullptr);

  int TypingLimit() const { return TypingLimit_; }
  // True while the box handles one of the user's events: only those edits are limited.
  bool UserIsEditing() const { return UserIsEditing_; }

 protected:
  bool event(QEvent* Event) override;

 private:
  const int TypingLimit_;
  bool UserIsEditing_ = false;
};
