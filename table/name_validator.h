// What a name cell takes: at most 30 characters, each one that Windows-1251 holds, and no
// control characters. A character that cannot be stored is not taken; an empty name is not
// yet a name.
#pragma once

#include <QString>
#include <QValidator>

// Why the text cannot be stored as a name, or empty text when it can; an empty name is a
// problem of its own (Intermediate in the validator).
QString NameProblem(const QString& Name);

class TNameValidator : public QValidator {
  Q_OBJECT

 public:
  explicit TNameValidator(QObject* Parent = nullptr) : QValidator(Parent) {}
  State validate(QString& Input, int& Position) const override;
  // Why the last input refused was refused.
  const QString& LastProblem() const { return LastProblem_; }

 private:
  mutable QString LastProblem_;
};
