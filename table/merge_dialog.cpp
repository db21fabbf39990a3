/*
 * Builds the question asked when the file and the table both changed a slot differently. It shows
 * an intro with counts, then a scrolling grid with one row per conflicting slot: the slot's number
 * and two radio buttons, ours and theirs, each labelled with the fields where its side differs.
 * Each row's button group is kept in Choices_ in conflict order. Any click, including All Ours and
 * All Theirs, runs UpdateChosen, which counts the answered rows and enables Merge only when every
 * row has one. TakeTheirs reads the groups once the dialog has closed.
 */
#include "table/merge_dialog.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "table/column_text.h"
#include "table/table_column.h"

namespace {

// One side of a conflicting slot: the fields that differ from the other side, one a line, or
// every field when the other side is empty.
QString SideText(const TItem& Item, const TItem& Other, const QAbstractItemModel& Headers) {
  if (!IsUsed(Item)) return TMergeDialog::tr("Empty slot");
  QStringList Lines;
  // Each column from NameColumn to the last is compared by its shown text, so two values that
  // print alike count as equal and are left out.
  for (int Column = NameColumn; Column < ColumnCount; ++Column) {
    const QString Value = ColumnText(Item, Column);
    if (IsUsed(Other) && Value == ColumnText(Other, Column)) continue;
    Lines << TMergeDialog::tr("%1: %2").arg(Headers.headerData(Column, Qt::Horizontal).toString(),
                                            Value);
  }
  // Both sides are used and every shown column matches, so the slots differ only in bytes that no
  // column shows.
  if (Lines.isEmpty()) return TMergeDialog::tr("The same values; bytes without meaning differ");
  return Lines.join(u'\n');
}

}  // namespace

TMergeDialog::TMergeDialog(const QString& FileName, const TItemTable& Ours, const TFileMerge& Merge,
                           bool Saving, const QAbstractItemModel& Headers, QWidget* Parent)
    : QDialog(Parent) {
  setObjectName(QStringLiteral("MergeDialog"));
  setWindowTitle(tr("Merge with the File"));
  auto* Layout = new QVBoxLayout(this);
  const std::vector<std::uint16_t>& Conflicts = Merge.Merge.Conflicts;
  auto* Intro = new QLabel(
      tr("Another program changed %1 since it was read.").arg(FileName) + u' ' +
          tr("%n slot(s) changed only in the file are taken from it;", nullptr, Merge.FromTheirs) +
          u' ' + tr("%n slot(s) changed only here are kept.", nullptr, Merge.FromOurs) + u' ' +
          tr("%n slot(s) were changed on both sides differently: choose which to keep in each.",
             nullptr, int(Conflicts.size())),
      this);
  Intro->setWordWrap(true);
  Layout->addWidget(Intro);

  auto* Rows = new QWidget;
  auto* Grid = new QGridLayout(Rows);
  const QStringList Heads = {Headers.headerData(SlotColumn, Qt::Horizontal).toString(),
                             tr("Ours: this window"), tr("Theirs: the file now")};
  for (int Column = 0; Column < Heads.size(); ++Column) {
    auto* Head = new QLabel(QStringLiteral("<b>%1</b>").arg(Heads[Column].toHtmlEscaped()), Rows);
    Grid->addWidget(Head, 0, Column);
  }
  // Row 0 holds the heads, so conflict At goes in grid row At + 1.
  for (std::size_t At = 0; At < Conflicts.size(); ++At) {
    const std::uint16_t Slot = Conflicts[At];
    const int Row = int(At) + 1;
    Grid->addWidget(new QLabel(QString::number(Slot), Rows), Row, 0, Qt::AlignTop);
    // No button is checked at first, so checkedId() is -1 until the user answers this row.
    auto* Group = new QButtonGroup(this);
    const TItem* Sides[] = {&Ours[Slot], &Merge.Theirs[Slot]};
    for (int Side = 0; Side < 2; ++Side) {
      auto* Button = new QRadioButton(SideText(*Sides[Side], *Sides[1 - Side], Headers), Rows);
      Button->setObjectName(
          (Side == 0 ? QStringLiteral("Ours%1") : QStringLiteral("Theirs%1")).arg(Slot));
      Button->setAccessibleDescription(Side == 0 ? tr("Slot %1, ours: this window").arg(Slot)
                                                 : tr("Slot %1, theirs: the file now").arg(Slot));
      // The button's id is its side, so a checkedId() of 1 means theirs in TakeTheirs.
      Group->addButton(Button, Side);
      Grid->addWidget(Button, Row, Side + 1, Qt::AlignTop);
    }
    connect(Group, &QButtonGroup::idClicked, this, &TMergeDialog::UpdateChosen);
    Choices_.push_back(Group);
  }
  // The stretch in the row after the last conflict keeps the rows packed at the top when they
  // don't fill the scroll area.
  Grid->setRowStretch(int(Conflicts.size()) + 1, 1);
  auto* Scroll = new QScrollArea(this);
  Scroll->setWidget(Rows);
  Scroll->setWidgetResizable(true);
  Layout->addWidget(Scroll, 1);

  Chosen_ = new QLabel(this);
  Layout->addWidget(Chosen_);
  auto* Buttons = new QDialogButtonBox(this);
  auto* AllOurs = Buttons->addButton(tr("All &Ours"), QDialogButtonBox::ActionRole);
  AllOurs->setObjectName(QStringLiteral("AllOursButton"));
  auto* AllTheirs = Buttons->addButton(tr("All &Theirs"), QDialogButtonBox::ActionRole);
  AllTheirs->setObjectName(QStringLiteral("AllTheirsButton"));
  // Merge_ is enabled by UpdateChosen only once all rows are chosen; with no conflicts, 0 of 0
  // enables it at once.
  Merge_ = Buttons->addButton(Saving ? tr("&Merge and Save") : tr("&Merge"),
                              QDialogButtonBox::AcceptRole);
  Merge_->setObjectName(QStringLiteral("MergeButton"));
  auto* Cancel = Buttons->addButton(QDialogButtonBox::Cancel);
  Cancel->setObjectName(QStringLiteral("CancelButton"));
  connect(AllOurs, &QPushButton::clicked, this, [this] { ChooseAll(false); });
  connect(AllTheirs, &QPushButton::clicked, this, [this] { ChooseAll(true); });
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Layout->addWidget(Buttons);
  UpdateChosen();
}

std::vector<bool> TMergeDialog::TakeTheirs() const {
  std::vector<bool> Theirs;
  // An unanswered group gives false. After acceptance every group is answered, because Merge is
  // enabled only then.
  for (const QButtonGroup* Group : Choices_) Theirs.push_back(Group->checkedId() == 1);
  return Theirs;
}

void TMergeDialog::ChooseAll(bool Theirs) {
  // Checking a button from code emits no idClicked, so the count is updated here.
  for (QButtonGroup* Group : Choices_) Group->button(Theirs ? 1 : 0)->setChecked(true);
  UpdateChosen();
}

void TMergeDialog::UpdateChosen() {
  const int Chosen = int(std::count_if(Choices_.begin(), Choices_.end(),
                                       [](const QButtonGroup* G) { return G->checkedId() >= 0; }));
  // With 3 conflicts and 2 answered, %n is 3 and %1 is 2: "Chosen: 2 of 3".
  Chosen_->setText(tr("Chosen: %1 of %n", nullptr, int(Choices_.size())).arg(Chosen));
  // Every conflict is chosen by the user: none is decided for them.
  Merge_->setEnabled(Chosen == int(Choices_.size()));
}
