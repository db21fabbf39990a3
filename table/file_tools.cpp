/*
 * Connects the table window's Import, Export, Check, Compare and F7 entries to the library's
 * readers, writers and reports. Panels and their docks come from the Made* methods, which reuse a
 * panel once made, and Dock tabs each new dock with one already there. Most entries first commit
 * the open cell editor and stop if that fails; files come from Choose, which tests can replace,
 * and messages go out through Hooks_. An import reaches the table as a step pushed on the model,
 * RecordsChanged refreshes each panel not hidden, and Walked_ keeps the list last shown for F7.
 */
#include "table/file_tools.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include "item_base/editing_session.h"
#include "item_base/in_out_error.h"
#include "item_base/items_file.h"
#include "item_base/replaced_file.h"
#include "item_changes/base_diff.h"
#include "item_formats/export_by_format.h"
#include "item_formats/input_file.h"
#include "item_text/file_error_text.h"
#include "item_text/file_problems.h"
#include "item_text/final_period.h"
#include "table/export_dialog.h"
#include "table/import_panel.h"
#include "table/item_table_model.h"
#include "table/item_table_view.h"
#include "table/listed_lines.h"
#include "table/record_change.h"

namespace {

// Turns a name in the system's spelling into text for messages; Choose does the reverse with
// encodeName.
QString Shown(const std::string& FileName) { return QFile::decodeName(FileName.c_str()); }

// The error in words, ending with a period so a message can go on after it.
QString Reason(const std::exception& Error) { return WithFinalPeriod(FileErrorText(Error)); }

}  // namespace

TFileTools::TFileTools(QMainWindow* Window, TItemTableModel* Model, TItemTableView* View,
                       const TEditingSession& Session, TWindowHooks Hooks)
    : QObject(Window),
      Window_(Window),
      Model_(Model),
      View_(View),
      Session_(Session),
      Hooks_(std::move(Hooks)) {
  // The panels are made when first asked for: the window's start pays for none of them.
  connect(Model_, &TItemTableModel::RecordsChanged, this, &TFileTools::RecordsChanged);
}

QDockWidget* TFileTools::Dock(const char* Name, const QString& Title, QWidget* Content) {
  auto* Dock = new QDockWidget(Title, Window_);
  Dock->setObjectName(QLatin1String(Name));
  Dock->setWidget(Content);
  Dock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
  Window_->addDockWidget(Qt::BottomDockWidgetArea, Dock);
  // Two fifths of the window below the table, which keeps the rest.
  Window_->resizeDocks({Dock}, {Window_->height() * 2 / 5}, Qt::Vertical);
  // One panel at a time below the table, the others a tab away.
  for (QDockWidget* Other : {ImportDock_, CheckDock_, CompareDock_})
    if (Other) {
      Window_->tabifyDockWidget(Other, Dock);
      break;
    }
  return Dock;
}

// Makes a problem list whose double-clicked lines lead to GoTo, and whose lines that name no row
// say so instead.
TProblemList* TFileTools::List(const char* Name, const QString& AccessibleName) {
  auto* Made = new TProblemList(AccessibleName, Window_);
  Made->List()->setObjectName(QLatin1String(Name));
  connect(Made, &TProblemList::GoTo, this, &TFileTools::GoTo);
  connect(Made, &TProblemList::NoTarget, this,
          [this] { Hooks_.Say(tr("That line names no row of the table")); });
  return Made;
}

