// The application's own style as the desktop gives it, but for the one icon that a menu bar
// asks for as it is made: the style would read it from an image file, and reading the first
// image loads every image format plugin with its libraries, which costs the start of the
// window several milliseconds for a button shown only when the menus do not fit.
#pragma once

#include <QProxyStyle>

class TTableStyle : public QProxyStyle {
 public:
  TTableStyle() = default;

  QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option,
                     const QWidget* Widget) const override;
};
