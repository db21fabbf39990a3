/*
 * Keeps the bar above the table in step with the session's file, and brings the file's current
 * content into the table on request. The watcher's touches and the model's record changes both
 * rerun Check, which compares the file's identity now with the one the session last saw. The bar's
 * Reload and Merge buttons run MergeIn, which reads the file, asks about conflicts, pushes the
 * result as one undo step and rebases the session on what was read. A save that finds the file
 * changed calls MayWriteOver.
 */
#include "table/other_changes.h"

#include <QDialog>
#include <QFile>

#include "item_base/editing_session.h"
#include "item_base/items_file.h"
#include "item_text/file_error_text.h"
#include "item_text/final_period.h"
#include "table/changed_file_bar.h"
#include "table/file_merge.h"
#include "table/file_watch.h"
#include "table/item_table_model.h"
#include "table/item_table_view.h"
#include "table/merge_dialog.h"
#include "table/record_change.h"

TOtherChanges::TOtherChanges(TEditingSession& Session, TItemTableModel& Model, TItemTableView& View,
                             TAsk Ask, TRunDialog RunDialog, QWidget* Window)
    : QObject(Window),
      Session_(Session),
      Model_(Model),
      View_(View),
      Ask_(std::move(Ask)),
      RunDialog_(std::move(RunDialog)),
      Bar_(new TChangedFileBar(Window)),
      Watch_(new TFileWatch(this)) {
  connect(Watch_, &TFileWatch::Touched, this, &TOtherChanges::Check);
  // A record change can add or remove unsaved work, which the bar shows.
  connect(&Model_, &TItemTableModel::RecordsChanged, this, &TOtherChanges::Check);
  connect(Bar_, &TChangedFileBar::ReloadClicked, this, &TOtherChanges::Reload);
  connect(Bar_, &TChangedFileBar::MergeClicked, this, &TOtherChanges::MergeNow);
}

QString TOtherChanges::Name() const { return QFile::decodeName(Session_.FileName().c_str()); }

void TOtherChanges::FileNameChanged() {
  Watch_->Watch(Session_.FileName());
  Check();
}

void TOtherChanges::Check() {
  // Our own saves and reads move FileSeen() along, so they raise nothing.
  const std::optional<TFileIdentity> Now = CurrentIdentity(Session_.FileName());
  TChangedFileBar::TState State = TChangedFileBar::AsRead;
  // Changed when the file exists with an identity other than the one seen. Removed only when it
  // was seen existing and is gone now. With no identity read, the bar stays AsRead.
  if (Now && Now->Exists && *Now != Session_.FileSeen())
    State = TChangedFileBar::Changed;
  else if (Now && !Now->Exists && Session_.FileSeen().Exists)
    State = TChangedFileBar::Removed;
  Bar_->Show(State, Session_.HasUnsavedChanges(), Name());
}

bool TOtherChanges::MayWriteOver() {
  enum { Merge, Overwrite, Cancel };
  switch (Ask_(tr("The file was changed by another program since it was read. Merge its changes "
                  "with the table's, or write over them?"),
               {tr("Merge…"), tr("Overwrite"), tr("Cancel")}, Merge)) {
    case Merge:
      return MergeIn(true, tr("Merge with the file"));
    case Overwrite:
      return true;
    default:
      return false;
  }
}

void TOtherChanges::MergeNow() {
  // The open editor's input is taken first so that the merge includes it; an editor that refuses
  // stops the merge and stays open.
  if (!View_.CommitOpenEditor()) return;
  if (MergeIn(false, tr("Merge with the file")))
    emit Said(tr("Merged with %1; nothing is saved yet").arg(Name()));
  View_.setFocus(Qt::OtherFocusReason);
}

void TOtherChanges::Reload() {
  if (!View_.CommitOpenEditor()) return;
  // The bar may be older than the last edit: never over unsaved work.
  if (Session_.HasUnsavedChanges()) {
    Check();
    return;
  }
  // With nothing unsaved the merge is the file as it is now, and it stays a step to undo.
  if (MergeIn(false, tr("Reload"))) emit Said(tr("Reloaded %1").arg(Name()));
  View_.setFocus(Qt::OtherFocusReason);
}

bool TOtherChanges::MergeIn(bool Saving, const QString& Step) {
  TFileMerge Merge;
  try {
    // Reads the file and merges it with the saved table and the current table; a read error
    // returns before anything has changed.
    Merge = MergeWithFile(Session_.FileName(), Session_.Saved(), Session_.Table());
  } catch (const EInOutError& Error) {
    emit Problem(tr("%1 could not be read, so nothing was merged: %2")
                     .arg(Name(), WithFinalPeriod(FileErrorText(Error))));
    return false;
  }
  std::vector<bool> TakeTheirs;
  if (!Merge.Merge.Conflicts.empty()) {
    TMergeDialog Dialog(Name(), Session_.Table(), Merge, Saving, Model_, Bar_->window());
    if (RunDialog_(Dialog) != QDialog::Accepted) return false;
    TakeTheirs = Dialog.TakeTheirs();
  }
  // The push compares against the table before the rebase. Rebase then takes what was read as
  // saved and Merge.Seen as the identity seen, so the next Check finds the file as read.
  Model_.Push(Step, ChangesBetween(Session_.Table(), Resolved(Merge, TakeTheirs)));
  Session_.Rebase(Merge.Theirs, Merge.Seen);
  Model_.SavedChanged();
  return true;
}
