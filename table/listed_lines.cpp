#include "table/listed_lines.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include "item_formats/item_fields.h"
#include "table/table_column.h"

namespace {

// A sheet's cell "Items!E7" names its row as "Items!7": the row's problems lie in several
// columns, but its slot was read from one of them.
QString RowOfPlace(const QString& Place) {
  static const QRegularExpression Cell(QStringLiteral("!([A-Z]+)([0-9]+)$"));
  QString Row = Place;
  if (const QRegularExpressionMatch Match = Cell.match(Place); Match.hasMatch())
    Row.replace(Match.capturedStart(1), Match.capturedLength(1), QString());
  return Row;
}

// The library's problems whose words before the first value name their field, in whatever
// order the user's language puts them ("класс 20 вне списка", "пустое название (name)"); the
// slot column marks those that give the field's own name next ("поле price не заполнено").
struct TFieldWords {
  const char* Context;
  const char* Problem;
  int Column;
};
constexpr TFieldWords FieldWords[] = {
    {"FileProblems",
     QT_TRANSLATE_NOOP("FileProblems", "%1: class %2 is outside the class list (0 to %3)"),
     ClassColumn},
    {"FileProblems",
     QT_TRANSLATE_NOOP("FileProblems", "%1: grade %2 is outside the grade list (0 to %3)"),
     GradeColumn},
    {"FileProblems",
     QT_TRANSLATE_NOOP("FileProblems",
                       "%1: sale status %2 is outside the sale status list (0 to %3)"),
     TradeColumn},
    {"FileProblems",
     QT_TRANSLATE_NOOP("FileProblems",
                       "%1: name length %2 is above 30; only 30 name bytes are read"),
     NameColumn},
    {"FileProblems",
     QT_TRANSLATE_NOOP("FileProblems", "%1: name byte %2 has no character in Windows-1251"),
     NameColumn},
    {"FileProblems",
     QT_TRANSLATE_NOOP("FileProblems", "%1: name bytes %2 have no character in Windows-1251"),
     NameColumn},
    {"FileProblems", QT_TRANSLATE_NOOP("FileProblems", "%1: name byte %2 is a control character"),
     NameColumn},
    {"FileProblems", QT_TRANSLATE_NOOP("FileProblems", "%1: name bytes %2 are control characters"),
     NameColumn},
    {"ItemFields", QT_TRANSLATE_NOOP("ItemFields", "name is empty"), NameColumn},
    {"ItemFields", QT_TRANSLATE_NOOP("ItemFields", "name holds the control character U+%1"),
     NameColumn},
    {"ItemFields", QT_TRANSLATE_NOOP("ItemFields", "name %1 holds %2, which Windows-1251 lacks"),
     NameColumn},
    {"ItemFields",
     QT_TRANSLATE_NOOP("ItemFields", "name %1 holds the characters %2, which Windows-1251 lacks"),
     NameColumn},
    {"ItemFields", QT_TRANSLATE_NOOP("ItemFields", "name %1 is %2 characters long; at most %3 fit"),
     NameColumn},
    {"ItemFields", QT_TRANSLATE_NOOP("ItemFields", "%1 is missing"), SlotColumn},
    {"JsonFormat", QT_TRANSLATE_NOOP("JsonFormat", "%1 is missing"), SlotColumn},
};

// The column of the field named by its own name at the start of Message, or -1.
int ColumnOfFieldName(QStringView Message) {
  if (Message.startsWith(u"sale status")) return TradeColumn;
  const QStringView Word = Message.left(Message.indexOf(u' '));
  for (std::size_t Field = 0; Field < ItemFields.size(); ++Field)
    if (Word == QLatin1StringView(ItemFields[Field].Name)) return ColumnOfField(Field);
  return -1;
}

// The column of the field a message begins with; the slot column for any other message of
// the row ("slot 3 is repeated", "used, but behind ...").
int ColumnOfMessage(QStringView Message) {
  if (const int Column = ColumnOfFieldName(Message); Column >= 0) return Column;
  for (const TFieldWords& Words : FieldWords) {
    // The words as translated, without the place ("%1: ") the message starts with here.
    QString Lead = QCoreApplication::translate(Words.Context, Words.Problem);
    if (Lead.startsWith(u"%1: ")) Lead.remove(0, 4);
    if (const qsizetype Value = Lead.indexOf(u'%'); Value >= 0) Lead.truncate(Value);
    if (Lead.isEmpty() || !Message.startsWith(Lead)) continue;
    if (Words.Column != SlotColumn) return Words.Column;
    if (const int Column = ColumnOfFieldName(Message.sliced(Lead.size())); Column >= 0)
      return Column;
  }
  return SlotColumn;
}

}  // namespace

