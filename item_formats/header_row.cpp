/*
 * Cell matches each header cell to a field name. The first cell that names a field becomes its
 * column, and a later repeat or an unknown name goes into Refused. Missing lists the fields no
 * cell named, and the two problem functions word both kinds of message.
 */
#include "item_formats/header_row.h"

#include <QCoreApplication>

namespace {
struct THeaderRowTexts {
  Q_DECLARE_TR_FUNCTIONS(HeaderRow)
};
}  // namespace

void THeaderRow::Cell(qsizetype At, const QString& Name) {
  const auto Field = FieldNamed(Name);
  NamesAField_ = NamesAField_ || Field;
  // A repeat leaves the first column in place; the refused cell is marked Repeated only when it
  // did name a known field.
  if (!Field || Columns_[*Field] >= 0)
    Refused_.push_back({Cells_, bool(Field)});
  else
    Columns_[*Field] = At;
  ++Cells_;
}

std::vector<std::size_t> THeaderRow::Missing(bool Renumber) const {
  std::vector<std::size_t> Fields;
  for (std::size_t Field = 0; Field < FieldCount; ++Field)
    if (Columns_[Field] < 0 && !(Renumber && Field == SlotField)) Fields.push_back(Field);
  return Fields;
}

QString RefusedColumnProblem(const THeaderRow::TRefusedCell& Refused, const QString& Name) {
  return Refused.Repeated ? THeaderRowTexts::tr("column %1 is repeated").arg(Quoted(Name))
                          : THeaderRowTexts::tr("unknown column %1").arg(Quoted(Name));
}

QString MissingColumnProblem(std::size_t Field) {
  return THeaderRowTexts::tr("column \"%1\" is missing")
      .arg(QLatin1StringView(ItemFields[Field].Name));
}
