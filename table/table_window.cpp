/*
 * Runs the table window. An editing session holds the table and its file, a model shows the table
 * with an undo stack, and a sorting, filtering proxy feeds the view. Whole-record edits are
 * computed by the pure functions of table_edits and pushed to the model, one undo step each. Each
 * action first commits any open editor and gives up when the editor refuses its input. Short news
 * goes to the status bar, and problems also to a message bar above the table. Leaving a base or
 * closing asks about unsaved changes, unless the session is ending.
 */
#include "table/table_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "item_base/create_error.h"
#include "item_base/in_out_error.h"
#include "item_base/numbered_backup.h"
#include "item_text/file_error_text.h"
#include "item_text/final_period.h"
#include "table/backups_dialog.h"
#include "table/changed_file_bar.h"
#include "table/column_filter.h"
#include "table/file_tools.h"
#include "table/filter_bar.h"
#include "table/item_proxy_model.h"
#include "table/item_table_model.h"
#include "table/item_table_view.h"
#include "table/other_changes.h"
#include "table/per_user_base.h"
#include "table/record_change.h"
#include "table/table_column.h"
#include "table/table_edits.h"

namespace {

// Decodes the file name's bytes with the system's file name encoding, for display only.
QString Shown(const std::string& FileName) { return QFile::decodeName(FileName.c_str()); }

// The widths a first start gives the columns, in average characters.
constexpr int ColumnChars[ColumnCount] = {6, 32, 12, 10, 8, 12, 14};

}  // namespace

// Builds the models, then the widgets, then the signal connections and the actions, and only then
// restores the settings and loads the base, so the first load already has a view and counts to
// update.
TTableWindow::TTableWindow(const std::string& FileName, QWidget* Parent)
    : QMainWindow(Parent), Session_(Table_, FileName) {
  setObjectName(QStringLiteral("TableWindow"));
  // The model reads both the live table and the session's saved copy.
  Model_ = new TItemTableModel(Table_, Session_.Saved(), this);
  Model_->SetUndoStack(&Stack_);
  Proxy_ = new TItemProxyModel(Model_, this);

  auto* Central = new QWidget(this);
  auto* Layout = new QVBoxLayout(Central);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  Message_ = new QLabel(Central);
  Message_->setObjectName(QStringLiteral("MessageBar"));
  Message_->setAccessibleName(tr("Message"));
  Message_->setWordWrap(true);
  Message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Message_->setFrameShape(QFrame::StyledPanel);
  Message_->setMargin(6);
  // Hidden until ShowProblem fills it; each Load hides it again.
  Message_->hide();
  View_ = new TItemTableView(Central);
  View_->setObjectName(QStringLiteral("Items"));
  View_->setModel(Proxy_);
  View_->setAccessibleName(tr("Items"));
  View_->setAccessibleDescription(
      tr("The used slots of the base; F2 or typing edits a cell, a header click sorts"));
  Filters_ = new TFilterBar(View_, Central);
  // The other-changes bar asks and runs dialogs through the window's own Ask and RunDialog, so
  // their hooks cover it too.
  OtherChanges_ = new TOtherChanges(
      Session_, *Model_, *View_,
      [this](const QString& Question, const QStringList& Answers, int Default) {
        return Ask(Question, Answers, Default);
      },
      [this](QDialog& Dialog) { return RunDialog(Dialog); }, Central);
  connect(OtherChanges_, &TOtherChanges::Said, this, &TTableWindow::Say);
  connect(OtherChanges_, &TOtherChanges::Problem, this, &TTableWindow::ShowProblem);
  Session_.SetBackup(DefaultBackupControl());
  Layout->addWidget(Message_);
  Layout->addWidget(OtherChanges_->Bar());
  Layout->addWidget(Filters_);
  Layout->addWidget(View_);
  setCentralWidget(Central);

  Order_ = new QLabel(this);
  Order_->setText(tr("Not re-sorted or re-filtered since the last change: F5 does it"));
  Order_->hide();
  Counts_ = new QLabel(this);
  Counts_->setObjectName(QStringLiteral("Counts"));
  statusBar()->addPermanentWidget(Order_);
  statusBar()->addPermanentWidget(Counts_);

  QHeaderView* Header = View_->horizontalHeader();
  // The first sort is set before SortBy is connected, so it does not pass through SortBy's editor
  // check.
  Header->setSortIndicator(SlotColumn, Qt::AscendingOrder);
  Proxy_->sort(SlotColumn, Qt::AscendingOrder);
  connect(Header, &QHeaderView::sortIndicatorChanged, this, &TTableWindow::SortBy);
  connect(Filters_, &TFilterBar::TextFilterChanged, this, &TTableWindow::TextFilterChanged);
  connect(Filters_, &TFilterBar::ListFilterChanged, this, &TTableWindow::ListFilterChanged);
  connect(Filters_, &TFilterBar::Done, this, [this] { View_->setFocus(Qt::OtherFocusReason); });
  connect(View_, &TItemTableView::Refused, this, &TTableWindow::Say);
  // The new item's row goes when its name editor closes without a name.
  connect(View_, &TItemTableView::EditorClosed, this, [this] {
    if (Model_->Adding()) Model_->CancelAdd();
  });
  connect(Model_, &TItemTableModel::RecordsChanged, this, &TTableWindow::RecordsChanged);
  // Counts the new source rows that the filters hide; actions zero HiddenNewRows_ before they
  // change records and read it afterwards.
  connect(Model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int First, int Last) {
            for (int Row = First; Row <= Last; ++Row)
              HiddenNewRows_ += !Proxy_->mapFromSource(Model_->index(Row, 0)).isValid();
          });
  connect(Proxy_, &TItemProxyModel::StaleChanged, Order_, &QLabel::setVisible);
  // After rows come or go, or the proxy's layout changes, the view's KeepCurrentCell runs.
  for (const auto Signal : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::rowsInserted})
    connect(Proxy_, Signal, View_, &TItemTableView::KeepCurrentCell);
  connect(Proxy_, &QAbstractItemModel::layoutChanged, View_, &TItemTableView::KeepCurrentCell);

  FileTools_ = new TFileTools(
      this, Model_, View_, Session_,
      {[this](const QString& Text) { Say(Text); },
       [this](const QString& Text) { ShowProblem(Text); },
       [this](const TCellTarget& Target) {
         // Going to a cell fails when the slot has no row or the filters hide that row.
         const int Row = Model_->RowOfSlot(Target.Slot);
         const QModelIndex Cell =
             Row < 0 ? QModelIndex() : Proxy_->mapFromSource(Model_->index(Row, Target.Column));
         if (!Cell.isValid()) return false;
         GoToRow(Cell.row(), Target.Column);
         View_->setFocus(Qt::OtherFocusReason);
         return true;
       }});
  // Comes after FileTools_ exists, since the File and Tools menus take entries from it.
  MakeActions();
  // Sees the Quit that the session manager's end of the session sends to the application.
  QCoreApplication::instance()->installEventFilter(this);
  // Column widths and the window size come before the first load, which then goes to the first
  // row.
  RestoreSettings();
  Load();
  UpdateTitle();
  View_->setFocus(Qt::OtherFocusReason);
}