int ColumnOfField(std::size_t Field) {
  static constexpr int Columns[FieldCount] = {SlotColumn, ClassColumn, NameColumn, GradeColumn,
                                              CryColumn,  PriceColumn, TradeColumn};
  return Columns[Field];
}

std::vector<TListedLine> ImportProblemLines(const TImport& Import) {
  QHash<QString, std::uint16_t> SlotOfRow;
  // Worded here only, for an input refused: an accepted one lists its changes instead.
  for (std::size_t Slot = 0; Slot < SlotCount && Import.PlaceOf; ++Slot)
    if (Import.Names(Slot))
      SlotOfRow.insert(RowOfPlace(Import.PlaceOf(Import.Sources[Slot])), std::uint16_t(Slot));
  std::vector<TListedLine> Lines;
  for (const QString& Problem : Import.Errors.Shown()) {
    TListedLine Line{Problem, std::nullopt};
    // The place is the longest start, up to a ": ", that names a row: a place may hold ": "
    // itself ("base.json: items[3]").
    for (qsizetype End = Problem.lastIndexOf(QStringLiteral(": ")); End > 0;
         End = Problem.lastIndexOf(QStringLiteral(": "), End - 1)) {
      const auto Slot = SlotOfRow.constFind(RowOfPlace(Problem.left(End)));
      if (Slot == SlotOfRow.constEnd()) continue;
      Line.Target = TCellTarget{*Slot, ColumnOfMessage(QStringView(Problem).sliced(End + 2))};
      break;
    }
    Lines.push_back(std::move(Line));
  }
  return Lines;
}

std::vector<TListedLine> ChangeLinesOf(const std::vector<TSlotChange>& Changes) {
  std::vector<TListedLine> Lines;
  for (const TSlotChange& Change : Changes) {
    const QStringList Texts = ChangeLines(Change);
    for (qsizetype At = 0; At < Texts.size(); ++At) {
      // A changed slot's lines are its fields in order, then its unused bytes.
      const bool OfField =
          Change.Kind == TSlotChange::Changed && std::size_t(At) < Change.Fields.size();
      const int Column = OfField ? ColumnOfField(Change.Fields[std::size_t(At)].Field)
                         : Change.Kind == TSlotChange::Changed ? SlotColumn
                                                                : NameColumn;
      Lines.push_back({Texts[At], TCellTarget{Change.Slot, Column}});
    }
  }
  return Lines;
}

std::vector<TListedLine> CheckLines(const QString& Name, const QStringList& Problems) {
  static const QRegularExpression OfSlot(QStringLiteral("^slot ([0-9]+): "));
  std::vector<TListedLine> Lines;
  for (const QString& Problem : Problems) {
    TListedLine Line{Name + QStringLiteral(": ") + Problem, std::nullopt};
    if (const QRegularExpressionMatch Match = OfSlot.match(Problem); Match.hasMatch())
      Line.Target = TCellTarget{std::uint16_t(Match.captured(1).toUInt()),
                                ColumnOfMessage(QStringView(Problem).sliced(Match.capturedEnd()))};
    Lines.push_back(std::move(Line));
  }
  return Lines;
}
