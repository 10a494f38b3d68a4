/*
 * Implements the window-test helpers. The file helpers resolve each name against the test
 * executable's directory. RunningProgram runs CreateWindows when it is built and DestroyWindows
 * when it is destroyed, so each test goes through the real start-up and shutdown. ErrorBoxWatcher
 * and WhenShown each poll the top-level widgets every 5 ms and pick a window by its object name.
 * Because a timer also fires inside a modal loop, they can answer a box, or act on a dialog, while
 * the call that opened it is still blocked.
 */
#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/frm_sok.h"
#include "app/startup.h"
#include "framework/files.h"
#include "scratch_dir.h"

namespace sorane::testing {
namespace {

std::filesystem::path BesideProgram(const std::string& name) {
  return std::filesystem::path(ExecutableDirectory()) / name;
}

}  // namespace

void PlaceBesideProgram(const std::string& name, const std::string& bytes) {
  // Opening with trunc makes a shorter new file replace a longer old one completely, so no bytes
  // are left over from the earlier content.
  std::ofstream(BesideProgram(name), std::ios::binary | std::ios::trunc) << bytes;
}

void CopyBesideProgram(const std::string& name) {
  RemoveBesideProgram(name);  // which may be no regular file
  std::filesystem::copy_file(std::filesystem::path(SORANE_APP_DIR) / name, BesideProgram(name),
                             std::filesystem::copy_options::overwrite_existing);
}

void RemoveBesideProgram(const std::string& name) { std::filesystem::remove(BesideProgram(name)); }

void PlaceUnopenableBesideProgram(const std::string& name) {
  RemoveBesideProgram(name);
  BindUnixSocket(BesideProgram(name));
}

bool ExistsBesideProgram(const std::string& name) {
  return std::filesystem::exists(BesideProgram(name));
}

std::string ReadBesideProgram(const std::string& name) {
  std::ifstream in(BesideProgram(name), std::ios::binary);
  // Reads every byte in binary mode. A missing or unopenable file gives an empty string, because
  // the iterator starts at end of stream.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

RunningProgram::RunningProgram() { CreateWindows(); }

RunningProgram::~RunningProgram() { DestroyWindows(); }

void RunningProgram::ShowMainWindow() {
  sorane::ShowMainWindow();
  frmSok->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(frmSok));
}

ErrorBoxWatcher::ErrorBoxWatcher() {
  // The timer fires from inside any modal loop a box runs, so a box is answered even while the
  // code that opened it is still waiting for it to close.
  QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
  timer_.start(5);
}

void ErrorBoxWatcher::Answer() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (!box || !box->isVisible() || box->objectName() != "ErrorBox") continue;
    // main_window_visible is false while frmSok is still null, which lets a box shown during
    // start-up be told apart from one shown later.
    boxes_.push_back({box->windowTitle(), box->text(), box->icon(), frmSok && frmSok->isVisible()});
    box->button(QMessageBox::Ok)->click();
  }
}

void WhenShown(const QString& name, std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  // The timer is stopped before act runs, because act may close a modal loop or start a nested
  // one. Without the stop, a later tick could run act a second time on the same window. The timer
  // is freed through deleteLater after the first match.
  QObject::connect(timer, &QTimer::timeout, [timer, name, act = std::move(act)] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() != name || !widget->isVisible()) continue;
      timer->stop();
      timer->deleteLater();
      act(widget);
      return;
    }
  });
  timer->start(5);
}

}  // namespace sorane::testing