TImportPanel* TFileTools::MadeImportPanel() {
  if (Import_) return Import_;
  Import_ = new TImportPanel(Session_.Table(), Window_);
  connect(Import_->Lines(), &TProblemList::GoTo, this, &TFileTools::GoTo);
  connect(Import_->Lines(), &TProblemList::NoTarget, this,
          [this] { Hooks_.Say(tr("That line names no row of the table")); });
  // Applied hands over the table the import would make; its difference from the table as it is now
  // is pushed as one step named after the input.
  connect(Import_, &TImportPanel::Applied, this, [this](const TItemTable& Base, const QString& Told) {
    // With an editor that cannot be committed, Apply does nothing and the panel stays open.
    if (!Commit()) return;
    TRecordChanges Changes = ChangesBetween(Session_.Table(), Base);
    ImportDock_->hide();
    Model_->Push(tr("Import %1").arg(Import_->InputName()), std::move(Changes));
    Hooks_.Say(Told);
  });
  connect(Import_, &TImportPanel::Closed, this, [this] {
    ImportDock_->hide();
    Hooks_.Say(tr("Nothing imported"));
  });
  // The dock is made last, once the panel's signals are connected.
  ImportDock_ = Dock("ImportDock", tr("Import"), Import_);
  return Import_;
}

TProblemList* TFileTools::MadeCheckList() {
  if (!Check_) {
    Check_ = List("CheckLines", tr("Problems"));
    CheckDock_ = Dock("CheckDock", tr("Check"), Check_);
  }
  return Check_;
}

TProblemList* TFileTools::MadeCompareList() {
  if (!Compare_) {
    Compare_ = List("CompareLines", tr("Differences"));
    CompareDock_ = Dock("CompareDock", tr("Comparison"), Compare_);
  }
  return Compare_;
}

QAction* TFileTools::Action(const char* Name, const QString& Text, const QKeySequence& Key,
                            void (TFileTools::*Run)()) {
  auto* Made = new QAction(Text, Window_);
  Made->setObjectName(QLatin1String(Name));
  // An empty key sets no shortcut, so the action keeps any it had.
  if (!Key.isEmpty()) Made->setShortcut(Key);
  connect(Made, &QAction::triggered, this, Run);
  // Added to the window as well as to a menu, so its shortcut is found from the window.
  Window_->addAction(Made);
  return Made;
}

void TFileTools::AddFileEntries(QMenu* File) {
  File->addAction(Action("ImportAction", tr("&Import…"), {}, &TFileTools::StartImport));
  File->addAction(Action("ExportAction", tr("&Export…"), {}, &TFileTools::StartExport));
}

void TFileTools::AddToolsEntries(QMenu* Tools) {
  Tools->addAction(Action("CheckAction", tr("&Check"), {}, &TFileTools::Check));
  Tools->addAction(
      Action("CompareAction", tr("C&ompare with Another Base…"), {}, &TFileTools::Compare));
  Tools->addSeparator();
  Tools->addAction(Action("NextProblemAction", tr("&Next Problem"), QKeySequence(Qt::Key_F7),
                          &TFileTools::NextProblem));
  Tools->addAction(Action("PreviousProblemAction", tr("&Previous Problem"),
                          QKeySequence(Qt::SHIFT | Qt::Key_F7), &TFileTools::PreviousProblem));
}

// Callers stop when this returns false, so they never work on a table with an edit still open in a
// cell.
bool TFileTools::Commit() { return View_->CommitOpenEditor(); }

// Format matters only to an export: Xlsx proposes items.xlsx with the filter *.xlsx, and Import
// and Compare pass Csv, which is not read.
std::string TFileTools::Choose(TChoice Choice, TFormat Format) {
  if (Choose_) return Choose_(Choice, Format);
  QString Picked;
  switch (Choice) {
    case TChoice::Import:
      Picked = QFileDialog::getOpenFileName(
          Window_, tr("Import Items"), QString(),
          tr("Tables (*.csv *.xlsx *.json);;CSV (*.csv);;Workbooks (*.xlsx);;JSON (*.json);;All "
             "files (*)"));
      break;
    case TChoice::Compare:
      Picked = QFileDialog::getOpenFileName(Window_, tr("Compare with Another Base"), QString(),
                                            tr("Items files (*.dat);;All files (*)"));
      break;
    case TChoice::Export: {
      const QString Suffix = Format == TFormat::Xlsx   ? QStringLiteral("xlsx")
                             : Format == TFormat::Json ? QStringLiteral("json")
                                                       : QStringLiteral("csv");
      Picked = QFileDialog::getSaveFileName(Window_, tr("Export Items"),
                                            QStringLiteral("items.") + Suffix,
                                            QStringLiteral("*.") + Suffix);
      break;
    }
  }
  // A cancelled dialog gives an empty name, which every caller takes as no file chosen.
  return Picked.isEmpty() ? std::string() : QFile::encodeName(Picked).toStdString();
}

