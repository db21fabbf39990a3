#include "ui/index_selector.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>

#include "ui/list_accessible.h"

namespace {

bool IsPlain(const QKeyEvent& Event) {
  return !(Event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The printable text of a key typed without Ctrl or Alt; empty for any other key.
QString TypedText(const QKeyEvent& Event) {
  if (!IsPlain(Event)) return {};
  const QString Text = Event.text();
  return !Text.isEmpty() && Text.at(0).isPrint() ? Text : QString();
}

// Opens the list below the selector as a plain list, which shows at most maxVisibleItems()
// entries and a scroll bar; a style that opens it as a menu over the selector ignores that
// limit and makes a list of 1001 numbers as tall as the screen.
class TDropDownStyle : public QProxyStyle {
 public:
  // Draws as the application's style does, whatever style was chosen for it.
  TDropDownStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                QStyleHintReturn* Return) const override {
    if (Hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(Hint, Option, Widget, Return);
  }
};

}  // namespace

TIndexSelector::TIndexSelector(QWidget* Parent) : QComboBox(Parent) {
  // Owned by the selector, and deleted with its children: a widget forgets a deleted style.
  auto* DropDown = new TDropDownStyle;
  DropDown->setParent(this);
  setStyle(DropDown);
  connect(this, &QComboBox::activated, this, &TIndexSelector::Change);
}

void TIndexSelector::keyPressEvent(QKeyEvent* Event) {
  if (IsPlain(*Event) && Event->key() == Qt::Key_Backspace) {
    emit Change();
    return;
  }
  if (const QString Keys = TypedText(*Event); !Keys.isEmpty()) {
    const int Found = Search(Keys);
    if (Found >= 0 && Found != currentIndex()) {
      setCurrentIndex(Found);
      emit Change();
    }
    return;
  }
  QComboBox::keyPressEvent(Event);
}

void TIndexSelector::showPopup() {
  // The open list takes the keys; its own search would join them by another interval and
  // start behind the highlighted entry. The list is made at its first opening.
  if (!SearchesOpenList_) {
    view()->installEventFilter(this);
    SearchesOpenList_ = true;
  }
  QComboBox::showPopup();
  TellExpandedChanged(this);
}

void TIndexSelector::hidePopup() {
  QComboBox::hidePopup();
  TellExpandedChanged(this);
}

bool TIndexSelector::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != view() || Event->type() != QEvent::KeyPress)
    return QComboBox::eventFilter(Watched, Event);
  const QString Keys = TypedText(*static_cast<QKeyEvent*>(Event));
  if (Keys.isEmpty()) return QComboBox::eventFilter(Watched, Event);
  // Only highlighted: Enter or a click chooses it, as a pick with the mouse does.
  if (const int Found = Search(Keys); Found >= 0) {
    const QModelIndex Entry = model()->index(Found, modelColumn(), rootModelIndex());
    view()->setCurrentIndex(Entry);
    view()->scrollTo(Entry);
  }
  return true;
}

int TIndexSelector::Search(const QString& Keys) {
  return findText(TypeAhead_.Add(Keys), Qt::MatchStartsWith | Qt::MatchCaseSensitive);
}
