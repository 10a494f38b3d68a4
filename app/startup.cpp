#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <exception>

#include "ui/application.h"
#include "ui/desktop_start.h"
#include "ui/embedded_icons.h"
#include "ui/error_box.h"
#include "ui/form.h"
#include "ui/form_style.h"

namespace sorane {

namespace {

// The icon from the pixels built into the program: no image file is read.
QIcon ProgramIcon() {
  QIcon icon;
  for (const ui::EmbeddedIcon& drawn : ui::EmbeddedIcons()) {
    const QImage image(reinterpret_cast<const uchar*>(drawn.argb), drawn.size, drawn.size,
                       QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

ProgramWindows::ProgramWindows(Session& session)
    : sok_(frmSok, session), keyboard_(frmKeyboard, session), pattern_(frmPattern) {
  // The task bar button shows the application title.
  frmSok->setWindowIconText(ui::ApplicationTitle());
}

std::unique_ptr<ProgramWindows> CreateWindows(Session& session) {
  ui::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
  QApplication::setWindowIcon(ProgramIcon());
  ui::UseFormStyle();
  ui::UseFormFont();
  // Closing the main window ends the program; the hidden windows, and the
  // dialog closing while the main window is hidden, must not.
  QApplication::setQuitOnLastWindowClosed(false);
  return std::make_unique<ProgramWindows>(session);
}

void ShowMainWindow() {
  ui::CentreOnScreen(frmSok);
  frmSok->show();
}

namespace {

// Creates the windows over `session` and runs the event loop. An error that
// escapes is reported while the windows still exist; they close after it.
void RunWindows(Session& session) {
  std::unique_ptr<ProgramWindows> windows;
  try {
    windows = CreateWindows(session);
    ShowMainWindow();
    QApplication::exec();
  } catch (...) {
    ui::ReportError(std::current_exception());
  }
}

}  // namespace

int RunApplication(int argc, char** argv) {
  // The menu belongs in the window, as the layout draws it. A desktop-wide
  // menu bar would also make every start-up look for one on the session bus.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Command-line arguments are not read, Qt's own options included.
  const auto application = ui::OpenDesktop(argc > 0 ? argv[0] : nullptr);
  try {
    // The application holds the session; the windows only refer to it.
    Session session = Session::ForThisProgram();
    RunWindows(session);
  } catch (...) {
    ui::ReportError(std::current_exception());
  }
  return 0;
}

}  // namespace sorane
