#include "typing_limit.h"

#include <algorithm>

TTypingLimit::TTypingLimit(QLineEdit* Edit, int Limit)
    : QValidator(Edit), Limit_(Limit), Accepted_(Edit->text()) {
  Edit->setValidator(this);
  connect(Edit, &QLineEdit::textChanged, this, [this](const QString& Text) { Accepted_ = Text; });
}

QValidator::State TTypingLimit::validate(QString& Input, int& Cursor) const {
  if (Input.size() <= Limit_ || Input.size() <= Accepted_.size()) return Acceptable;
  // The edit put Input[Prefix, Cursor) in place of a part of Accepted_; the Suffix behind
  // the cursor and the Prefix in front of the insertion are what it kept.
  const qsizetype Suffix = Input.size() - Cursor;
  if (Suffix < 0 || Suffix > Accepted_.size()) return Invalid;
  const qsizetype Common =
      std::mismatch(Input.begin(), Input.end(), Accepted_.begin(), Accepted_.end()).first -
      Input.begin();
  const qsizetype Prefix = std::min({Common, qsizetype(Cursor), Accepted_.size() - Suffix});
  const qsizetype Room = Limit_ - (Prefix + Suffix);
  if (Room <= 0) return Invalid;
  Input.remove(Prefix + Room, Cursor - Prefix - Room);
  Cursor = static_cast<int>(Prefix + Room);
  return Acceptable;
}
