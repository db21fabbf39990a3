// How assistive tools see the window's drop-down lists: named by the chosen entry, with what the
// list is for as its description, expanded while it is open. Qt's Linux bridge passes on no
// text value or selection for a drop-down list and announces a change of choice as a change of
// name, so the name must be the choice; these lists have no label beside them to tell the
// purpose, so the description does.
#pragma once

#include <QAccessibleWidget>
#include <QComboBox>

class TListAccessible : public QAccessibleWidget {
 public:
  explicit TListAccessible(QComboBox* List);

  QString text(QAccessible::Text Kind) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int Index) const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;

  QStringList actionNames() const override;
  void doAction(const QString& Action) override;
  QStringList keyBindingsForAction(const QString& Action) const override;

 private:
  QComboBox* List() const;
};

// Tells assistive tools that the list opened or closed; its show and hide of the entries call it.
void TellExpandedChanged(QComboBox* List);

// Makes assistive tools see the window's lists (TFlatList, TIndexSelector) as TListAccessible.
void SeeListsByTheirNames();
