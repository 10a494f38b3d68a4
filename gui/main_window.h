// The main window: the name field with the reading understood under it,
// the convert button, the view the Hangul result is drawn in with a line
// under it naming what the conversion left out, a close button and the
// menu. A view of the program's session: it converts through it, draws the
// session's result and copies the session's copy content to the clipboard
// it is given; the settings dialog edits the session's pattern settings.
#pragma once

#include <QMainWindow>
#include <memory>

#include "core/session.h"
#include "gui/desktop_clipboard.h"
#include "gui/pattern_dialog.h"
#include "ui_main_window.h"

namespace sorane::gui {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `session` and `clipboard` must outlive the window.
  MainWindow(Session& session, Clipboard& clipboard, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The settings dialog, made with the window and hidden until used.
  PatternDialog& SettingsDialog() { return *settings_dialog_; }

 public Q_SLOTS:
  // The commands, wired in the layout. Qt calls them, so each reports its
  // own error in the error box and skips its remaining steps.
  void convertName();
  void copyResult();
  void changeSettings();
  void openHomePage();

 protected:
  // Every key pressed in the window passes here before it reaches the
  // focused control, so Ctrl+C copies the result wherever the focus is.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the main window ends the program, whatever else is open.
  void closeEvent(QCloseEvent* event) override;

 private:
  // copyResult's work; true when the copy succeeded, false when the result
  // is empty (nothing is done) or an error was reported.
  bool Copy();
  // The name lexicon is loaded into the session at the official spelling's
  // first use; a load error is reported then, once, and the rules decide
  // alone.
  void LoadLexiconOnFirstOfficialUse();
  // Shows the session's result and what its conversion left out, and gives
  // the view the Hangul it shows as accessible name, empty when it is
  // blank, and as description, unless something was left out: then that.
  void ShowResult();
  // Shows under the name field the reading the conversion understands for
  // the name typed; nothing for an empty field.
  void ShowReading();

  Ui::MainWindow ui_;
  Session& session_;
  Clipboard& clipboard_;
  std::unique_ptr<PatternDialog> settings_dialog_;
  // What the conversion shown left out, in the user's terms; empty when
  // nothing was.
  QString dropped_message_;
  bool lexicon_tried_ = false;
};

}  // namespace sorane::gui
