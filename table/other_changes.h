// What another program did to the window's file while it is open: watched, said in a bar
// above the table, and brought into the table by the three-way merge (file_merge.h) or, with
// nothing unsaved, a reload; each one undo step, and never a reload over unsaved work.
#pragma once

#include <QObject>

#include <functional>

class QDialog;
class TChangedFileBar;
class TEditingSession;
class TFileWatch;
class TItemTableModel;
class TItemTableView;

class TOtherChanges : public QObject {
  Q_OBJECT

 public:
  // The window's way to ask (as TTableWindow::TAsk) and to run a dialog.
  using TAsk = std::function<int(const QString& Question, const QStringList& Answers, int Default)>;
  using TRunDialog = std::function<int(QDialog& Dialog)>;

  // The bar is made in Window, to be placed there.
  TOtherChanges(TEditingSession& Session, TItemTableModel& Model, TItemTableView& View, TAsk Ask,
                TRunDialog RunDialog, QWidget* Window);

  TChangedFileBar* Bar() const { return Bar_; }

  // The question of a save that finds the file changed since it was read: Merge (the table
  // is merged, true), Overwrite (true) or Cancel (false, nothing changed). Save's AskOverwrite.
  bool MayWriteOver();
  // The session's file name may be another: watched from now on, and the bar told.
  void FileNameChanged();
  // Tells the bar how the file and the table are now.
  void Check();

 signals:
  void Said(const QString& Text);
  void Problem(const QString& Text);

 private:
  // Merges the file as it is now into the table as one step named Step; false when the file
  // cannot be read or the user cancels, with nothing changed. Saving: a save follows.
  bool MergeIn(bool Saving, const QString& Step);
  void MergeNow();
  void Reload();
  QString Name() const;

  TEditingSession& Session_;
  TItemTableModel& Model_;
  TItemTableView& View_;
  TAsk Ask_;
  TRunDialog RunDialog_;
  TChangedFileBar* Bar_;
  TFileWatch* Watch_;
};
