/*
 * Wraps a list of record changes as one undo step: redo hands them to the model to apply forwards,
 * and undo to apply backwards.
 */
#include "table/records_command.h"

#include "table/item_table_model.h"

TRecordsCommand::TRecordsCommand(TItemTableModel* Model, const QString& Text,
                                 TRecordChanges Changes)
    : QUndoCommand(Text), Model_(Model), Changes_(std::move(Changes)) {
  Changes_.shrink_to_fit();
}

void TRecordsCommand::redo() { Model_->Apply(Changes_, true); }

void TRecordsCommand::undo() { Model_->Apply(Changes_, false); }
