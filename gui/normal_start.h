// Showing a window again after it was minimised. On X11, minimising writes
// "start iconic" into the window's WM_HINTS, and a restore through the task
// bar leaves it there; a window hidden and shown again would then be mapped
// straight back into the task bar. Other platforms need nothing.
#pragma once

class QWidget;

namespace sorane::gui {

// Makes the next showing of the hidden top-level `window` a normal one.
void StartNormalNextShow(QWidget* window);

}  // namespace sorane::gui
