/*
 * A dialog that plans its bulk change again on every edit. ColumnChosen rebuilds the mode list and
 * shows the list box or the line edit that fits the column, then calls Update. Update turns the
 * boxes into a change through Asked, plans it with PlanBulkChange over Table_ and Slots_, shows
 * the counts, and enables Change only when the plan changes a record. On accept, Chosen carries
 * the change and outcome last planned, and the dialog deletes itself once closed.
 */
#include "table/bulk_change_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "table/table_column.h"

TBulkChangeDialog::TBulkChangeDialog(const QAbstractItemModel& Titles, const TItemTable& Table,
                                     std::vector<std::uint16_t> Slots, int Column, QWidget* Parent)
    : QDialog(Parent), Table_(Table), Slots_(std::move(Slots)) {
  setObjectName(QStringLiteral("BulkChangeDialog"));
  setWindowTitle(tr("Change Selected Items"));
  // With WA_DeleteOnClose the dialog is deleted after it closes, so its answer has to be taken
  // from Chosen.
  setAttribute(Qt::WA_DeleteOnClose);
  Column_ = new QComboBox(this);
  Column_->setObjectName(QStringLiteral("BulkColumn"));
  for (int Each = NameColumn; Each < ColumnCount; ++Each)
    Column_->addItem(Titles.headerData(Each, Qt::Horizontal).toString(), Each);
  // findData gives -1 for a column that is not offered, and that falls back to the first entry.
  Column_->setCurrentIndex(std::max(0, Column_->findData(Column)));
  Mode_ = new QComboBox(this);
  Mode_->setObjectName(QStringLiteral("BulkMode"));
  Value_ = new QLineEdit(this);
  Value_->setObjectName(QStringLiteral("BulkValue"));
  Entry_ = new QComboBox(this);
  Entry_->setObjectName(QStringLiteral("BulkEntry"));
  Outcome_ = new QLabel(this);
  Outcome_->setObjectName(QStringLiteral("BulkOutcome"));
  Outcome_->setWordWrap(true);
  Buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons_->button(QDialogButtonBox::Ok)->setText(tr("Change"));

  auto* Form = new QFormLayout(this);
  Form->addRow(tr("&Column:"), Column_);
  Form->addRow(tr("C&hange:"), Mode_);
  ValueLabel_ = new QLabel(tr("&Value:"), this);
  auto* Values = new QWidget(this);
  auto* Both = new QVBoxLayout(Values);
  Both->setContentsMargins(0, 0, 0, 0);
  Both->addWidget(Value_);
  Both->addWidget(Entry_);
  Form->addRow(ValueLabel_, Values);
  Form->addRow(Outcome_);
  Form->addRow(Buttons_);
  Value_->setAccessibleName(tr("Value"));
  Entry_->setAccessibleName(tr("Value"));
  Outcome_->setAccessibleName(tr("What the change does"));

  // Connected only after Column_ is filled: the first addItem makes an index current and would
  // otherwise run ColumnChosen before the other boxes exist.
  connect(Column_, &QComboBox::currentIndexChanged, this, &TBulkChangeDialog::ColumnChosen);
  connect(Mode_, &QComboBox::currentIndexChanged, this, &TBulkChangeDialog::Update);
  connect(Value_, &QLineEdit::textChanged, this, &TBulkChangeDialog::Update);
  connect(Entry_, &QComboBox::currentIndexChanged, this, &TBulkChangeDialog::Update);
  connect(Buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Buttons_, &QDialogButtonBox::accepted, this, [this] {
    // Repeats the test that enables Change, so nothing is emitted without a change to make.
    if (!Change_ || Planned_.Changes.empty()) return;
    emit Chosen(*Change_, Planned_);
    accept();
  });
  Mode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Wide enough for the counts on one line, in the window's own font.
  setMinimumWidth(fontMetrics().averageCharWidth() * 56);
  ColumnChosen();
  // The value is what is typed first; the column was the current cell's.
  (Value_->isHidden() ? static_cast<QWidget*>(Entry_) : Value_)->setFocus(Qt::OtherFocusReason);
}

int TBulkChangeDialog::Column() const { return Column_->currentData().toInt(); }

TBulkMode TBulkChangeDialog::Mode() const { return TBulkMode(Mode_->currentData().toInt()); }

void TBulkChangeDialog::ColumnChosen() {
  const int Chosen = Column();
  {
    // Signals are blocked while the boxes are rebuilt, so Update runs once at the end rather than
    // on a half-built list.
    const QSignalBlocker Quiet(Mode_);
    Mode_->clear();
    Mode_->addItem(tr("Set to one value"), int(TBulkMode::Set));
    if (Chosen == CryColumn || Chosen == PriceColumn) {
      Mode_->addItem(tr("Change by a percentage"), int(TBulkMode::Percent));
      Mode_->addItem(tr("Change by an amount"), int(TBulkMode::Amount));
    }
  }
  const QStringList* List = ListOfColumn(Chosen);
  {
    const QSignalBlocker Quiet(Entry_);
    Entry_->clear();
    if (List) Entry_->addItems(*List);
  }
  Value_->setVisible(!List);
  Entry_->setVisible(List);
  // The label's mnemonic focuses whichever box is visible.
  ValueLabel_->setBuddy(List ? static_cast<QWidget*>(Entry_) : Value_);
  // A value typed for one column is not carried over to another.
  Value_->clear();
  Update();
}

std::optional<TBulkChange> TBulkChangeDialog::Asked(QString& Problem) const {
  TBulkChange Change;
  Change.Column = Column();
  Change.Mode = Mode();
  if (ListOfColumn(Change.Column)) {
    // An empty list gives index -1, which is read as position 0.
    Change.Value.Number = std::uint32_t(std::max(0, Entry_->currentIndex()));
    return Change;
  }
  const QString Text = Value_->text();
  if (Change.Mode == TBulkMode::Set) {
    // The empty TItem given as Current matters only to list columns, and those returned above.
    const TCellReading Reading = ReadCellText(Change.Column, Text, TItem{});
    if (!Reading.Value) {
      Problem = Reading.Problem;
      return std::nullopt;
    }
    Change.Value = *Reading.Value;
    return Change;
  }
  const auto By = Change.Mode == TBulkMode::Percent ? ParsePercent(Text) : ParseAmount(Text);
  // Percent and amount texts each get one fixed hint, since their parsers give no reason.
  if (!By) {
    Problem = Change.Mode == TBulkMode::Percent
                  ? tr("A percentage such as 10, -5 or 12.5, at most four decimals")
                  : tr("A whole amount such as 100 or -100, in digits only");
    return std::nullopt;
  }
  Change.By = *By;
  return Change;
}

void TBulkChangeDialog::Update() {
  QString Problem;
  Change_ = Asked(Problem);
  // With no change the plan is emptied, so the counts and Ok never show a stale one.
  Planned_ = Change_ ? PlanBulkChange(Table_, Slots_, *Change_) : TBulkOutcome{};
  const int Selected = int(Slots_.size());
  // The problem is shown only once something is typed, so an empty box reads as just the count.
  if (!Change_)
    Outcome_->setText(Value_->text().isEmpty()
                          ? tr("%n item(s) selected", nullptr, Selected)
                          : tr("%n item(s) selected; %1", nullptr, Selected).arg(Problem));
  else
    Outcome_->setText(tr("%n item(s) selected: changed %1, limited %2", nullptr, Selected)
                          .arg(Planned_.Changed)
                          .arg(Planned_.Limited));
  Buttons_->button(QDialogButtonBox::Ok)->setEnabled(Change_ && !Planned_.Changes.empty());
}
