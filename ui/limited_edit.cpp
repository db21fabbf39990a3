#include "ui/limited_edit.h"

#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>

namespace {

// Keeps as many of the characters an edit adds as fit the limit, and refuses an edit that
// fits none; removing characters is always allowed.
class TTypingLimit : public QValidator {
 public:
  explicit TTypingLimit(TLimitedEdit* Edit) : QValidator(Edit), Edit_(Edit), Before_(Edit->text()) {
    connect(Edit, &QLineEdit::textChanged, this, [this](const QString& Text) { Before_ = Text; });
  }

  State validate(QString& Input, int& Cursor) const override {
    const int Limit = Edit_->TypingLimit();
    if (!Edit_->UserIsEditing() || Input.size() <= Limit || Input.size() <= Before_.size())
      return Acceptable;
    // The edit put Input[Prefix, Cursor) in place of a part of Before_, keeping the Prefix
    // in front of it and the Suffix behind the cursor.
    const qsizetype Suffix = Input.size() - Cursor;
    if (Suffix < 0 || Suffix > Before_.size()) return Invalid;
    const qsizetype Common =
        std::mismatch(Input.begin(), Input.end(), Before_.begin(), Before_.end()).first -
        Input.begin();
    const qsizetype Prefix = std::min({Common, qsizetype(Cursor), Before_.size() - Suffix});
    const qsizetype Room = Limit - (Prefix + Suffix);
    if (Room <= 0) return Invalid;
    Input.remove(Prefix + Room, Cursor - Prefix - Room);
    Cursor = static_cast<int>(Prefix + Room);
    return Acceptable;
  }

 private:
  const TLimitedEdit* Edit_;
  QString Before_;  // the text before the edit being validated
};

}  // namespace

TLimitedEdit::TLimitedEdit(int TypingLimit, QWidget* Parent)
    : QLineEdit(Parent), TypingLimit_(TypingLimit) {
  setValidator(new TTypingLimit(this));
}

bool TLimitedEdit::event(QEvent* Event) {
  // Every edit of the user's (keys, input methods, pasting, dropping) arrives as an event.
  const QScopedValueRollback<bool> Editing(UserIsEditing_, true);
  return QLineEdit::event(Event);
}
