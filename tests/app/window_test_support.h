// Helpers for the window tests: the program's data files placed beside the
// test executable (where the program looks for them), the real start-up and
// shutdown around each test, and modal boxes answered as a user would.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace sorane::testing {

// The data files beside the test executable.
void PlaceBesideProgram(const std::string& name, const std::string& bytes);
void CopyBesideProgram(const std::string& name);  // from the built program's folder
void RemoveBesideProgram(const std::string& name);
// Something that exists under `name` but cannot be opened as a file (a
// socket), as a file locked by another program would be.
void PlaceUnopenableBesideProgram(const std::string& name);
bool ExistsBesideProgram(const std::string& name);
std::string ReadBesideProgram(const std::string& name);

// The real start-up (title, the three windows in order) and, on
// destruction, the real shutdown.
class RunningProgram {
 public:
  RunningProgram();
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  // Shows the main window as the event loop would and makes it active.
  void ShowMainWindow();
};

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
