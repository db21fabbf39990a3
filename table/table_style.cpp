/*
 * Draws the tool bar extension icons in code, in the button text colour, at 16 and 32 pixels, and
 * leaves every other icon to the wrapped style.
 */
#include "table/table_style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {

// Two chevrons pointing the way the hidden entries lie, as the style's own image shows them.
QIcon Chevrons(bool Horizontal, const QColor& Colour) {
  QIcon Icon;
  for (const int Size : {16, 32}) {
    QPixmap Picture(Size, Size);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Colour, Size / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Coordinates lie on a 16 by 16 grid: each chevron runs from (Start, 4) to (Start + 3, 8) to
    // (Start, 12), scaled by Unit, which is 2 at 32 pixels.
    const double Unit = Size / 16.0;
    for (const double Start : {4.0, 8.5}) {
      QPainterPath Path;
      Path.moveTo(Start * Unit, 4 * Unit);
      Path.lineTo((Start + 3) * Unit, 8 * Unit);
      Path.lineTo(Start * Unit, 12 * Unit);
      // Swapping x and y mirrors the right-pointing chevrons across the diagonal, so that they
      // point down.
      if (!Horizontal) Path = QTransform(0, 1, 1, 0, 0, 0).map(Path);
      Painter.drawPath(Path);
    }
    Painter.end();
    Icon.addPixmap(Picture);
  }
  return Icon;
}

}  // namespace

QIcon TTableStyle::standardIcon(StandardPixmap Which, const QStyleOption* Option,
                                const QWidget* Widget) const {
  if (Which == SP_ToolBarHorizontalExtensionButton || Which == SP_ToolBarVerticalExtensionButton)
    return Chevrons(
        Which == SP_ToolBarHorizontalExtensionButton,
        (Widget ? Widget->palette() : QApplication::palette()).color(QPalette::ButtonText));
  return QProxyStyle::standardIcon(Which, Option, Widget);
}
