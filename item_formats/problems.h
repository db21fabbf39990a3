// The problems an import finds in its input, kept for printing: the first ones in full, the
// rest only counted, so that a hostile input cannot fill the memory or the terminal.
#pragma once

#include <QString>
#include <QStringList>

class TProblems {
 public:
  // How many are kept and shown in full.
  static constexpr qsizetype Limit = 100;

  // Keeps Problem while fewer than Limit are kept; counts it always.
  void Add(const QString& Problem);
  // Counts Count problems without keeping them.
  void Skip(qsizetype Count) { Count_ += Count; }
  // Keeps the message that Make builds, or only counts it when no more are kept.
  template <typename Make>
  void AddMade(Make&& Message) {
    if (Full())
      ++Count_;
    else
      Add(Message());
  }
  // Whether another problem would be kept; a reader may skip building a message that would not.
  bool Full() const { return Kept_.size() >= Limit; }

  qsizetype Count() const { return Count_; }
  bool IsEmpty() const { return Count_ == 0; }
  const QStringList& Kept() const { return Kept_; }
  // The kept problems, then "... and N more problems" when more were found: what a program
  // shows of them.
  QStringList Shown() const;

 private:
  QStringList Kept_;
  qsizetype Count_ = 0;
};

