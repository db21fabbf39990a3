// The bar above the table that says another program changed or removed the file, with what
// the user can do about it: Reload when nothing is unsaved, Merge Now when something is.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

class TChangedFileBar : public QFrame {
  Q_OBJECT

 public:
  enum TState { AsRead, Changed, Removed };

  explicit TChangedFileBar(QWidget* Parent = nullptr);
  // Shown unless the file is as read; FileName as the user reads it.
  void Show(TState State, bool Unsaved, const QString& FileName);
  QPushButton* Button() const { return Button_; }

 signals:
  void ReloadClicked();
  void MergeClicked();

 private:
  QLabel* Text_;
  QPushButton* Button_;
  bool Unsaved_ = false;
};
