/*
 * Reads an input through ImportByFormat under the chosen CSV options and renumbering, then plans
 * what the chosen mode would make of the table. It lists either the input's errors or the changes
 * slot by slot. Start resets the choices and reads the input once. A change to how the input is
 * read (renumber, separator, encoding) reads it again, while a change of mode or of the table only
 * remakes the plan from the import already read. Plan_ holds the plan that Apply hands on; it is
 * cleared at the start of every remake, so an input with errors leaves nothing to apply.
 */
#include "table/import_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <bitset>

#include "item_changes/base_diff.h"
#include "item_formats/import_by_format.h"
#include "table/listed_lines.h"
#include "table/record_change.h"

namespace {

// As the tool names the slots of a refusal: up to five, then how many more.
QString SlotsText(const std::vector<std::size_t>& Slots) {
  // Example: slots 1 to 7 give "1, 2, 3, 4, 5 and 2 more", then "slot(s) …" with 7 as the plural
  // count.
  constexpr std::size_t Named = 5;
  QStringList Numbers;
  for (std::size_t At = 0; At < Slots.size() && At < Named; ++At)
    Numbers << QString::number(Slots[At]);
  QString Text = Numbers.join(QStringLiteral(", "));
  if (Slots.size() > Named)
    Text = TImportPanel::tr("%1 and %n more", nullptr, int(Slots.size() - Named)).arg(Text);
  return TImportPanel::tr("slot(s) %1", nullptr, int(Slots.size())).arg(Text);
}

}  // namespace

TImportPanel::TImportPanel(const TItemTable& Table, QWidget* Parent)
    : QWidget(Parent), Table_(Table) {
  setObjectName(QStringLiteral("ImportPanel"));
  auto* Layout = new QVBoxLayout(this);
  Title_ = new QLabel(this);
  Title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Layout->addWidget(Title_);

  // The tool's --update, --replace and no option, and --renumber, beside the CSV choices. The
  // panel lies in the window: its mnemonics keep clear of the menu bar's.
  auto* Choices = new QHBoxLayout;
  auto* ModeColumn = new QVBoxLayout;
  ModeColumn->setSpacing(2);
  auto* Modes = new QButtonGroup(this);
  Plain_ = new QRadioButton(tr("Make the base the input, but remove &no item it lacks"), this);
  Update_ = new QRadioButton(tr("&Keep every item the input lacks (update)"), this);
  Replace_ = new QRadioButton(tr("Make the base exactly the input (&replace)"), this);
  Renumber_ = new QCheckBox(tr("Take the rows as slots 0, 1, 2, … in their &order (renumber)"), this);
  Plain_->setObjectName(QStringLiteral("PlainImport"));
  Update_->setObjectName(QStringLiteral("UpdateImport"));
  Replace_->setObjectName(QStringLiteral("ReplaceImport"));
  Renumber_->setObjectName(QStringLiteral("RenumberImport"));
  for (QRadioButton* Mode : {Plain_, Update_, Replace_}) {
    Modes->addButton(Mode);
    ModeColumn->addWidget(Mode);
    // Switching radio buttons also turns the old one off; acting only on On makes one plan per
    // choice, not two.
    connect(Mode, &QRadioButton::toggled, this, [this](bool On) {
      if (On) MakePlan();
    });
  }
  ModeColumn->addWidget(Renumber_);
  // Renumbering changes how the rows are read, so the input is read again, not just planned again.
  connect(Renumber_, &QCheckBox::toggled, this, &TImportPanel::ReadInput);
  Choices->addLayout(ModeColumn);

  CsvChoices_ = new QWidget(this);
  auto* Csv = new QFormLayout(CsvChoices_);
  Csv->setContentsMargins(0, 0, 0, 0);
  Csv->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  Separator_ = new QComboBox(CsvChoices_);
  Separator_->setObjectName(QStringLiteral("ImportSeparator"));
  // This item carries no data, so ReadInput sees an invalid QVariant and leaves the separator in
  // TCsvOptions as it is.
  Separator_->addItem(tr("Found from the file"));
  Separator_->addItem(QStringLiteral(","), QVariant(int(',')));
  Separator_->addItem(QStringLiteral(";"), QVariant(int(';')));
  Separator_->addItem(tr("Tab"), QVariant(int('\t')));
  Encoding_ = new QComboBox(CsvChoices_);
  Encoding_->setObjectName(QStringLiteral("ImportEncoding"));
  Encoding_->addItem(tr("Found from the file"));
  Encoding_->addItem(QStringLiteral("UTF-8"), QVariant(int(TTextEncoding::Utf8)));
  Encoding_->addItem(QStringLiteral("UTF-16"), QVariant(int(TTextEncoding::Utf16)));
  Encoding_->addItem(QStringLiteral("Windows-1251"), QVariant(int(TTextEncoding::Windows1251)));
  Csv->addRow(tr("&Separator:"), Separator_);
  Csv->addRow(tr("Enco&ding:"), Encoding_);
  Choices->addSpacing(24);
  Choices->addWidget(CsvChoices_, 0, Qt::AlignTop);
  Choices->addStretch();
  Layout->addLayout(Choices);
  for (QComboBox* Choice : {Separator_, Encoding_})
    connect(Choice, &QComboBox::currentIndexChanged, this, &TImportPanel::ReadInput);

  Lines_ = new TProblemList(tr("Import"), this);
  Lines_->List()->setObjectName(QStringLiteral("ImportLines"));
  Layout->addWidget(Lines_, 1);
  Summary_ = new QLabel(this);
  Summary_->setObjectName(QStringLiteral("ImportSummary"));
  Summary_->setWordWrap(true);
  Summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* Buttons = new QHBoxLayout;
  Buttons->addWidget(Summary_, 1);
  Apply_ = new QPushButton(tr("&Apply"), this);
  Apply_->setObjectName(QStringLiteral("ApplyImport"));
  auto* Close = new QPushButton(tr("&Cancel"), this);
  Close->setObjectName(QStringLiteral("CancelImport"));
  Buttons->addWidget(Apply_);
  Buttons->addWidget(Close);
  Layout->addLayout(Buttons);
  connect(Apply_, &QPushButton::clicked, this, &TImportPanel::ApplyPlan);
  connect(Close, &QPushButton::clicked, this, &TImportPanel::Closed);
}

