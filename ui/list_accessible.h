// How assistive tools see the window's drop-down lists: by the name each is given, what they are
// for, with the chosen entry as their value. Qt's own view of a drop-down list on Linux names it
// by its chosen entry and leaves what it is for to a label beside it; these lists have none.
#pragma once

#include <QAccessibleWidget>
#include <QComboBox>

class TListAccessible : public QAccessibleWidget {
 public:
  explicit TListAccessible(QComboBox* List);

  QString text(QAccessible::Text Kind) const override;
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

// Makes assistive tools see the window's lists (TFlatList, TIndexSelector) as TListAccessible.
void SeeListsByTheirNames();
