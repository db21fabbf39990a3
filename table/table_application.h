// What vdmitems-table sets on its application once it exists, before its window is made.
#pragma once

#include <QFont>

// The table window's text: DejaVu Sans at 9 points, from fonts-dejavu-core, which the package
// depends on; what Qt's default font is on a machine with only DejaVu's fonts. The columns'
// first widths and the rows' height follow it, so a desktop whose fontconfig prefers another
// family (Noto Sans on GNOME and KDE) lays the window out the same. The style hint is only the
// fallback for a machine without the family.
QFont TableFont();

// The program's names, under which QSettings keeps the window's size and columns per user
// (~/.config/vdmitems/vdmitems-table.conf), its version, and TableFont as the default font.
void PrepareTableApplication();
