#include "ui/limited_edit.h"

#include <QScopedValueRollback>

#include <algorithm>

// The box's maximum length is the room for the user's edits: the box itself keeps what fits of
// an insertion and records only that in its undo history, whatever route the insertion took.
// Only while the program sets a longer text is the room widened to hold it.
TLimitedEdit::TLimitedEdit(int TypingLimit, QWidget* Parent)
    : QLineEdit(Parent), TypingLimit_(TypingLimit) {
  setMaxLength(TypingLimit_);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!ProgramIsSetting_) FitRoomToText();
  });
}

void TLimitedEdit::setText(const QString& Text) {
  const QScopedValueRollback<bool> Setting(ProgramIsSetting_, true);
  const int Room = std::max(TypingLimit_, int(Text.size()));
  // Widened first and narrowed after, so that neither step cuts a text.
  if (Room > maxLength()) setMaxLength(Room);
  QLineEdit::setText(Text);
  if (Room < maxLength()) setMaxLength(Room);
}

void TLimitedEdit::FitRoomToText() {
  const int Room = std::max(TypingLimit_, int(text().size()));
  if (Room >= maxLength()) return;
  // Narrowing the room sets the text again, which moves the cursor to its end.
  const QScopedValueRollback<bool> Setting(ProgramIsSetting_, true);
  const int Cursor = cursorPosition();
  setMaxLength(Room);
  setCursorPosition(Cursor);
}
