// Helpers for the window tests: a scratch folder that stands in for the
// program's own (its data files and hansok.dat), the real start-up and
// shutdown over a session of that folder around each test, a clipboard that
// records each copy, the windows' controls found by name, and modal boxes
// answered as a user would.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/session.h"
#include "gui/startup.h"

namespace sorane::testing {

// The program's folder for this test executable: a temporary folder,
// removed when the executable ends. The data files and hansok.dat are here.
const std::filesystem::path& ProgramFolder();
// The user's configuration folder (XDG_CONFIG_HOME) for this test
// executable, beside ProgramFolder() and set up with it.
const std::filesystem::path& ConfigFolder();
void PlaceInProgramFolder(const std::string& name, const std::string& bytes);
void CopyToProgramFolder(const std::string& name);  // from the built program's folder
void RemoveFromProgramFolder(const std::string& name);
// Something that exists under `name` but cannot be opened as a file (a
// socket), as a file locked by another program would be.
void PlaceUnopenableInProgramFolder(const std::string& name);
bool ExistsInProgramFolder(const std::string& name);
std::string ReadFromProgramFolder(const std::string& name);

// A clipboard that keeps what each copy placed, in order.
class RecordingClipboard : public gui::Clipboard {
 public:
  void Place(const CopyContent& content) override { placed.push_back(content); }
  std::vector<CopyContent> placed;
};

// The real start-up (title, the session's data, the main window) over a
// session of ProgramFolder() and, on destruction, the real shutdown. Copies
// go to Copied() unless another clipboard is given. One runs at a time.
class RunningProgram {
 public:
  explicit RunningProgram(gui::Clipboard* clipboard = nullptr);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  // Shows the main window as the event loop would and makes it active.
  void ShowMainWindow();
  const std::vector<CopyContent>& Copied() const { return recorder_.placed; }

 private:
  Session session_;
  RecordingClipboard recorder_;
  // Declared after the session and the clipboard, so the windows go first.
  std::unique_ptr<gui::ProgramWindows> windows_;
};

// The main window and the session of the program running now; null while
// none runs.
gui::MainWindow* Main();
Session& RunningSession();
// The settings dialog of the running program's main window.
gui::PatternDialog* Dialog();

// The control or action of `window` named `name` in its layout. A missing
// one ends the test executable with its name, as no test can go on then.
template <typename Control>
Control* Find(const QObject* window, const char* name) {
  auto* found = window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
  if (!found) qFatal("no control named %s", name);
  return found;
}

// Answers every error box that opens while it lives, pressing OK, and
// records what each showed.
class ErrorBoxWatcher {
 public:
  struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool main_window_visible;  // whether the main window was showing then
  };

  ErrorBoxWatcher();
  const std::vector<Box>& Boxes() const { return boxes_; }

 private:
  void Answer();

  QTimer timer_;
  std::vector<Box> boxes_;
};

// Runs `act` on the first visible top-level widget named `name` once it
// shows, from within whatever modal loop shows it.
void WhenShown(const QString& name, std::function<void(QWidget*)> act);

}  // namespace sorane::testing
