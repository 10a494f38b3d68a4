// Start-up and shutdown: the application title, the three windows created
// once each in a fixed order over the program's session, the event loop,
// and the windows destroyed last created first, so the keyboard window saves
// the settings on the way out.
#pragma once

#include <memory>
#include <utility>

#include "app/frm_sok.h"
#include "app/session.h"
#include "keyboard/frm_keyboard.h"
#include "settings/frm_pattern.h"

namespace sorane {

inline constexpr char kApplicationTitle[] = "ミルカ 「ソラネ」";

// One window of the program, owned here and known by its global name (a
// reference that owns nothing) exactly as long as it lives.
template <typename Window>
class NamedWindow {
 public:
  template <typename... Args>
  explicit NamedWindow(Window*& name, Args&&... args)
      : name_(name), window_(std::make_unique<Window>(std::forward<Args>(args)...)) {
    name_ = window_.get();
  }
  ~NamedWindow() {
    window_.reset();
    name_ = nullptr;
  }
  NamedWindow(const NamedWindow&) = delete;
  NamedWindow& operator=(const NamedWindow&) = delete;

 private:
  Window*& name_;
  std::unique_ptr<Window> window_;
};

// The program's windows over one session, which must outlive them. Members
// are destroyed in reverse order: the pattern dialog, the keyboard window
// (which saves the settings), then the main window, whose result image the
// keyboard window draws into until then.
class ProgramWindows {
 public:
  explicit ProgramWindows(Session& session);

 private:
  NamedWindow<TfrmSok> sok_;
  NamedWindow<TfrmKeyboard> keyboard_;
  NamedWindow<TfrmPattern> pattern_;
};

// With the application object in place: sets the title and the icon, then
// creates frmSok (which becomes the main window), frmKeyboard and
// frmPattern over `session`, the last two hidden. Destroying the result
// closes them all and clears the references.
std::unique_ptr<ProgramWindows> CreateWindows(Session& session);

// Shows the main window, centred on the screen.
void ShowMainWindow();

// The whole program. An error that escapes start-up is reported and ends
// it; the exit code is 0 either way, except when no display could be opened
// (a message on standard error, status 1). The arguments are not read.
int RunApplication(int argc, char** argv);

}  // namespace sorane
