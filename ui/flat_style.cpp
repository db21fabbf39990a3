/*
 * Gives line edits and scroll areas a one-pixel dark border, and draws drop-down lists flat. A
 * list is filled with the base colour and framed by two 2-pixel bands, lighter at top and left and
 * darker at bottom and right, with the down arrow drawn alone at the right inside the frame and
 * the current text indented beside it. pixelMetric reports the same frame widths that the drawing
 * uses. drawComplexControl and drawControl both take their rectangles from subControlRect, so the
 * arrow and the text never overlap. Everything else goes to QProxyStyle.
 */
#include "ui/flat_style.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QStyleOption>

#include <cmath>

namespace {

constexpr int ThinBorder = 1;
constexpr int ListFrame = 2;       // a raised outer and a raised inner edge of one pixel each
constexpr int TextIndent = 2;      // of a list's text from the inside of its frame
constexpr int CaptionSpacing = 4;  // between a check box and its caption

// Line edits and every scroll area get the one-pixel border. Plain frames on other widgets stay
// with the base style.
bool HasThinBorder(const QWidget* Widget) {
  return qobject_cast<const QLineEdit*>(Widget) || qobject_cast<const QAbstractScrollArea*>(Widget);
}

// The rectangle is shrunk by one at the right and bottom because an aliased one-pixel outline
// covers one pixel more than the rectangle's width and height. For a 100x20 widget this puts the
// outline on columns 0 and 99 and rows 0 and 19, inside the widget.
void DrawThinBorder(const QStyleOption& Option, QPainter& Painter) {
  Painter.save();
  Painter.setPen(QPen(Option.palette.color(QPalette::Dark), ThinBorder));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(Option.rect.adjusted(0, 0, -ThinBorder, -ThinBorder));
  Painter.restore();
}

// Two raised edges: light above and on the left, darker below and on the right, in one colour
// each, meeting on the diagonals of the far corners.
void DrawRaisedFrame(const QStyleOption& Option, QPainter& Painter) {
  // Polygon corners lie on pixel boundaries, so Right and Bottom are one past the last pixel. For
  // a rectangle 100 wide starting at x 0, Right is 100 and the bands cover pixels 0 to 99.
  const QRect R = Option.rect;
  const int L = R.left(), T = R.top(), Right = R.right() + 1, Bottom = R.bottom() + 1;
  // Top band and left band as one shape: along the outer top edge, in to the inner corner at
  // (Right-2, T+2), back along the inner top and inner left edges, then out to the bottom-left
  // outer corner.
  const QPolygon Light{{L, T},
                       {Right, T},
                       {Right - ListFrame, T + ListFrame},
                       {L + ListFrame, T + ListFrame},
                       {L + ListFrame, Bottom - ListFrame},
                       {L, Bottom}};
  // The rest of the ring, the right and bottom bands. It meets the light shape on the diagonals at
  // the top-right and bottom-left corners.
  const QPolygon Dark{{Right, T},
                      {Right, Bottom},
                      {L, Bottom},
                      {L + ListFrame, Bottom - ListFrame},
                      {Right - ListFrame, Bottom - ListFrame},
                      {Right - ListFrame, T + ListFrame}};
  Painter.save();
  Painter.setPen(Qt::NoPen);
  // Without antialiasing the diagonal seams are hard steps, and each pixel takes one of the two
  // colours fully.
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setBrush(Option.palette.color(QPalette::Midlight));
  Painter.drawPolygon(Light);
  Painter.setBrush(Option.palette.color(QPalette::Mid));
  Painter.drawPolygon(Dark);
  Painter.restore();
}

}  // namespace

// 16 layout units, rounded: at scale 1.5 the arrow is 24 pixels wide, at 1.25 it is 20.
TFlatStyle::TFlatStyle(double Scale) : ArrowWidth_(static_cast<int>(std::lround(16 * Scale))) {}

// These widths set the space the base style leaves for frames. Each matches what this style draws:
// 1 for the thin border, 2 for the two bands of a list's frame.
int TFlatStyle::pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                            const QWidget* Widget) const {
  if (Metric == PM_DefaultFrameWidth && HasThinBorder(Widget)) return ThinBorder;
  if (Metric == PM_ComboBoxFrameWidth && qobject_cast<const QComboBox*>(Widget)) return ListFrame;
  if (Metric == PM_CheckBoxLabelSpacing) return CaptionSpacing;
  return QProxyStyle::pixelMetric(Metric, Option, Widget);
}

int TFlatStyle::styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                          QStyleHintReturn* Return) const {
  // The lists drop down below themselves, as plain lists, not as menus.
  if (Hint == SH_ComboBox_Popup && qobject_cast<const QComboBox*>(Widget)) return 0;
  return QProxyStyle::styleHint(Hint, Option, Widget, Return);
}

