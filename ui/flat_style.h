// The window's classic flat looks, drawn by the style of the controls that have them: a thin
// single-line border around the edit boxes and the listing, and flat choice lists framed by two
// raised one-pixel edges in single colours, with a flat arrow; a check box's caption close to
// its box. Every other part is drawn as the application's style draws it.
#pragma once

#include <QProxyStyle>

class TFlatStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Scale: the window's layout scale, for the arrow's width.
  explicit TFlatStyle(double Scale);

  int pixelMetric(PixelMetric Metric, const QStyleOption* Option = nullptr,
                  const QWidget* Widget = nullptr) const override;
  int styleHint(StyleHint Hint, const QStyleOption* Option = nullptr,
                const QWidget* Widget = nullptr, QStyleHintReturn* Return = nullptr) const override;
  QRect subControlRect(ComplexControl Control, const QStyleOptionComplex* Option, SubControl Part,
                       const QWidget* Widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget = nullptr) const override;
  void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                          QPainter* Painter, const QWidget* Widget = nullptr) const override;
  void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                   const QWidget* Widget = nullptr) const override;

 private:
  const int ArrowWidth_;
};
