// Start-up and shutdown: the application title, the three windows created
// once each in a fixed order, the event loop, and the windows destroyed last
// created first, so the keyboard window saves the settings on the way out.
#pragma once

namespace sorane {

inline constexpr char kApplicationTitle[] = "ミルカ 「ソラネ」";

// With the application object in place: sets the title and the icon, then
// creates frmSok (which becomes the main window), frmKeyboard and
// frmPattern, the last two hidden.
void CreateWindows();

// Shows the main window, centred on the screen.
void ShowMainWindow();

// Destroys frmPattern, frmKeyboard, frmSok, in that order, and clears the
// references. Safe to call when creation stopped part-way.
void DestroyWindows();

// The whole program. An error that escapes start-up is reported and ends
// it; the exit code is 0 either way, except when no display could be opened
// (a message on standard error, status 1). The arguments are not read.
int RunApplication(int argc, char** argv);

}  // namespace sorane
