// A limit on the characters the user may type or paste into an edit box. Unlike the box's
// own maximum length it never cuts text that the program puts there.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QValidator>

class TTypingLimit : public QValidator {
 public:
  // Installs itself as Edit's validator.
  TTypingLimit(QLineEdit* Edit, int Limit);

  int Limit() const { return Limit_; }

  // An edit that adds characters keeps as many of them as fit the limit; one that fits none
  // is refused. Removing characters is always allowed.
  State validate(QString& Input, int& Cursor) const override;

 private:
  const int Limit_;
  QString Accepted_;  // the text before the edit being validated
};
