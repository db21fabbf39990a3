// The item number selector: a drop-down list that reports the changes its user makes.
#pragma once

#include <QComboBox>
#include <QString>

#include "ui/type_ahead.h"

class TIndexSelector : public QComboBox {
  Q_OBJECT

 public:
  explicit TIndexSelector(QWidget* Parent = nullptr);

  // The clock of the search by typing, closed and open alike.
  void SetTypeAheadClock(TTypeAhead::TClock Clock) { TypeAhead_ = TTypeAhead(std::move(Clock)); }

  void showPopup() override;
  void hidePopup() override;

 signals:
  // The user picked an entry with the mouse or the keyboard, typed the start of another
  // entry, or pressed Backspace (which chooses nothing new). Choices made from code are silent.
  void Change();

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // The first entry that begins with the keys typed so far, with these keys; -1 for none.
  int Search(const QString& Keys);

  TTypeAhead TypeAhead_;
  bool SearchesOpenList_ = false;
};
