// A whole number from 0 to a most in plain digits, as a Cry or a price cell takes it; the
// most may be 4294967295, which QIntValidator cannot hold. A character that is not a digit is
// not taken; an empty box or a number above the most is not yet one (Intermediate), so the
// editor stays open and says why.
#pragma once

#include <QString>
#include <QValidator>

#include <cstdint>
#include <optional>

class TWholeNumberValidator : public QValidator {
  Q_OBJECT

 public:
  TWholeNumberValidator(std::uint32_t Most, QObject* Parent = nullptr)
      : QValidator(Parent), Most_(Most) {}
  State validate(QString& Input, int& Position) const override;

  // The number the text spells, when it is one from 0 to the most.
  std::optional<std::uint32_t> ValueOf(const QString& Text) const;
  // Why the text is not such a number; empty when it is.
  QString Problem(const QString& Text) const;
  // Why the last input refused was refused.
  const QString& LastProblem() const { return LastProblem_; }

 private:
  std::uint32_t Most_;
  mutable QString LastProblem_;
};
