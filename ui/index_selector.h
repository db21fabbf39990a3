// The item number selector: a drop-down list that reports the changes its user makes.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

class TIndexSelector : public QComboBox {
  Q_OBJECT

 public:
  explicit TIndexSelector(QWidget* Parent = nullptr);

  // Keys typed less than this apart are one search.
  static constexpr int SearchInterval = 500;

 signals:
  // The user picked an entry with the mouse or the keyboard, typed the start of another
  // entry, or pressed Backspace (which chooses nothing new). Choices made from code are silent.
  void Change();

 protected:
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  // Chooses the first entry that begins with the keys typed so far.
  void Search(const QString& Keys);

  QString Typed_;
  QElapsedTimer SinceLastKey_;
};
