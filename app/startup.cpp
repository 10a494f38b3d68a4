#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <exception>

#include "app/frm_sok.h"
#include "keyboard/frm_keyboard.h"
#include "settings/frm_pattern.h"
#include "ui/application.h"
#include "ui/desktop_start.h"
#include "ui/error_box.h"
#include "ui/form.h"

// Resources of a static library are registered by name, from outside any
// namespace.
static void InitWindowResources() { Q_INIT_RESOURCE(sorane); }

namespace sorane {

void CreateWindows() {
  InitWindowResources();
  ui::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
  QIcon icon;
  icon.addFile(QStringLiteral(":/sorane/MAINICON-32.png"));
  icon.addFile(QStringLiteral(":/sorane/MAINICON-16.png"));
  QApplication::setWindowIcon(icon);
  // Closing the main window ends the program; the hidden windows, and the
  // dialog closing while the main window is hidden, must not.
  QApplication::setQuitOnLastWindowClosed(false);

  frmSok = new TfrmSok;
  // The task bar button shows the application title.
  frmSok->setWindowIconText(ui::ApplicationTitle());
  frmKeyboard = new TfrmKeyboard;
  frmPattern = new TfrmPattern;
}

void ShowMainWindow() {
  ui::CentreOnScreen(frmSok);
  frmSok->show();
}

void DestroyWindows() {
  delete frmPattern;
  frmPattern = nullptr;
  delete frmKeyboard;
  frmKeyboard = nullptr;
  delete frmSok;
  frmSok = nullptr;
}

int RunApplication(int argc, char** argv) {
  // The menu belongs in the window, as the layout draws it. A desktop-wide
  // menu bar would also make every start-up look for one on the session bus.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Command-line arguments are not read, Qt's own options included.
  const auto application = ui::OpenDesktop(argc > 0 ? argv[0] : nullptr);
  try {
    CreateWindows();
    ShowMainWindow();
    QApplication::exec();
  } catch (...) {
    ui::ReportError(std::current_exception());
  }
  DestroyWindows();
  return 0;
}

}  // namespace sorane
