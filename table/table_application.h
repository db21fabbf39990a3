// What vdmitems-table sets on its application once it exists, before its window is made.
#pragma once

// The program's names, under which QSettings keeps the window's size and columns per user
// (~/.config/vdmitems/vdmitems-table.conf), its version, and the product's named application
// font (window_fonts/named_fonts.h), so that the columns' first widths and the rows' height
// never depend on which family a desktop's fontconfig prefers.
void PrepareTableApplication();
