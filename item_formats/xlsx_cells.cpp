/*
 * Turns sheet coordinates into names such as "E7" and turns a number cell's text into plain
 * whole-number digits.
 */
#include "item_formats/xlsx_cells.h"

#include <QStringView>

QString CellName(int Column, int Row) {
  QString Letters;
  for (int Left = Column + 1; Left > 0; Left = (Left - 1) / 26)
    Letters.prepend(QChar(u'A' + (Left - 1) % 26));
  return Letters + QString::number(Row);
}

std::optional<QString> WholeDigits(const QString& Value) {
  QStringView Rest(Value);
  if (Rest.startsWith(u'+')) Rest = Rest.mid(1);
  const qsizetype E = Rest.indexOf(u'E', 0, Qt::CaseInsensitive);
  long Exponent = 0;
  if (E >= 0) {
    bool Number = false;
    Exponent = Rest.mid(E + 1).toLong(&Number);
    // Exponents are held to ±40 to bound the zeros appended.
    if (!Number || Exponent > 40 || Exponent < -40) return std::nullopt;
    Rest = Rest.first(E);
  }
  const qsizetype Point = Rest.indexOf(u'.');
  QString Digits =
      Point < 0 ? Rest.toString() : Rest.first(Point).toString() + Rest.mid(Point + 1).toString();
  if (Digits.isEmpty()) return std::nullopt;
  for (const QChar Char : Digits)
    if (Char < u'0' || Char > u'9') return std::nullopt;
  // "1.5E3" has Exponent 3 and digits "15"; its one decimal place lowers Exponent to 2, giving
  // "1500". "1500.0" chops one trailing '0'; "1500.5" would have to chop a '5' and gives nothing.
  Exponent -= Point < 0 ? 0 : Rest.size() - Point - 1;
  if (Exponent > 0) Digits += QString(Exponent, u'0');
  for (; Exponent < 0; ++Exponent) {
    if (!Digits.endsWith(u'0')) return std::nullopt;
    Digits.chop(1);
  }
  while (Digits.size() > 1 && Digits.startsWith(u'0')) Digits.remove(0, 1);
  // Chopping and stripping can leave nothing, as "0E-1" does; that gives "0".
  return Digits.isEmpty() ? QStringLiteral("0") : Digits;
}
