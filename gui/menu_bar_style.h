// The application's style: the desktop's own, except that the menu bar's
// overflow button reads its icon only when it is first drawn. Made in the
// constructor of every menu bar, that icon is a PNG, and reading one makes
// Qt load each of its image-format plugins to ask whether it reads PNGs;
// the button shows only when the menus do not fit, which in our fixed
// windows they always do.
#pragma once

namespace sorane::gui {

// Sets the style for the application; call before its first window.
void UseMenuBarStyle();

}  // namespace sorane::gui
