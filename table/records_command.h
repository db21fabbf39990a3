// One undo step of the table window: the records it touched, before and after.
#pragma once

#include <QUndoCommand>

#include "table/record_change.h"

class TItemTableModel;

class TRecordsCommand : public QUndoCommand {
 public:
  // Text is shared, not copied, when the caller keeps it: many steps hold one text.
  TRecordsCommand(TItemTableModel* Model, const QString& Text, TRecordChanges Changes);
  void redo() override;
  void undo() override;

 private:
  TItemTableModel* Model_;
  TRecordChanges Changes_;
};