TTableWindow::~TTableWindow() {
  // The view before the models: Qt 6.4's accessible table keeps cells that ask the model.
  // The models before the table and the session they read, which are members.
  delete centralWidget();
  delete Proxy_;
  delete Model_;
}

// Added to the window as well as to a menu, so its shortcut works anywhere in the window; the
// window owns the action.
QAction* TTableWindow::MakeAction(const char* Name, const QString& Text,
                                  const QList<QKeySequence>& Keys, std::function<void()> Run) {
  auto* Action = new QAction(Text, this);
  Action->setObjectName(QLatin1String(Name));
  Action->setShortcuts(Keys);
  connect(Action, &QAction::triggered, this, std::move(Run));
  addAction(Action);
  return Action;
}

void TTableWindow::MakeActions() {
  QMenu* File = menuBar()->addMenu(tr("&File"));
  File->addAction(MakeAction("OpenAction", tr("&Open…"), {QKeySequence(Qt::CTRL | Qt::Key_O)},
                             [this] { OpenFile(); }));
  File->addAction(MakeAction("OpenPerUserAction", tr("Open &Your Own Base"), {},
                             [this] { OpenPerUserBase(); }));
  File->addSeparator();
  File->addAction(MakeAction("SaveAction", tr("&Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                             [this] { SaveFromMenu(); }));
  File->addAction(
      MakeAction("RevertAction", tr("&Revert to Saved…"), {}, [this] { RevertToSaved(); }));
  File->addAction(MakeAction("BackupsAction", tr("&Backups…"), {}, [this] { OpenBackup(); }));
  File->addSeparator();
  FileTools_->AddFileEntries(File);
  File->addSeparator();
  File->addAction(MakeAction("CloseAction", tr("&Close"), {QKeySequence(Qt::CTRL | Qt::Key_W)},
                             [this] { close(); }));
  // Every window closes as the user closes it, asking about unsaved changes; not
  // QCoreApplication::quit, which is the end of the session's way to close.
  File->addAction(MakeAction("QuitAction", tr("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                             [] { QApplication::closeAllWindows(); }));

  QMenu* Edit = menuBar()->addMenu(tr("&Edit"));
  UndoAction_ = MakeAction("UndoAction", tr("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                           [this] { Undo(); });
  RedoAction_ = MakeAction(
      "RedoAction", tr("&Redo"),
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
      [this] { Redo(); });
  Edit->addAction(UndoAction_);
  Edit->addAction(RedoAction_);
  Edit->addSeparator();
  Edit->addAction(MakeAction("AddAction", tr("&Add Item"),
                             {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_N)},
                             [this] { AddItem(); }));
  Edit->addAction(MakeAction("CloneAction", tr("C&lone Items"),
                             {QKeySequence(Qt::CTRL | Qt::Key_D)}, [this] { CloneItems(); }));
  // The Delete key alone: Qt's standard Delete also means Ctrl+D on X11, which is Clone here.
  Edit->addAction(MakeAction("DeleteAction", tr("&Delete Items"), {QKeySequence(Qt::Key_Delete)},
                             [this] { DeleteItems(); }));
  Edit->addSeparator();
  Edit->addAction(MakeAction("CloseGapsAction", tr("Close &Gaps"), {}, [this] { CloseGaps(); }));
  Edit->addSeparator();
  MakeManyRowsActions(Edit);
  // The Undo and Redo entries name the step they would take, such as "Undo Delete 2 items".
  connect(&Stack_, &QUndoStack::undoTextChanged, this, [this](const QString& Step) {
    UndoAction_->setText(Step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(Step));
  });
  connect(&Stack_, &QUndoStack::redoTextChanged, this, [this](const QString& Step) {
    RedoAction_->setText(Step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(Step));
  });
  connect(&Stack_, &QUndoStack::canUndoChanged, UndoAction_, &QAction::setEnabled);
  connect(&Stack_, &QUndoStack::canRedoChanged, RedoAction_, &QAction::setEnabled);
  // Off at first, because the empty stack emits no change until its first step.
  UndoAction_->setEnabled(false);
  RedoAction_->setEnabled(false);

  QMenu* View = menuBar()->addMenu(tr("&View"));
  View->addAction(MakeAction("RefreshAction", tr("&Re-sort and Re-filter"),
                             {QKeySequence(Qt::Key_F5)}, [this] { RefreshView(); }));
  View->addAction(MakeAction("FindAction", tr("&Filter This Column"),
                             {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { FindInColumn(); }));
  View->addSeparator();
  View->addAction(MakeAction("NextChangedAction", tr("&Next Changed Row"),
                             {QKeySequence(Qt::Key_F6)}, [this] { NextChanged(); }));
  View->addAction(MakeAction("PreviousChangedAction", tr("&Previous Changed Row"),
                             {QKeySequence(Qt::SHIFT | Qt::Key_F6)},
                             [this] { PreviousChanged(); }));

  FileTools_->AddToolsEntries(menuBar()->addMenu(tr("&Tools")));

  QMenu* Help = menuBar()->addMenu(tr("&Help"));
  Help->addAction(MakeAction("AboutAction", tr("&About"), {}, [this] { ShowAbout(); }));
}

// When RunDialog_ is set, it runs the dialog in place of exec, and its result is returned as
// exec's would be.
int TTableWindow::RunDialog(QDialog& Dialog) {
  return RunDialog_ ? RunDialog_(Dialog) : Dialog.exec();
}

// Builds a question box: the first answer accepts, the last rejects and is the Escape button, and
// the ones between are destructive. With Save, Discard and Cancel that is accept, destructive and
// reject. Default must index Answers.
int TTableWindow::Ask(const QString& Question, const QStringList& Answers, int Default) {
  if (Ask_) return Ask_(Question, Answers, Default);
  QMessageBox Box(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")), Question,
                  QMessageBox::NoButton, this);
  std::vector<QPushButton*> Buttons;
  for (qsizetype At = 0; At < Answers.size(); ++At) {
    const auto Role = At + 1 == Answers.size() ? QMessageBox::RejectRole
                      : At == 0                ? QMessageBox::AcceptRole
                                               : QMessageBox::DestructiveRole;
    Buttons.push_back(Box.addButton(Answers[At], Role));
  }
  Box.setDefaultButton(Buttons[std::size_t(Default)]);
  Box.setEscapeButton(Buttons.back());
  Box.exec();
  const auto Chosen = std::find(Buttons.begin(), Buttons.end(), Box.clickedButton());
  // Any end that finds no answer's button counts as the last answer.
  return Chosen == Buttons.end() ? int(Buttons.size()) - 1 : int(Chosen - Buttons.begin());
}

void TTableWindow::Load() {
  Message_->hide();
  // BeginReload and EndReload bracket the read, a caught failure included, so the model sees the
  // table as it now is.
  Model_->BeginReload();
  QString Problem;
  bool Missing = false;
  try {
    Session_.Load();
  } catch (const EInOutError& Error) {
    // Only an absent file counts as a new empty base; any other failure is a problem.
    Missing = Error.ErrorCode == InOutCode::FileNotFound && !Session_.FileSeen().Exists;
    Problem = WithFinalPeriod(FileErrorText(Error));
  }
  Model_->EndReload();
  // The undo steps held changes to the table from before this read, so they are dropped.
  Stack_.clear();
  Proxy_->Refresh();
  GoToRow(0, NameColumn);
  // Rows start at their slot: going to the name cell before the window has its size would
  // otherwise leave the slot column scrolled out of sight.
  View_->horizontalScrollBar()->setValue(0);
  // The outcome is told only once the view is set up: a missing file is news, and a failed read is
  // a problem.
  const QString Name = Shown(Session_.FileName());
  if (Missing)
    Say(tr("%1 does not exist yet: the base is empty, and Save makes the file").arg(Name));
  else if (!Problem.isEmpty())
    ShowProblem(tr("%1 could not be read: %2 Nothing is written to it unless you save.")
                    .arg(Name, Problem));
  else
    Say(tr("Read %1").arg(Name));
  // The other-changes bar learns of the file, after a failed read as well.
  OtherChanges_->FileNameChanged();
}

// True when the base may be left: the open editor took its input and nothing is unsaved, or the
// user discarded the changes, or a save left nothing unsaved.
bool TTableWindow::MayLeaveBase() {
  if (!View_->CommitOpenEditor()) return false;
  if (!Session_.HasUnsavedChanges()) return true;
  enum { SaveAnswer, Discard, Cancel };
  switch (Ask(tr("The base has changes that are not saved. Save them?"),
              {tr("Save"), tr("Discard"), tr("Cancel")}, SaveAnswer)) {
    case SaveAnswer:
      return Save();
    case Discard:
      return true;
    default:
      return false;
  }
}

void TTableWindow::OpenBase(const std::string& FileName) {
  // The file name changes only once the old base may be left.
  if (!MayLeaveBase()) return;
  Session_.SetFileName(FileName);
  Load();
  UpdateTitle();
}

void TTableWindow::OpenFile() {
  std::string Chosen;
  if (ChooseFile_) {
    Chosen = ChooseFile_();
  } else {
    const QString Picked = QFileDialog::getOpenFileName(this, tr("Open a Base"), QString(),
                                                        tr("Items files (*.dat);;All files (*)"));
    // encodeName gives the bytes the system spells the name with; an empty string means the dialog
    // was cancelled.
    Chosen = Picked.isEmpty() ? std::string() : QFile::encodeName(Picked).toStdString();
  }
  if (!Chosen.empty()) OpenBase(Chosen);
}

void TTableWindow::OpenPerUserBase() {
  // An empty name means HOME is not set; a non-empty text from MakePerUserFolders is the problem.
  const std::string FileName = PerUserItemsFile();
  if (FileName.empty()) {
    ShowProblem(tr("HOME is not set, so there is no base of your own."));
    return;
  }
  if (const std::string Problem = MakePerUserFolders(FileName); !Problem.empty()) {
    ShowProblem(tr("Your own base cannot be kept: %1.").arg(Shown(Problem)));
    return;
  }
  OpenBase(FileName);
}

// Each kind of failure gets its own text; all but an unconfirmed save leave the stack's clean
// point where it was.
bool TTableWindow::Save() {
  if (!View_->CommitOpenEditor()) return false;
  const QString Name = Shown(Session_.FileName());
  try {
    // Before writing over a file that changed since it was seen, the session asks the
    // other-changes bar.
    const bool Written = Session_.Save([this] { return OtherChanges_->MayWriteOver(); });
    if (!Written) {
      Say(tr("Not saved: %1 is left as the other program wrote it").arg(Name));
      return false;
    }
  } catch (const EUnconfirmedSave& Error) {
    // In place, but maybe not on the disk: it counts as saved, and closing asks again.
    Stack_.setClean();
    Model_->SavedChanged();
    ShowProblem(tr("The base was saved, but the system could not confirm that it reached the "
                   "disk: %1 Save again once the cause is mended.")
                    .arg(WithFinalPeriod(InOutCodeText(Error.ErrorCode))));
    return false;
  } catch (const EBackupFailed& Error) {
    ShowProblem(tr("%1 was not saved, because its backup %2 could not be made: %3 The file is as "
                   "it was.")
                    .arg(Name, Shown(Error.Backup), WithFinalPeriod(InOutCodeText(Error.Reason))));
    return false;
  } catch (const EInOutError& Error) {
    ShowProblem(tr("%1 was not saved: %2").arg(Name, WithFinalPeriod(FileErrorText(Error))));
    return false;
  } catch (const EFCreateError& Error) {
    ShowProblem(tr("%1 was not saved: %2").arg(Name, WithFinalPeriod(FileErrorText(Error))));
    return false;
  }
  // Only a full save hides an earlier problem; the result is true only when nothing is left
  // unsaved.
  Message_->hide();
  Stack_.setClean();
  Model_->SavedChanged();
  Say(tr("Saved %1").arg(Name));
  return !Session_.HasUnsavedChanges();
}

void TTableWindow::SaveFromMenu() { Save(); }

void TTableWindow::RevertToSaved() {
  if (!View_->CommitOpenEditor()) return;
  // Reverting is the set of changes from the live table back to the saved one, pushed as a single
  // undo step.
  TRecordChanges Changes = ChangesBetween(Table_, Session_.Saved());
  if (Changes.empty()) {
    Say(tr("Nothing to revert: the base is as last read or saved"));
    return;
  }
  enum { Revert, Cancel };
  // Cancel is the default, so Enter does not revert.
  if (Ask(tr("Undo every change since the base was last read or saved? Undo brings them back."),
          {tr("Revert"), tr("Cancel")}, Cancel) != Revert)
    return;
  Model_->Push(tr("Revert to saved"), std::move(Changes));
  Say(tr("Reverted to the base as last read or saved"));
}

void TTableWindow::OpenBackup() {
  if (!View_->CommitOpenEditor()) return;
  try {
    // The dialog lists the file's numbered backups; reading them may throw, which the catch below
    // reports.
    TBackupsDialog Dialog(Session_.FileName(), Table_, this);
    if (Dialog.Empty()) {
      Say(tr("%1 has no numbered backups yet: each save keeps the file as it was")
              .arg(Shown(Session_.FileName())));
      return;
    }
    if (RunDialog(Dialog) != QDialog::Accepted || !Dialog.Chosen()) return;
    // The backup replaces the table only as an undo step; the file stays untouched until a save.
    Model_->Push(tr("Open backup %1").arg(Dialog.ChosenName()),
                 ChangesBetween(Table_, *Dialog.Chosen()));
    Say(tr("Opened the backup %1 in the table; save to keep it").arg(Dialog.ChosenName()));
  } catch (const EInOutError& Error) {
    ShowProblem(tr("The backups of %1 cannot be listed: %2")
                    .arg(Shown(Session_.FileName()), WithFinalPeriod(FileErrorText(Error))));
  }
}

void TTableWindow::AddItem() {
  // While a new row is pending, the open editor is not committed first.
  if (!Model_->Adding() && !View_->CommitOpenEditor()) return;
  // A negative row means no slot is free.
  const int Row = Model_->StartAdd();
  if (Row < 0) {
    Say(tr("The base is full: all 1001 slots are used"));
    return;
  }
  const QModelIndex Cell = Proxy_->mapFromSource(Model_->index(Row, NameColumn));
  // The new row is scrolled to and made the only selection and the current row before its name
  // editor opens.
  View_->scrollTo(Cell);
  View_->selectionModel()->setCurrentIndex(
      Cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  View_->setFocus(Qt::OtherFocusReason);
  // When the name editor closes without a name, the EditorClosed connection takes the row away
  // again.
  View_->edit(Cell);
  Say(tr("A new item in slot %1: type its name; without one nothing is added")
          .arg(Model_->SlotAt(Row)));
}

void TTableWindow::CloneItems() {
  if (!View_->CommitOpenEditor()) return;
  const std::vector<std::uint16_t> Slots = SelectedSlots();
  if (Slots.empty()) {
    Say(tr("Select the items to clone"));
    return;
  }
  // Nothing comes back when the selection needs more slots than are free.
  const std::optional<TRecordEdit> Edit = CloneSlots(Table_, Slots);
  if (!Edit) {
    // Two texts: no slot free at all, or fewer free slots than items selected.
    const std::size_t Free = EmptySlotCount(Table_);
    Say(Free == 0
            ? tr("The base is full: all 1001 slots are used")
            // Fewer free than selected, so at least two are selected: the count
            // that needs its plural forms is the free one.
            : tr("Nothing cloned: %1 items selected, but only %n slot(s) free", nullptr, int(Free))
                  .arg(Slots.size()));
    return;
  }
  // Reset before the push, so that the rowsInserted counter counts only the clone's rows.
  HiddenNewRows_ = 0;
  Model_->Push(tr("Clone %n item(s)", nullptr, int(Slots.size())), Edit->Changes);
  QStringList Into;
  for (const std::uint16_t Slot : Edit->NewSlots) Into << QString::number(Slot);
  // The count, not the list, takes the plural forms: a list of 21 slots is no single one.
  QString Told =
      Into.size() == 1
          ? tr("Cloned into slot %1").arg(Into.front())
          : tr("Cloned %n items into slots %1", nullptr, int(Into.size())).arg(Into.join(u", "));
  if (HiddenNewRows_ > 0) Told += tr("; %n of them hidden by the filters", nullptr, HiddenNewRows_);
  // The clones become the selection, as far as the filters show them.
  SelectSlots(Edit->NewSlots);
  Say(Told);
}

void TTableWindow::DeleteItems() {
  if (!View_->CommitOpenEditor()) return;
  const std::vector<std::uint16_t> Slots = SelectedSlots();
  if (Slots.empty()) {
    Say(tr("Select the items to delete"));
    return;
  }
  // The current row's place is kept: deleting the last of 10 shown rows, row 9, lands on row 8.
  const int Row = View_->currentIndex().row();
  const TRecordEdit Edit = DeleteSlots(Table_, Slots);
  Model_->Push(tr("Delete %n item(s)", nullptr, int(Slots.size())), Edit.Changes);
  // When no row is left shown, the cursor is left alone.
  if (Proxy_->rowCount() > 0)
    GoToRow(std::clamp(Row, 0, Proxy_->rowCount() - 1), View_->currentIndex().column());
  QString Told = tr("Deleted %n item(s)", nullptr, int(Slots.size()));
  if (!Edit.Moves.empty()) Told += tr("; moved: %1").arg(MovesText(Edit.Moves));
  Say(Told);
}

void TTableWindow::CloseGaps() {
  if (!View_->CommitOpenEditor()) return;
  // The free function, qualified because this method has the same name.
  const TRecordEdit Edit = ::CloseGaps(Table_);
  // No moves means no used slot lies behind an empty one.
  if (Edit.Moves.empty()) {
    Say(tr("No gaps: the Items Base window lists every item"));
    return;
  }
  Model_->Push(tr("Close gaps"), Edit.Changes);
  Say(tr("Gaps closed; moved: %1").arg(MovesText(Edit.Moves)));
}

// Gives text such as "slot 12 to 3, slot 15 to 4".
QString TTableWindow::MovesText(
    const std::vector<std::pair<std::uint16_t, std::uint16_t>>& Moves) const {
  QStringList Parts;
  for (const auto& [From, To] : Moves) Parts << tr("slot %1 to %2").arg(From).arg(To);
  return Parts.join(QStringLiteral(", "));
}

// HiddenNewRows_ is zeroed first, so the message counts only the rows this undo brought back under
// the filters.
void TTableWindow::Undo() {
  if (!View_->CommitOpenEditor() || !Stack_.canUndo()) return;
  HiddenNewRows_ = 0;
  // Read before the undo, because once the stack moves on, undoText names another step.
  const QString Step = Stack_.undoText();
  Stack_.undo();
  Say(HiddenNewRows_ > 0
          ? tr("Undone: %1; %n row(s) back but hidden by the filters", nullptr, HiddenNewRows_)
                .arg(Step)
          : tr("Undone: %1").arg(Step));
}

void TTableWindow::Redo() {
  if (!View_->CommitOpenEditor() || !Stack_.canRedo()) return;
  HiddenNewRows_ = 0;
  const QString Step = Stack_.redoText();
  Stack_.redo();
  Say(HiddenNewRows_ > 0
          ? tr("Redone: %1; %n row(s) back but hidden by the filters", nullptr, HiddenNewRows_)
                .arg(Step)
          : tr("Redone: %1").arg(Step));
}

void TTableWindow::RefreshView() {
  if (!View_->CommitOpenEditor()) return;
  // F5 re-sorts and re-filters on demand; the current cell is kept and scrolled into view.
  Proxy_->Refresh();
  View_->KeepCurrentCell();
  if (View_->currentIndex().isValid()) View_->scrollTo(View_->currentIndex());
  UpdateCounts();
}

void TTableWindow::FindInColumn() {
  const QModelIndex Current = View_->currentIndex();
  // Without a current cell, the Name filter takes the focus.
  Filters_->FocusFilter(Current.isValid() ? Current.column() : NameColumn);
}

void TTableWindow::NextChanged() { GoToChanged(true); }

void TTableWindow::PreviousChanged() { GoToChanged(false); }

void TTableWindow::GoToChanged(bool Forward) {
  if (!View_->CommitOpenEditor()) return;
  const int Rows = Proxy_->rowCount();
  const int From = View_->currentIndex().isValid() ? View_->currentIndex().row() : -1;
  for (int Step = 1; Step <= Rows; ++Step) {
    // Wraps both ways: with 5 rows, going back from row 0 gives (-1 % 5 + 5) % 5 = 4. The last
    // step returns to the starting row, so that row is checked last, and with no rows there is no
    // step.
    const int Row = ((Forward ? From + Step : From - Step) % Rows + Rows) % Rows;
    // Proxy rows map to model rows before the changed check.
    if (Model_->IsChanged(Proxy_->mapToSource(Proxy_->index(Row, 0)).row())) {
      GoToRow(Row, View_->currentIndex().isValid() ? View_->currentIndex().column() : NameColumn);
      return;
    }
  }
  // Tells changed rows that the filters hide apart from no changed rows at all.
  Say(Model_->ChangedRows() > 0 ? tr("The changed rows are hidden by the filters")
                                : tr("No row is changed"));
}

void TTableWindow::ShowAbout() {
  QMessageBox::about(
      this, tr("About Items Base Table"),
      tr("<p><b>Items Base Table</b> %1</p><p>Find, sort and edit a base of game items "
         "in a table, with undo.</p>")
          .arg(QStringLiteral(VDMITEMS_VERSION)));
}

void TTableWindow::SortBy(int Column, Qt::SortOrder Order) {
  // A refused editor input keeps the old sort: the indicator is set back without calling SortBy
  // again.
  if (!View_->CommitOpenEditor()) {
    // The editor keeps its input and the view its order until the input is mended.
    const QSignalBlocker Quiet(View_->horizontalHeader());
    View_->horizontalHeader()->setSortIndicator(Proxy_->sortColumn(), Proxy_->sortOrder());
    return;
  }
  Proxy_->sort(Column, Order);
  View_->KeepCurrentCell();
  if (View_->currentIndex().isValid()) View_->scrollTo(View_->currentIndex());
}

void TTableWindow::TextFilterChanged(int Column, const QString& Text) {
  // A filter with a problem is still handed to the proxy, and its problem shows both on the filter
  // bar and in the status bar.
  TColumnFilter Filter = ParseColumnFilter(Text, IsNumberColumn(Column));
  Filters_->SetProblem(Column, Filter.Problem);
  if (!Filter.Problem.isEmpty())
    Say(tr("The %1 filter is not applied: %2")
            .arg(Model_->headerData(Column, Qt::Horizontal).toString(), Filter.Problem));
  Proxy_->SetTextFilter(Column, std::move(Filter));
  FiltersChanged();
}

void TTableWindow::ListFilterChanged(int Column, const std::optional<std::bitset<256>>& Allowed) {
  Proxy_->SetListFilter(Column, Allowed);
  FiltersChanged();
}

// The proxy is refreshed here, so a filter change takes effect at once, and the counts follow.
void TTableWindow::FiltersChanged() {
  View_->CommitOpenEditor();
  Proxy_->Refresh();
  View_->KeepCurrentCell();
  UpdateCounts();
}

void TTableWindow::RecordsChanged() {
  // The modified mark follows the byte comparison with the saved table, so undoing back to it
  // clears the mark.
  setWindowModified(Session_.HasUnsavedChanges());
  UpdateCounts();
}

void TTableWindow::UpdateCounts() {
  // Gives text such as "40 of 1001 slots used · shown 12 of 40 · 3 changed".
  QString Text = tr("%1 of %2 slots used · shown %3 of %4 · %5 changed")
                     .arg(Model_->UsedSlots())
                     .arg(SlotCount)
                     .arg(Proxy_->rowCount())
                     .arg(Model_->rowCount())
                     .arg(Model_->ChangedRows());
  if (const int NotListed = Model_->NotListedRows(); NotListed > 0)
    Text += tr(" · %1 not listed by the Items Base window").arg(NotListed);
  Counts_->setText(Text);
}

void TTableWindow::UpdateTitle() {
  // Qt shows its modified mark in place of [*] while windowModified is set.
  setWindowTitle(tr("%1[*] — Items Base Table").arg(Shown(Session_.FileName())));
  setWindowModified(Session_.HasUnsavedChanges());
}

// Without a timeout, the message stays until the next one.
void TTableWindow::Say(const QString& Text) { statusBar()->showMessage(Text); }

void TTableWindow::ShowProblem(const QString& Text) {
  Message_->setText(Text);
  Message_->show();
  // A problem shows in the message bar and also in the status bar.
  Say(Text);
}

std::vector<std::uint16_t> TTableWindow::SelectedSlots() const {
  std::vector<std::uint16_t> Slots;
  // The rows of the cells selected: a cell stands for its item.
  for (const QModelIndex& Cell : View_->selectionModel()->selectedIndexes())
    Slots.push_back(Model_->SlotAt(Proxy_->mapToSource(Cell).row()));
  // With nothing selected, the current cell's item counts.
  if (Slots.empty() && View_->currentIndex().isValid())
    Slots.push_back(Model_->SlotAt(Proxy_->mapToSource(View_->currentIndex()).row()));
  // Several cells of one row give one slot; the result is sorted, with each slot once.
  std::sort(Slots.begin(), Slots.end());
  Slots.erase(std::unique(Slots.begin(), Slots.end()), Slots.end());
  return Slots;
}

void TTableWindow::SelectSlots(const std::vector<std::uint16_t>& Slots) {
  QItemSelection Selection;
  QModelIndex First;
  // The column of the current cell, or Name, is where the new current cell lands.
  const int Column = View_->currentIndex().isValid() ? View_->currentIndex().column() : NameColumn;
  for (const std::uint16_t Slot : Slots) {
    const QModelIndex Shown = Proxy_->mapFromSource(Model_->index(Model_->RowOfSlot(Slot), Column));
    // Slots that the filters hide are left out of the selection.
    if (!Shown.isValid()) continue;
    if (!First.isValid()) First = Shown;
    Selection.select(Shown.siblingAtColumn(0), Shown.siblingAtColumn(ColumnCount - 1));
  }
  if (!First.isValid()) return;
  // The current cell moves without touching the selection, which the next call then replaces with
  // whole rows.
  View_->selectionModel()->setCurrentIndex(First, QItemSelectionModel::NoUpdate);
  View_->selectionModel()->select(Selection, QItemSelectionModel::ClearAndSelect);
  View_->scrollTo(First);
}

void TTableWindow::GoToRow(int ShownRow, int Column) {
  // Rows outside the shown range are ignored.
  if (ShownRow < 0 || ShownRow >= Proxy_->rowCount()) return;
  const QModelIndex Cell = Proxy_->index(ShownRow, Column);
  View_->selectionModel()->setCurrentIndex(
      Cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  View_->scrollTo(Cell);
}

void TTableWindow::RestoreSettings() {
  QSettings Settings;
  // The widths are read as a list; when fewer entries are stored than there are columns, the rest
  // get their defaults.
  const QList<QVariant> Widths = Settings.value(QStringLiteral("window/columnWidths")).toList();
  int AllColumns = 0;
  for (int Column = 0; Column < ColumnCount; ++Column) {
    const int Width = Column < Widths.size() ? Widths[Column].toInt() : 0;
    // A missing or non-positive stored width falls back to characters: with an average character
    // width of 7 pixels, Name gets 7 * 32 + 24 = 248.
    View_->setColumnWidth(
        Column, Width > 0 ? Width : fontMetrics().averageCharWidth() * ColumnChars[Column] + 24);
    AllColumns += View_->columnWidth(Column);
  }
  // A first start shows every column whole, beside the vertical scroll bar.
  const int Scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, View_);
  // Without stored geometry, the window is at least 120 characters wide, or wider when the
  // columns, scroll bar and frames need it, and 36 lines high.
  if (!restoreGeometry(Settings.value(QStringLiteral("window/geometry")).toByteArray()))
    resize(std::max(fontMetrics().averageCharWidth() * 120,
                    AllColumns + Scroll + 2 * View_->frameWidth() + 4),
           fontMetrics().height() * 36);
}

void TTableWindow::SaveSettings() const {
  QSettings Settings;
  // Stored under the window/ keys that RestoreSettings reads back.
  Settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
  QList<QVariant> Widths;
  for (int Column = 0; Column < ColumnCount; ++Column) Widths << View_->columnWidth(Column);
  Settings.setValue(QStringLiteral("window/columnWidths"), Widths);
}

void TTableWindow::closeEvent(QCloseEvent* Event) {
  // At the session's end the session manager waits for the program, and a question would hold
  // up the logout: nothing is asked or saved then, as in the designed window.
  if (!Quitting_ && !MayLeaveBase()) {
    Event->ignore();
    return;
  }
  // Settings are saved only on a close that goes through.
  SaveSettings();
  Event->accept();
}

bool TTableWindow::eventFilter(QObject* Watched, QEvent* Event) {
  // The Quit event is noted but not consumed, so the application still quits.
  if (Watched == QCoreApplication::instance() && Event->type() == QEvent::Quit) Quitting_ = true;
  return QMainWindow::eventFilter(Watched, Event);
}
