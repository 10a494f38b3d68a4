#include "gui/startup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <exception>
#include <optional>

#include "gui/accessibility.h"
#include "gui/application_title.h"
#include "gui/desktop_start.h"
#include "gui/embedded_icons.h"
#include "gui/error_box.h"
#include "gui/help_and_version.h"
#include "gui/menu_bar_style.h"
#include "gui/window_frame.h"

namespace sorane::gui {

namespace {

// The icon from the pixels built into the program: no image file is read.
QIcon ProgramIcon() {
  QIcon icon;
  for (const EmbeddedIcon& drawn : EmbeddedIcons()) {
    const QImage image(reinterpret_cast<const uchar*>(drawn.argb), drawn.size, drawn.size,
                       QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

// Loads what the window works with, in this order; each part that fails is
// reported on its own, so a damaged code table never keeps the stored
// settings from loading (and from being saved again at closing).
void LoadSession(Session& session) {
  Guarded([&session] { session.LoadDictionary(); });
  Guarded([&session] { session.LoadCodeTable(); });
  Guarded([&session] { session.LoadSettings(); });
  Guarded([&session] { session.LoadRememberedReadings(); });
}

}  // namespace

ProgramWindows::ProgramWindows(Session& session, Clipboard& clipboard) : session_(session) {
  LoadSession(session_);
  main_ = std::make_unique<MainWindow>(session_, clipboard);
  // The task bar button shows the application title.
  main_->setWindowIconText(ApplicationTitle());
}

ProgramWindows::~ProgramWindows() {
  main_.reset();
  // Every run writes the block back, changed or not.
  Guarded([this] { session_.SaveSettings(); });
}

std::unique_ptr<ProgramWindows> CreateWindows(Session& session, Clipboard& clipboard) {
  SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
  QApplication::setWindowIcon(ProgramIcon());
  UseMenuBarStyle();
  UseWindowFont();
  DescribeControlsForScreenReaders();
  // Closing the main window ends the program; the dialog closing while the
  // main window is hidden must not.
  QApplication::setQuitOnLastWindowClosed(false);
  return std::make_unique<ProgramWindows>(session, clipboard);
}

void ShowMainWindow(MainWindow& window) {
  CentreOnScreen(&window);
  window.show();
}

namespace {

// Creates the window over `session` and runs the event loop. An error that
// escapes is reported while the window still exists; it closes after that.
void RunWindows(Session& session) {
  DesktopClipboard clipboard;
  std::unique_ptr<ProgramWindows> windows;
  try {
    windows = CreateWindows(session, clipboard);
    ShowMainWindow(windows->Main());
    QApplication::exec();
  } catch (...) {
    ReportError(std::current_exception());
  }
}

}  // namespace

int RunApplication(int argc, char** argv) {
  if (const std::optional<int> status = AnswerHelpOrVersion(argc, argv, stdout)) return *status;
  // The menu belongs in the window, as the layout draws it. A desktop-wide
  // menu bar would also make every start-up look for one on the session bus.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Other command-line arguments are not read, Qt's own options included.
  const auto application = OpenDesktop(argc > 0 ? argv[0] : nullptr);
  try {
    // The application holds the session; the window only refers to it.
    Session session = Session::ForThisProgram();
    RunWindows(session);
  } catch (...) {
    ReportError(std::current_exception());
  }
  return 0;
}

}  // namespace sorane::gui
