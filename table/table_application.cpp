#include "table/table_application.h"

#include <QApplication>

QFont TableFont() {
  QFont Font(QStringLiteral("DejaVu Sans"), 9);
  Font.setStyleHint(QFont::SansSerif);
  return Font;
}

void PrepareTableApplication() {
  QApplication::setOrganizationName(QStringLiteral("vdmitems"));
  QApplication::setApplicationName(QStringLiteral("vdmitems-table"));
  QApplication::setApplicationVersion(QStringLiteral(VDMITEMS_VERSION));
  QApplication::setFont(TableFont());
}
