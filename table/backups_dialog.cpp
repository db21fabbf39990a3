/*
 * Lists a file's numbered backups newest first and reads each one over a copy of the table. A read
 * that returns keeps its records and a count of differing slots; a read that throws keeps nothing
 * and shows the reason instead. Rows and Backups_ are filled in the same loop, so a row's index is
 * its entry's index, which ChosenName and Chosen rely on. Unreadable rows are disabled, and Open
 * is enabled only while the current row has records.
 */
#include "table/backups_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "item_base/items_file.h"
#include "item_base/numbered_backup.h"
#include "item_text/file_error_text.h"
#include "item_text/final_period.h"

namespace {

// The slots the table shows differently: a used slot on either side whose bytes differ.
int DifferingSlots(const TItemTable& A, const TItemTable& B) {
  // A slot counts when either side uses it and the records differ: a slot used in A only counts 1
  // whatever B holds, and one unused on both counts 0.
  int Count = 0;
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
    Count += (IsUsed(A[Slot]) || IsUsed(B[Slot])) && !SameRecord(A[Slot], B[Slot]);
  return Count;
}

}  // namespace

TBackupsDialog::TBackupsDialog(const std::string& FileName, const TItemTable& Table,
                               QWidget* Parent)
    : QDialog(Parent) {
  setObjectName(QStringLiteral("BackupsDialog"));
  setWindowTitle(tr("Backups"));
  // Listing is outside the try below, so an EInOutError from it leaves the constructor.
  const std::vector<TNumberedBackup> Found = NumberedBackups(FileName);
  auto* Layout = new QVBoxLayout(this);
  auto* Intro = new QLabel(tr("The file as each save found it, newest first. Open loads one into "
                              "the table as one step; the file changes only when you save."),
                           this);
  Intro->setWordWrap(true);
  Layout->addWidget(Intro);
  List_ = new QTreeWidget(this);
  List_->setObjectName(QStringLiteral("BackupList"));
  List_->setAccessibleName(tr("Backups"));
  List_->setRootIsDecorated(false);
  List_->setHeaderLabels({tr("Backup"), tr("Saved"), tr("Slots differing from the table")});
  // Walked backwards so that the rows, and Backups_ with them, come newest first.
  for (auto Backup = Found.rbegin(); Backup != Found.rend(); ++Backup) {
    TListed Listed{QFileInfo(QFile::decodeName(Backup->Path.c_str())).fileName(), std::nullopt};
    QString Differ;
    try {
      // The backup is read over a copy of the table, passed through InitItems first, as a load
      // would read it; the table itself stays untouched.
      TItemTable Records = Table;
      InitItems(Records);
      ReadFromFileReadOnly(Records, Backup->Path);
      Differ = QString::number(DifferingSlots(Records, Table));
      // Records are set only after a read that returns, so a throw leaves them empty and the row
      // disabled.
      Listed.Records = Records;
    } catch (const EInOutError& Error) {
      Differ = tr("cannot be read: %1").arg(WithFinalPeriod(FileErrorText(Error)));
    }
    // Nanoseconds to milliseconds, the rest dropped: 1'500'000'999 ns gives 1500 ms.
    const QDateTime Saved = QDateTime::fromMSecsSinceEpoch(Backup->ModifiedNs / 1'000'000);
    auto* Item = new QTreeWidgetItem(
        List_, {Listed.Name, Saved.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), Differ});
    Item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    if (!Listed.Records) Item->setFlags(Item->flags() & ~Qt::ItemIsEnabled);
    Backups_.push_back(std::move(Listed));
  }
  List_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Layout->addWidget(List_, 1);

  auto* Buttons = new QDialogButtonBox(this);
  Open_ = Buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
  Open_->setObjectName(QStringLiteral("OpenBackupButton"));
  Buttons->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Double-click or Enter accepts only an enabled row, so an unreadable backup never closes the
  // dialog as chosen.
  connect(List_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* Item) {
    if (Item->flags() & Qt::ItemIsEnabled) accept();
  });
  const auto Update = [this] { Open_->setEnabled(Chosen().has_value()); };
  connect(List_, &QTreeWidget::currentItemChanged, this, Update);
  Layout->addWidget(Buttons);
  if (List_->topLevelItemCount() > 0) List_->setCurrentItem(List_->topLevelItem(0));
  // Called once more for an empty list, where no current item is set and so no signal comes.
  Update();
  resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 20);
}

QString TBackupsDialog::ChosenName() const {
  const int Row = List_->indexOfTopLevelItem(List_->currentItem());
  return Row < 0 ? QString() : Backups_[std::size_t(Row)].Name;
}

std::optional<TItemTable> TBackupsDialog::Chosen() const {
  const int Row = List_->indexOfTopLevelItem(List_->currentItem());
  return Row < 0 ? std::nullopt : Backups_[std::size_t(Row)].Records;
}
