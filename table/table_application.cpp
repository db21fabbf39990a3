/*
 * Sets the application's names and version, switches to the product's named font and installs the
 * table style, which the application then owns.
 */
#include "table/table_application.h"

#include <QApplication>

#include "table/table_style.h"
#include "window_fonts/named_fonts.h"

void PrepareTableApplication() {
  QApplication::setOrganizationName(QStringLiteral("vdmitems"));
  QApplication::setApplicationName(QStringLiteral("vdmitems-table"));
  QApplication::setApplicationVersion(QStringLiteral(VDMITEMS_VERSION));
  UseApplicationFont();
  QApplication::setStyle(new TTableStyle);
}