void TImportPanel::Start(QByteArray Input, const QString& InputName, TFormat Format) {
  Input_ = std::move(Input);
  Name_ = InputName;
  Format_ = Format;
  Title_->setText(tr("Import of %1").arg(Name_));
  {
    // Blocked so that resetting the choices does not read the input once for each change;
    // ReadInput below reads it once, with every choice set.
    const QSignalBlocker A(Plain_), B(Renumber_), C(Separator_), D(Encoding_);
    Plain_->setChecked(true);
    Renumber_->setChecked(false);
    Separator_->setCurrentIndex(0);
    Encoding_->setCurrentIndex(0);
  }
  // JSON restores its slots as they are.
  Renumber_->setEnabled(Format != TFormat::Json);
  // Separator and encoding are read only for CSV.
  CsvChoices_->setVisible(Format == TFormat::Csv);
  ReadInput();
}

void TImportPanel::ReadInput() {
  TCsvOptions Csv;
  if (Format_ == TFormat::Csv) {
    if (const QVariant Separator = Separator_->currentData(); Separator.isValid())
      Csv.Separator = char(Separator.toInt());
    if (const QVariant Encoding = Encoding_->currentData(); Encoding.isValid())
      Csv.Encoding = TTextEncoding(Encoding.toInt());
  }
  // Renumbering is never asked of JSON, even if the box was left checked.
  Csv.Renumber = Format_ != TFormat::Json && Renumber_->isChecked();
  Import_ = ImportByFormat(Input_, Name_, Format_, Csv);
  MakePlan();
}

TImportMode TImportPanel::Mode() const {
  // Plain whenever neither of the other two buttons is checked.
  return Update_->isChecked()    ? TImportMode::Update
         : Replace_->isChecked() ? TImportMode::Replace
                                 : TImportMode::Plain;
}

