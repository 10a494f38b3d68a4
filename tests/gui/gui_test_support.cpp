#include "gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "gui/main_window.h"
#include "scratch_dir.h"

namespace sorane::testing {
namespace {

// Made at the first use of either folder, which comes before the program
// reads any user setting: the user's configuration folder moves into the
// scratch folder, so no test reads or writes the real one.
struct ScratchFolders {
  ScratchFolders() : program(scratch.path() / "program"), config(scratch.path() / "config") {
    std::filesystem::create_directory(program);
    std::filesystem::create_directory(config);
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
  }
  ScratchDir scratch;
  std::filesystem::path program;
  std::filesystem::path config;
};

const ScratchFolders& Folders() {
  static const ScratchFolders folders;
  return folders;
}

std::filesystem::path InProgramFolder(const std::string& name) { return ProgramFolder() / name; }

}  // namespace

const std::filesystem::path& ProgramFolder() { return Folders().program; }

const std::filesystem::path& ConfigFolder() { return Folders().config; }

void PlaceInProgramFolder(const std::string& name, const std::string& bytes) {
  std::ofstream(InProgramFolder(name), std::ios::binary | std::ios::trunc) << bytes;
}

void CopyToProgramFolder(const std::string& name) {
  RemoveFromProgramFolder(name);  // which may be no regular file
  std::filesystem::copy_file(std::filesystem::path(SORANE_APP_DIR) / name, InProgramFolder(name),
                             std::filesystem::copy_options::overwrite_existing);
}

void RemoveFromProgramFolder(const std::string& name) {
  std::filesystem::remove(InProgramFolder(name));
}

void PlaceUnopenableInProgramFolder(const std::string& name) {
  RemoveFromProgramFolder(name);
  BindUnixSocket(InProgramFolder(name));
}

bool ExistsInProgramFolder(const std::string& name) {
  return std::filesystem::exists(InProgramFolder(name));
}

std::string ReadFromProgramFolder(const std::string& name) {
  std::ifstream in(InProgramFolder(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {
gui::ProgramWindows* running_windows = nullptr;
Session* running_session = nullptr;
}  // namespace

RunningProgram::RunningProgram(gui::Clipboard* clipboard)
    : session_(ProgramFolder(), ProgramFolder() / "hansok.dat") {
  running_session = &session_;
  windows_ = gui::CreateWindows(session_, clipboard ? *clipboard : recorder_);
  running_windows = windows_.get();
}

RunningProgram::~RunningProgram() {
  windows_.reset();
  running_windows = nullptr;
  running_session = nullptr;
}

void RunningProgram::ShowMainWindow() {
  gui::ShowMainWindow(windows_->Main());
  windows_->Main().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&windows_->Main()));
}

gui::MainWindow* Main() { return running_windows ? &running_windows->Main() : nullptr; }

Session& RunningSession() { return *running_session; }

gui::PatternDialog* Dialog() { return Main() ? &Main()->SettingsDialog() : nullptr; }

ErrorBoxWatcher::ErrorBoxWatcher() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
  timer_.start(5);
}

void ErrorBoxWatcher::Answer() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (!box || !box->isVisible() || box->objectName() != "ErrorBox") continue;
    boxes_.push_back({box->windowTitle(), box->text(), box->icon(), Main() && Main()->isVisible()});
    box->button(QMessageBox::Ok)->click();
  }
}

void WhenShown(const QString& name, std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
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