void TFileTools::ShowDock(QDockWidget* Dock, TProblemList* List) {
  Dock->show();
  Dock->raise();
  // F7 and Shift+F7 now walk the list just shown.
  Walked_ = List;
}

void TFileTools::StartImport() {
  if (!Commit()) return;
  const std::string File = Choose(TChoice::Import, TFormat::Csv);
  if (File.empty()) return;
  const QString Name = Shown(File);
  // The format comes from the name alone and is checked before any byte is read.
  const TFormat Format = FormatOfName(File);
  if (const auto Unavailable = FormatUnavailable(Format)) {
    Hooks_.ShowProblem(tr("%1 cannot be imported: %2").arg(Name, WithFinalPeriod(*Unavailable)));
    return;
  }
  QByteArray Input;
  try {
    Input = ReadInputFile(File);
  } catch (const EInOutError& Error) {
    Hooks_.ShowProblem(tr("%1 could not be read: %2").arg(Name, Reason(Error)));
    return;
  }
  // Too large an input is refused before a panel is made for it.
  if (IsPastInputLimit(Input)) {
    Hooks_.ShowProblem(Name + QStringLiteral(": ") + PastInputLimitProblem());
    return;
  }
  MadeImportPanel()->Start(std::move(Input), Name, Format);
  ShowDock(ImportDock_, Import_->Lines());
  // The Apply button being enabled is the panel's sign that the input could be taken.
  Hooks_.Say(Import_->ApplyButton()->isEnabled()
                 ? tr("Import of %1: see what it changes, then Apply").arg(Name)
                 : tr("Nothing imported from %1: see why below").arg(Name));
}

void TFileTools::StartExport() {
  if (!Commit()) return;
  // One export at a time: a second Export brings the open dialog forward.
  if (Export_) {
    Export_->raise();
    return;
  }
  Export_ = new TExportDialog(Window_);
  Export_->setAttribute(Qt::WA_DeleteOnClose);
  connect(Export_, &QDialog::accepted, this, &TFileTools::WriteExport);
  // With WA_DeleteOnClose the dialog is deleted once closed; clearing Export_ lets the next Export
  // make a new one.
  connect(Export_, &QObject::destroyed, this, [this] { Export_ = nullptr; });
  // Not exec(): the window goes on with its events, and tests answer without a modal loop.
  Export_->open();
}

void TFileTools::WriteExport() {
  // Runs on accepted, while the dialog still exists, so its choices can be read.
  const TFormat Format = Export_->Format();
  const TCsvOptions Csv = Export_->Csv();
  // An unavailable format is told before any file is asked for.
  if (const auto Unavailable = FormatUnavailable(Format)) {
    Hooks_.ShowProblem(tr("Nothing exported: %1").arg(WithFinalPeriod(*Unavailable)));
    return;
  }
  const std::string File = Choose(TChoice::Export, Format);
  if (File.empty()) return;
  const QString Name = Shown(File);
  QString Error;
  // The bytes are made before the file is touched, so a failed export leaves any file there as it
  // was.
  const std::optional<QByteArray> Bytes = ExportByFormat(Session_.Table(), Format, Csv, Error);
  if (!Bytes) {
    Hooks_.ShowProblem(tr("%1 was not written: %2").arg(Name, WithFinalPeriod(Error)));
    return;
  }
  try {
    ReplaceFile(File, {Bytes->constData(), std::size_t(Bytes->size())});
  } catch (const EUnconfirmedSave& Unconfirmed) {
    Hooks_.ShowProblem(tr("%1 was written, but the system could not confirm that it reached the "
                          "disk: %2")
                           .arg(Name, WithFinalPeriod(InOutCodeText(Unconfirmed.ErrorCode))));
    return;
  } catch (const EInOutError& Failed) {
    Hooks_.ShowProblem(
        tr("%1 was not written: %2 A file there is as it was.").arg(Name, Reason(Failed)));
    return;
  }
  // %n takes the count of used slots and picks the plural form.
  Hooks_.Say(tr("Exported %n item(s) to %1", nullptr, Model_->UsedSlots()).arg(Name));
}

