// A list of lines that each may lead to a cell of the table: the problems of an import or of a
// check, the differences from another base. A double-click or Enter on a line goes to its cell;
// Next and Previous walk the lines as F7 and Shift+F7 do.
#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;

// Where a line leads: a slot and one of the table's columns.
struct TCellTarget {
  std::uint16_t Slot;
  int Column;
};

struct TListedLine {
  QString Text;
  std::optional<TCellTarget> Target;
};

class TProblemList : public QWidget {
  Q_OBJECT

 public:
  // AccessibleName names the list for a screen reader ("Problems").
  TProblemList(const QString& AccessibleName, QWidget* Parent = nullptr);

  // The lines anew, under a line that says what they are; the current line stays where it was
  // as far as there are lines.
  void SetLines(const QString& Heading, const std::vector<TListedLine>& Lines);
  int Count() const;
  QString LineText(int Row) const;
  QString Heading() const;
  QListWidget* List() const { return List_; }

  // Makes the next (previous) line with a cell current, round from the end, and goes to it;
  // false when no line has one.
  bool Next();
  bool Previous();

 signals:
  void GoTo(TCellTarget Target);
  // A line without a cell was chosen: there is nowhere to go.
  void NoTarget(const QString& Line);

 private:
  bool Step(int By);
  void Activated(QListWidgetItem* Item);

  QLabel* Heading_;
  QListWidget* List_;
  std::vector<std::optional<TCellTarget>> Targets_;
};
