// The merge's question: the slots that the table and the file changed differently, each with
// ours and theirs side by side, for the user to choose one of them in each (or all of ours,
// or all of theirs). Nothing is changed here: the window applies what was chosen.
#pragma once

#include <QDialog>

#include <vector>

#include "table/file_merge.h"

class QAbstractItemModel;
class QButtonGroup;
class QLabel;
class QPushButton;

class TMergeDialog : public QDialog {
  Q_OBJECT

 public:
  // Headers gives the columns' names; Saving says that accepting saves too.
  TMergeDialog(const QString& FileName, const TItemTable& Ours, const TFileMerge& Merge,
               bool Saving, const QAbstractItemModel& Headers, QWidget* Parent = nullptr);

  // For each conflict, in slot order: true = theirs. Complete once the dialog is accepted.
  std::vector<bool> TakeTheirs() const;

 private:
  void ChooseAll(bool Theirs);
  void UpdateChosen();

  std::vector<QButtonGroup*> Choices_;  // per conflict: button 0 ours, 1 theirs
  QLabel* Chosen_;
  QPushButton* Merge_;
};
