/*
 * Checks a name in order: empty, then too long, then each character for control codes and for
 * whether Windows-1251 holds it; the words of the first problem found are returned, and the
 * validator keeps them and turns them into a state.
 */
#include "table/name_validator.h"

#include "item_base/item_table.h"
#include "item_text/code_page.h"

namespace {

bool IsControl(char16_t Char) { return Char < 0x20 || (Char >= 0x7F && Char <= 0x9F); }

QString CodeOf(char16_t Char) {
  return QStringLiteral("U+%1").arg(unsigned(Char), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString NameProblem(const QString& Name) {
  if (Name.isEmpty())
    return TNameValidator::tr("A name cannot be empty; to remove an item, delete it");
  if (Name.size() > qsizetype(NameCapacity))
    return TNameValidator::tr("A name holds at most %1 characters").arg(NameCapacity);
  for (const QChar Char : Name) {
    if (IsControl(Char.unicode()))
      return TNameValidator::tr("A name cannot hold the control character %1")
          .arg(CodeOf(Char.unicode()));
    if (!EncodeNameExactly(QString(Char)))
      return TNameValidator::tr(
                 "\"%1\" cannot be stored: a name holds only characters of "
                 "the Windows-1251 code page")
          .arg(Char);
  }
  return {};
}

QValidator::State TNameValidator::validate(QString& Input, int&) const {
  const QString Problem = NameProblem(Input);
  if (Problem.isEmpty()) return Acceptable;
  LastProblem_ = Problem;
  // Empty text is Intermediate, so the cell can be cleared while typing; any other problem refuses
  // the input.
  return Input.isEmpty() ? Intermediate : Invalid;
}
