// An edit box with a limit on the characters the user may put in it. Every edit of the user's
// (typing, pasting by any route, dropping, an input method, an assistive tool, undo and redo) is
// held to the limit and keeps what fits; text the program sets is shown whole, however long.
#pragma once

#include <QLineEdit>
#include <QString>

class TLimitedEdit : public QLineEdit {
  Q_OBJECT

 public:
  TLimitedEdit(int TypingLimit, QWidget* Parent = nullptr);

  int TypingLimit() const { return TypingLimit_; }

  // The program's own text: never cut. It hides QLineEdit::setText on purpose, so that every
  // other way of changing the text counts as the user's.
  void setText(const QString& Text);

 private:
  // After a change of the user's: a text the program left beyond the limit gives no more room
  // than it still takes.
  void FitRoomToText();

  const int TypingLimit_;
  bool ProgramIsSetting_ = false;
};