void TImportPanel::TableChanged() {
  // Before the first Start there is no input, so no plan is made.
  if (!Input_.isNull()) MakePlan();
}

void TImportPanel::MakePlan() {
  // Cleared first, so that an input with errors leaves no earlier plan for ApplyPlan to take.
  Plan_.reset();
  Counts_.clear();
  if (!Import_.Accepted()) {
    const int Count = int(Import_.Errors.Count());
    Lines_->SetLines(tr("%1 cannot be imported: it has %n error(s), listed as the tool lists them; "
                        "a double-click goes to the row's cell",
                        nullptr, Count)
                         .arg(Name_),
                     ImportProblemLines(Import_));
    Summary_->setText(tr("Nothing is changed while any error remains: mend the input and import "
                         "it again."));
    Apply_->setEnabled(false);
    return;
  }
  std::bitset<SlotCount> Named;
  // For each slot, whether the input names it; PlanImport takes this as a bitset of SlotCount.
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot) Named[Slot] = Import_.Names(Slot);
  const TImportMode Mode = this->Mode();
  Plan_ = PlanImport(Table_, Import_.Table, Named, {Mode, Format_ == TFormat::Json});
  // Lists the slots whose item differs between the table as it is now and the planned base; an
  // empty list means the import changes nothing.
  const std::vector<TSlotChange> Changes = BaseDiff(Table_, Plan_->Base);
  Lines_->SetLines(tr("What importing %1 changes, slot by slot (as import --dry-run tells it):")
                       .arg(Name_),
                   ChangeLinesOf(Changes));
  const TChangeCount Count = CountChanges(Table_, Plan_->Base);
  // Kept for the status text that ApplyPlan sends with Applied.
  Counts_ = tr("%1 changed, %2 added, %3 removed").arg(Count.Changed).arg(Count.Added).arg(Count.Removed);

  QStringList Told;
  if (!Plan_->Lost.empty())
    Told << tr("The table would lose %1 of its %2 items, which the input lacks (%3): to remove "
               "them, choose “exactly the input”; to keep them, choose “Keep every item”.")
                .arg(Plan_->Lost.size())
                .arg(Plan_->OldItems)
                .arg(SlotsText(Plan_->Lost));
  if (!Plan_->Hidden.empty())
    Told << tr("Slot %1 would be empty, and the Items Base window lists no item behind an empty "
               "slot: %n item(s) would be hidden (%2). To take the rows as slots 0, 1, 2, … and "
               "leave no gap, choose “renumber”.",
               nullptr, int(Plan_->Hidden.size()))
                .arg(Plan_->FirstEmpty)
                .arg(SlotsText(Plan_->Hidden));
  if (Plan_->MaySave()) {
    Told << (Changes.empty() ? tr("The input changes nothing in the table.")
                             : tr("Apply: %1; one step that Undo takes back, saved when you save.")
                                   .arg(Counts_));
    // The warnings of the base it makes, as the tool tells them.
    TImport Made;
    Made.Table = Plan_->Base;
    Made.Sources = Import_.Sources;
    Made.PlaceOf = Import_.PlaceOf;
    // In update mode the base keeps the items the input lacks, so the input's own warnings do not
    // cover it, and they are made again from the base itself.
    if (Mode != TImportMode::Update) Made.Warnings = Import_.Warnings;
    else Made.WarnOfUnlistedItems();
    Told << Made.Warnings;
  }
  Summary_->setText(Told.join(u'\n'));
  // Apply is enabled only when the plan may be saved and something would change.
  Apply_->setEnabled(Plan_->MaySave() && !Changes.empty());
}

void TImportPanel::ApplyPlan() {
  // Ignores a click when there is no plan, as after an input with errors.
  if (!Plan_ || !Plan_->MaySave()) return;
  // A copy: if a receiver of Applied changes the table and TableChanged follows, MakePlan resets
  // Plan_ while the signal is still running.
  const TItemTable Base = Plan_->Base;
  emit Applied(Base, tr("Imported %1: %2").arg(Name_, Counts_));
}
