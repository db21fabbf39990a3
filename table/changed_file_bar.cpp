/*
 * A frame in tooltip colours, hidden until Show gives it Changed or Removed. Its one button reads
 * Reload or Merge Now depending on whether anything is unsaved, and Removed hides the button.
 */
#include "table/changed_file_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TChangedFileBar::TChangedFileBar(QWidget* Parent) : QFrame(Parent) {
  setObjectName(QStringLiteral("ChangedFileBar"));
  setAccessibleName(tr("The file changed"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  auto* Layout = new QHBoxLayout(this);
  Layout->setContentsMargins(6, 4, 6, 4);
  Text_ = new QLabel(this);
  Text_->setWordWrap(true);
  Text_->setForegroundRole(QPalette::ToolTipText);
  Button_ = new QPushButton(this);
  Button_->setObjectName(QStringLiteral("ChangedFileButton"));
  Layout->addWidget(Text_, 1);
  Layout->addWidget(Button_);
  // Unsaved_ is read at click time, so the last Show decides which signal goes out.
  connect(Button_, &QPushButton::clicked, this, [this] {
    if (Unsaved_)
      emit MergeClicked();
    else
      emit ReloadClicked();
  });
  hide();
}

void TChangedFileBar::Show(TState State, bool Unsaved, const QString& FileName) {
  // Kept even for AsRead, where the bar hides.
  Unsaved_ = Unsaved;
  switch (State) {
    case AsRead:
      hide();
      return;
    case Changed:
      Text_->setText(
          Unsaved ? tr("Another program changed %1. Merge Now takes its changes into the table "
                       "beside yours, asking where both changed a slot; nothing is saved.")
                        .arg(FileName)
                  : tr("Another program changed %1. Reload shows it as it is now; Undo takes "
                       "the reload back.")
                        .arg(FileName));
      Button_->setText(Unsaved ? tr("&Merge Now") : tr("&Reload"));
      Button_->show();
      break;
    case Removed:
      Text_->setText(
          tr("Another program removed or renamed %1. Save makes it again from the table.")
              .arg(FileName));
      Button_->hide();
      break;
  }
  // The description repeats the text, so a screen reader hears the message along with the bar.
  setAccessibleDescription(Text_->text());
  show();
}
