// The first row of a table (a CSV file, a sheet) read as its header: each cell names the field
// its column holds, by the field's name in any case, once.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

#include "item_formats/item_fields.h"

class THeaderRow {
 public:
  THeaderRow() { Columns_.fill(-1); }

  // Takes the next cell: the column At (its place in the row, or its sheet column) named Name.
  void Cell(qsizetype At, const QString& Name);

  // Whether any cell names a field: a first row that names none is no header at all.
  bool NamesAField() const { return NamesAField_; }

  // The column of each field in ItemFields' order, -1 where no cell names it.
  const std::array<qsizetype, FieldCount>& Columns() const { return Columns_; }

  // A cell that names no field, or a field an earlier cell named; Cell counts the cells taken
  // before it.
  struct TRefusedCell {
    qsizetype Cell;
    bool Repeated;
  };
  // In row order.
  const std::vector<TRefusedCell>& Refused() const { return Refused_; }

  // The fields that no cell names, in field order; the slot is not missed when the rows are
  // numbered in their order instead.
  std::vector<std::size_t> Missing(bool Renumber) const;

 private:
  std::array<qsizetype, FieldCount> Columns_;
  std::vector<TRefusedCell> Refused_;
  qsizetype Cells_ = 0;
  bool NamesAField_ = false;
};

// "unknown column "<name>"" or "column "<name>" is repeated", Name as the cell holds it.
QString RefusedColumnProblem(const THeaderRow::TRefusedCell& Refused, const QString& Name);

// "column "<field>" is missing"
QString MissingColumnProblem(std::size_t Field);
