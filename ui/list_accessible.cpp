/*
 * Presents both drop-down list classes to assistive tools through one interface, registered as a
 * factory. Name and value are the current entry's text, and the expanded state is read from
 * whether the entry view is visible. The single child is that view, and both offered actions
 * toggle it. The lists' show and hide methods call TellExpandedChanged after the view changes, so
 * tools re-read the state at the moment it differs.
 */
#include "ui/list_accessible.h"

#include <QAbstractItemView>

#include "ui/flat_list.h"
#include "ui/index_selector.h"

namespace {

// Gives null for every other object, leaving that object to Qt's own interfaces.
QAccessibleInterface* ListFactory(const QString&, QObject* Object) {
  // Asked for the object's own class first, before any class it derives from.
  if (auto* List = qobject_cast<TFlatList*>(Object)) return new TListAccessible(List);
  if (auto* Selector = qobject_cast<TIndexSelector*>(Object)) return new TListAccessible(Selector);
  return nullptr;
}

}  // namespace

TListAccessible::TListAccessible(QComboBox* List)
    : QAccessibleWidget(List, QAccessible::ComboBox) {}

QComboBox* TListAccessible::List() const { return static_cast<QComboBox*>(widget()); }

QString TListAccessible::text(QAccessible::Text Kind) const {
  // The purpose is the widget's accessible description, as any widget's.
  if (Kind == QAccessible::Name || Kind == QAccessible::Value) return List()->currentText();
  return QAccessibleWidget::text(Kind);
}

QAccessible::State TListAccessible::state() const {
  QAccessible::State State = QAccessibleWidget::state();
  State.expandable = true;
  // Read from the view rather than kept in a flag, so it is right however the list was opened or
  // closed.
  State.expanded = List()->view()->isVisible();
  State.collapsed = !State.expanded;
  return State;
}

// The one child is the list of entries, which is made when first asked for.
int TListAccessible::childCount() const { return 1; }

QAccessibleInterface* TListAccessible::child(int Index) const {
  return Index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

int TListAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  return Child && Child->object() == List()->view() ? 0 : -1;
}

QAccessibleInterface* TListAccessible::childAt(int, int) const { return nullptr; }

QStringList TListAccessible::actionNames() const {
  return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

void TListAccessible::doAction(const QString& Action) {
  // Unknown actions do nothing. Both known actions toggle the list.
  if (!actionNames().contains(Action)) return;
  if (List()->view()->isVisible())
    List()->hidePopup();
  else
    List()->showPopup();
}

QStringList TListAccessible::keyBindingsForAction(const QString&) const { return {}; }

void TellExpandedChanged(QComboBox* List) {
  // Both flags are marked as changed, not set to values: tools then ask state() for the current
  // ones.
  QAccessible::State Changed;
  Changed.expanded = true;
  Changed.collapsed = true;
  QAccessibleStateChangeEvent Event(List, Changed);
  QAccessible::updateAccessibility(&Event);
}

void SeeListsByTheirNames() {
  // The static is initialised on the first call only, so the factory is installed once however
  // often this runs.
  static const bool Installed = [] {
    QAccessible::installFactory(ListFactory);
    return true;
  }();
  Q_UNUSED(Installed);
}
