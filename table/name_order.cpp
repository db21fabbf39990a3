#include "table/name_order.h"

#include <QLocale>

const QCollator& NameCollator() {
  static const QCollator Collator = [] {
    // ICU's Russian rules put ё right after е and Latin after Cyrillic, whatever the user's locale.
    QCollator Made(QLocale(QLocale::Russian, QLocale::Russia));
    Made.setCaseSensitivity(Qt::CaseInsensitive);
    Made.setNumericMode(false);
    return Made;
  }();
  return Collator;
}

QString SearchFolded(const QString& Text) {
  QString Folded = Text.toCaseFolded();
  Folded.replace(QChar(0x0451), QChar(0x0435));  // ё → е (Ё folds to ё first)
  return Folded;
}