// Every list part is placed inside Inside, the rectangle less the frame on each side. Example with
// a 120x22 list at the origin and ArrowWidth_ 16: Inside runs x 2..117 and y 2..19, the arrow
// covers x 102..117, and the text field covers x 4..101. visualRect mirrors these for
// right-to-left layouts.
QRect TFlatStyle::subControlRect(ComplexControl Control, const QStyleOptionComplex* Option,
                                 SubControl Part, const QWidget* Widget) const {
  if (Control != CC_ComboBox) return QProxyStyle::subControlRect(Control, Option, Part, Widget);
  const QRect Inside = Option->rect.adjusted(ListFrame, ListFrame, -ListFrame, -ListFrame);
  switch (Part) {
    case SC_ComboBoxArrow:
      return visualRect(
          Option->direction, Option->rect,
          QRect(Inside.right() + 1 - ArrowWidth_, Inside.top(), ArrowWidth_, Inside.height()));
    case SC_ComboBoxEditField:
      return visualRect(Option->direction, Option->rect,
                        Inside.adjusted(TextIndent, 0, -ArrowWidth_, 0));
    // The frame and the dropped-down list take the whole widget, so the open list is as wide as
    // the closed one.
    case SC_ComboBoxFrame:
    case SC_ComboBoxListBoxPopup:
      return Option->rect;
    default:
      return QProxyStyle::subControlRect(Control, Option, Part, Widget);
  }
}

// An edit's panel gets the base fill plus the border, while its frame gets only the border. The
// corner between two scroll bars is filled with the base colour, matching the background.
void TFlatStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option,
                               QPainter* Painter, const QWidget* Widget) const {
  switch (Element) {
    case PE_PanelLineEdit:
      Painter->fillRect(Option->rect, Option->palette.brush(QPalette::Base));
      DrawThinBorder(*Option, *Painter);
      return;
    case PE_FrameLineEdit:
      DrawThinBorder(*Option, *Painter);
      return;
    case PE_Frame:
      // Frames of widgets without the thin border go to the base style below.
      if (!HasThinBorder(Widget)) break;
      DrawThinBorder(*Option, *Painter);
      return;
    case PE_PanelScrollAreaCorner:
      Painter->fillRect(Option->rect, Option->palette.brush(QPalette::Base));
      return;
    default:
      break;
  }
  QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
}

void TFlatStyle::drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                                    QPainter* Painter, const QWidget* Widget) const {
  // qstyleoption_cast gives null when the option is not a combo box option. Then the base style
  // draws, as it does for every other control.
  const auto* List = qstyleoption_cast<const QStyleOptionComboBox*>(Option);
  if (Control != CC_ComboBox || !List) {
    QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
    return;
  }
  // Base fill first, then the frame over the outer two pixels, then the arrow on top of the
  // inside.
  Painter->fillRect(Option->rect, Option->palette.brush(QPalette::Base));
  DrawRaisedFrame(*Option, *Painter);
  // The arrow alone, without a button face or edges of its own.
  QStyleOption Arrow = *Option;
  Arrow.rect = subControlRect(CC_ComboBox, Option, SC_ComboBoxArrow, Widget);
  // Clears the pressed, hovered and checked states, so the base style draws the arrow as at rest
  // whatever the mouse does.
  Arrow.state &= ~(State_Sunken | State_MouseOver | State_On);
  QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &Arrow, Painter, Widget);
}

void TFlatStyle::drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                             const QWidget* Widget) const {
  const auto* List = qstyleoption_cast<const QStyleOptionComboBox*>(Option);
  // Only the closed list's label is drawn here. Every other control element goes to the base
  // style.
  if (Element != CE_ComboBoxLabel || !List) {
    QProxyStyle::drawControl(Element, Option, Painter, Widget);
    return;
  }
  // The chosen entry, in the highlight colours with a dotted frame while the list has the
  // keyboard focus.
  const QRect Field = subControlRect(CC_ComboBox, List, SC_ComboBoxEditField, Widget);
  const bool Focused = List->state & State_HasFocus;
  Painter->save();
  if (Focused) {
    // The mark is widened back by TextIndent on the left, so the highlight starts at the inside of
    // the frame while the text keeps its indent. In the 120x22 example the mark spans x 2..101 and
    // the text starts at x 4.
    const QRect Mark = Field.adjusted(-TextIndent, 0, 0, 0);
    Painter->fillRect(Mark, List->palette.brush(QPalette::Highlight));
    Painter->setPen(QPen(List->palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
    // Shrunk by one at the right and bottom so the dotted outline stays inside the mark, as in
    // DrawThinBorder.
    Painter->drawRect(Mark.adjusted(0, 0, -1, -1));
  }
  Painter->setPen(List->palette.color(Focused ? QPalette::HighlightedText : QPalette::Text));
  // Centred vertically in the field, unlike the open list's entries, which sit at the top of their
  // rows.
  Painter->drawText(Field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    List->currentText);
  Painter->restore();
}
