// The lines the table window lists from the library's reports, each with the cell it leads to:
// an import's problems, the changes of a plan or a comparison, a check's problems.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

#include "item_changes/base_diff.h"
#include "item_formats/import_result.h"
#include "table/problem_list.h"

// The table's column of a field in ItemFields.
int ColumnOfField(std::size_t Field);

// Each problem as the tool prints it, leading to the cell of the row's slot, where the row
// names one, and of the field the problem begins with ("items.csv:7: price ..."); a problem of
// the whole input leads nowhere. Rows are told apart by their place in the input: a CSV line,
// a JSON array's element, a sheet's row whatever its column.
std::vector<TListedLine> ImportProblemLines(const TImport& Import);

// The lines of the changes as diff prints them, each leading to its slot and field.
std::vector<TListedLine> ChangeLinesOf(const std::vector<TSlotChange>& Changes);

// The check's problems ("slot 3: class 20 ...") prefixed by Name as check prints them, each
// leading to its slot and field.
std::vector<TListedLine> CheckLines(const QString& Name, const QStringList& Problems);
