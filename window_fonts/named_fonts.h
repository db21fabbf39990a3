// The fonts of the program's windows, each named by its family: the families come with the font
// packages the program depends on (fonts-dejavu-core and fonts-dejavu-extra, debian/control).
// A generic alias alone ("Monospace", Qt's default "Sans Serif") gives whatever the machine's
// fontconfig prefers: with Noto's fonts installed, as on a usual GNOME or KDE desktop,
// that is Noto Sans Mono and Noto Sans. Each font's style hint is only the fallback for a
// machine that lacks its family.
#pragma once

#include <QFont>

// The designed window's text: DejaVu Sans Condensed at 8 points, as high as the classic 8-point
// dialog font (13 pixels at 96 dots per inch) and narrow enough for every caption.
QFont WindowFont();

// The edit boxes': DejaVu Sans Mono at 8 points, fixed pitch.
QFont EditFont();

// Everything that sets no font of its own: the error box, the questions, the edit boxes'
// context menus, any other window. DejaVu Sans at 9 points: what Qt's default font, "Sans
// Serif" at 9 points, was on a machine whose only fonts were DejaVu's.
QFont ApplicationFont();

// Makes ApplicationFont the application's default font. Call it once the QApplication exists,
// before the first window is made.
void UseApplicationFont();
