/*
 * Shows a heading over a list of lines, each with an optional cell target kept in Targets_ at the
 * same index as its list row. Next and Previous step through the rows in a circle, skipping rows
 * with no target, and emit GoTo for the row they land on. Activating a row emits GoTo, or NoTarget
 * with its text when it has no target.
 */
#include "table/problem_list.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

TProblemList::TProblemList(const QString& AccessibleName, QWidget* Parent) : QWidget(Parent) {
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Heading_ = new QLabel(this);
  Heading_->setWordWrap(true);
  Heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  List_ = new QListWidget(this);
  List_->setAccessibleName(AccessibleName);
  List_->setUniformItemSizes(true);
  List_->setWordWrap(false);
  Heading_->setBuddy(List_);
  Layout->addWidget(Heading_);
  Layout->addWidget(List_);
  connect(List_, &QListWidget::itemActivated, this, &TProblemList::Activated);
}

void TProblemList::SetLines(const QString& Heading, const std::vector<TListedLine>& Lines) {
  const int Current = List_->currentRow();
  Heading_->setText(Heading);
  List_->clear();
  Targets_.clear();
  for (const TListedLine& Line : Lines) {
    List_->addItem(Line.Text);
    Targets_.push_back(Line.Target);
  }
  // The current row survives a refill, clamped to the new last row: row 5 of a list that is now 3
  // long becomes row 2.
  if (Current >= 0 && List_->count() > 0) List_->setCurrentRow(std::min(Current, List_->count() - 1));
}

int TProblemList::Count() const { return List_->count(); }

QString TProblemList::LineText(int Row) const { return List_->item(Row)->text(); }

QString TProblemList::Heading() const { return Heading_->text(); }

bool TProblemList::Next() { return Step(1); }

bool TProblemList::Previous() { return Step(-1); }

bool TProblemList::Step(int By) {
  const int Rows = List_->count();
  // Before the first line, Next goes to the first and Previous to the last.
  const int From = List_->currentRow() >= 0 ? List_->currentRow() : (By > 0 ? -1 : Rows);
  for (int Steps = 1; Steps <= Rows; ++Steps) {
    // The step wraps both ways: with 4 rows, From 3 and By 1 give 0, and From 0 and By -1 give 3.
    // With no rows the loop never runs, and Step returns false.
    const int Row = ((From + By * Steps) % Rows + Rows) % Rows;
    if (!Targets_[std::size_t(Row)]) continue;
    List_->setCurrentRow(Row);
    List_->scrollToItem(List_->item(Row));
    emit GoTo(*Targets_[std::size_t(Row)]);
    return true;
  }
  return false;
}

void TProblemList::Activated(QListWidgetItem* Item) {
  const int Row = List_->row(Item);
  if (Row < 0) return;
  if (const auto& Target = Targets_[std::size_t(Row)])
    emit GoTo(*Target);
  else
    emit NoTarget(Item->text());
}
