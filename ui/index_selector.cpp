#include "ui/index_selector.h"

#include <QKeyEvent>

TIndexSelector::TIndexSelector(QWidget* Parent) : QComboBox(Parent) {
  connect(this, &QComboBox::activated, this, &TIndexSelector::Change);
}

void TIndexSelector::keyPressEvent(QKeyEvent* Event) {
  const bool Plain = !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (Plain && Event->key() == Qt::Key_Backspace) {
    emit Change();
    return;
  }
  const QString Text = Event->text();
  if (Plain && !Text.isEmpty() && Text.at(0).isPrint()) {
    Search(Text);
    return;
  }
  QComboBox::keyPressEvent(Event);
}

void TIndexSelector::Search(const QString& Keys) {
  if (!SinceLastKey_.isValid() || SinceLastKey_.elapsed() >= SearchInterval) Typed_.clear();
  SinceLastKey_.start();
  Typed_ += Keys;
  const int Found = findText(Typed_, Qt::MatchStartsWith | Qt::MatchCaseSensitive);
  if (Found < 0 || Found == currentIndex()) return;
  setCurrentIndex(Found);
  emit Change();
}
