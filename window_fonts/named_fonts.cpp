/*
 * Builds each window font from a family, a point size and a fallback style hint, and installs one
 * of them as the application's default.
 */
#include "window_fonts/named_fonts.h"

#include <QApplication>
#include <QStringLiteral>

namespace {

// The hint steers Qt's choice only when Family isn't installed.
QFont Named(const QString& Family, int Points, QFont::StyleHint Fallback) {
  QFont Font(Family, Points);
  Font.setStyleHint(Fallback);
  return Font;
}

}  // namespace

QFont WindowFont() { return Named(QStringLiteral("DejaVu Sans Condensed"), 8, QFont::SansSerif); }

QFont EditFont() { return Named(QStringLiteral("DejaVu Sans Mono"), 8, QFont::TypeWriter); }

QFont ApplicationFont() { return Named(QStringLiteral("DejaVu Sans"), 9, QFont::SansSerif); }

void UseApplicationFont() { QApplication::setFont(ApplicationFont()); }
