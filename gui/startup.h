// Start-up and shutdown: the application title, the session's data loaded
// in a fixed order (each failure reported in its own error box before the
// window shows), the main window over the session, the event loop, and the
// settings written back when the window has gone.
#pragma once

#include <memory>

#include "core/session.h"
#include "gui/desktop_clipboard.h"
#include "gui/main_window.h"

namespace sorane::gui {

inline constexpr char kApplicationTitle[] = "ミルカ 「ソラネ」";

// The program's window over one session, which must outlive it. Made after
// the session's kana dictionary, code table, settings and the readings the
// user chose for names in kanji are loaded;
// destroying it closes the window and then saves the settings, unless
// they could not be read (so a file that exists but was unreadable is
// kept rather than replaced by zeros).
class ProgramWindows {
 public:
  ProgramWindows(Session& session, Clipboard& clipboard);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  MainWindow& Main() { return *main_; }

 private:
  Session& session_;
  std::unique_ptr<MainWindow> main_;
};

// With the application object in place: sets the title, the icon, the style
// and the font, loads the session's data and makes the main window over it,
// hidden.
std::unique_ptr<ProgramWindows> CreateWindows(Session& session, Clipboard& clipboard);

// Shows the main window, centred on the screen.
void ShowMainWindow(MainWindow& window);

// The whole program. An error that escapes start-up is reported and ends
// it; the exit code is 0 either way, except when no display could be opened
// (a message on standard error, status 1). Of the arguments only --help and
// --version are read, answered without a display.
int RunApplication(int argc, char** argv);

}  // namespace sorane::gui