void TFileTools::Check() {
  if (!Commit()) return;
  ListCheck();
  ShowDock(CheckDock_, Check_);
  Hooks_.Say(Check_->Count() == 0 ? tr("Check: no problems") : Check_->Heading());
}

void TFileTools::ListCheck() {
  MadeCheckList();
  const TFileIdentity& Seen = Session_.FileSeen();
  // The problems of the records are the table's; those of the file's size, of the file as
  // last read or saved (a save writes the whole table).
  const QStringList Problems =
      FileProblems(Session_.Table(), Seen.Exists ? Seen.Size : sizeof(TItemTable));
  const QString Name = Shown(Session_.FileName());
  Check_->SetLines(
      Problems.isEmpty()
          ? tr("Check of %1 as the table holds it: no problems").arg(Name)
          : tr("Check of %1 as the table holds it: %n problem(s); a double-click goes to the "
               "slot, F7 and Shift+F7 to the next and previous one",
               nullptr, int(Problems.size()))
                .arg(Name),
      CheckLines(Name, Problems));
}

// The base is read into a local table, so a failed read leaves Other_, its name and the comparison
// shown as they were.
void TFileTools::Compare() {
  if (!Commit()) return;
  const std::string File = Choose(TChoice::Compare, TFormat::Csv);
  if (File.empty()) return;
  TItemTable Other{};
  try {
    ReadFromFileReadOnly(Other, File);
  } catch (const EInOutError& Error) {
    Hooks_.ShowProblem(tr("%1 could not be read: %2").arg(Shown(File), Reason(Error)));
    return;
  }
  Other_ = Other;
  OtherName_ = Shown(File);
  ListComparison();
  ShowDock(CompareDock_, Compare_);
  Hooks_.Say(Compare_->Heading());
}

void TFileTools::ListComparison() {
  MadeCompareList();
  // The differences run from the table to Other_, and are listed anew each time the table's
  // records change while the dock is not hidden.
  const std::vector<TSlotChange> Changes = BaseDiff(Session_.Table(), Other_);
  Compare_->SetLines(
      Changes.empty()
          ? tr("The table and %1 hold the same bytes").arg(OtherName_)
          : tr("From the table to %1, as diff tells it: %n slot(s) differ; a double-click goes "
               "to the slot",
               nullptr, int(Changes.size()))
                .arg(OtherName_),
      ChangeLinesOf(Changes));
}

void TFileTools::NextProblem() { Walk(true); }

void TFileTools::PreviousProblem() { Walk(false); }

void TFileTools::Walk(bool Forward) {
  if (!Commit()) return;
  // With no list shown, F7 checks the table first.
  if (!Walked_ || !Walked_->isVisible()) {
    ListCheck();
    ShowDock(CheckDock_, Check_);
  }
  // Next and Previous return false when there is no line to go to.
  if (!(Forward ? Walked_->Next() : Walked_->Previous())) Hooks_.Say(tr("No problem to go to"));
}

// Only panels whose docks are not hidden are brought up to date; Check and Compare rebuild theirs
// when run again.
void TFileTools::RecordsChanged() {
  if (ImportDock_ && !ImportDock_->isHidden()) Import_->TableChanged();
  if (CheckDock_ && !CheckDock_->isHidden()) ListCheck();
  if (CompareDock_ && !CompareDock_->isHidden()) ListComparison();
}

void TFileTools::GoTo(const TCellTarget& Target) {
  if (!Commit()) return;
  // Hooks_.GoTo returns false when no row shows the slot, which is then told by its number.
  if (!Hooks_.GoTo(Target))
    Hooks_.Say(tr("Slot %1 is not in the table as shown: it is empty, or the filters hide it")
                   .arg(Target.Slot));
}
