// What the system's windows have in common: a fixed pixel layout in the
// Japanese UI font, a single border that cannot be resized or maximised, and
// a place in the centre of the screen when shown.
#pragma once

#include <QSize>

class QWidget;

namespace sorane::gui {

// Makes "ＭＳ Ｐゴシック" at 12 px, with IPA P Gothic standing in where it is
// missing, the application's font: windows, menus and the error box are
// all made in it, each laid out once, and no other font is loaded. Call
// before the first window is made.
void UseWindowFont();

// Single border with system menu, minimise and close, no maximise, and the
// client area fixed at `client` (plus the menu bar of a main window).
void SetSingleBorder(QWidget* form, QSize client);

// Fixes the client area at `client` (plus the menu bar of a main window),
// the window shown or not: a window that grows for a while keeps its frame.
void FixClientSize(QWidget* form, QSize client);

// Moves the window so that it is centred on its screen.
void CentreOnScreen(QWidget* form);

}  // namespace sorane::gui
