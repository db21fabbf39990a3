// Copy and paste of the table window as tab-separated text, the way spreadsheets put cells on
// the clipboard and take them: cells into cells, each value checked as its editor checks it;
// whole rows with a header line, added or changed by slot as an import with --update does.
// Pure: the window chooses the cells and makes the changes one undo step.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "item_base/item_table.h"
#include "table/record_change.h"

class QAbstractItemModel;

// Tab-separated text: a field that holds a tab, a quote or a line break in double quotes, its
// quotes doubled; each row ends with a line break.
QString TabSeparatedText(const QList<QStringList>& Rows);

// The header of copied rows: the field names that export and import use, for the columns given.
QStringList RowsHeader(const std::vector<int>& Columns);

struct TPastedCells {
  QList<QStringList> Rows;
  // The first breach of the text's syntax, with its line; empty when there is none.
  QString Problem;
};

// The cells of tab-separated text; quoted fields as spreadsheets write them.
TPastedCells ReadPastedCells(const QString& Text);

// Whether the first row is a header naming two columns or more, each once, by the names import
// takes or by the table's own column titles (any case).
bool IsRowsHeader(const QStringList& Row, const QAbstractItemModel& Titles);

// Why a value is not taken: the slot and column it was for, when it was for a cell.
struct TPasteRefusal {
  int Slot = -1;
  int Column = -1;
  QString Text;
};

struct TPastePlan {
  TRecordChanges Changes;
  std::vector<TPasteRefusal> Refusals;
  int Values = 0;  // cells or rows taken
  int Added = 0;   // rows pasted into empty slots
};

struct TPasteCell {
  std::uint16_t Slot;
  int Column;
  QString Text;
};

// Each text checked as its cell's editor would check it; nothing changes while one is refused.
TPastePlan PlanCellPaste(const TItemTable& Table, const std::vector<TPasteCell>& Cells,
                         const QAbstractItemModel& Titles);

// Rows under a header, read by the import's CSV reader and planned as an import with --update:
// the rows' slots are changed or added, every other item stays; refused as the import refuses
// it. InputName names the text in the problems ("clipboard:3: ...").
TPastePlan PlanRowsPaste(const TItemTable& Table, const QString& Text,
                         const QAbstractItemModel& Titles, const QString& InputName);
