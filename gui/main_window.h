// The main window: the name field with the reading understood under it,
// the convert button, the view the Hangul result is drawn in with a line
// under it naming what the conversion left out, a close button and the
// menu; for a name in kanji, a panel below that grows the window, where the
// user decides the reading of a part (see ReadingChoices). A view of the
// program's session: it converts through it, draws the session's result,
// remembers the readings chosen in it and copies the session's copy content
// to the clipboard it is given; the settings dialog edits the session's
// pattern settings.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <string>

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
  // Converts `name` and shows it all: the result, what was left out, and
  // for a name in kanji the reading used, the notes and the parts to
  // decide. `again` after a decision about the same name: the panel's
  // controls stay as the user left them, only their selections follow.
  // Raises what the conversion raises, before anything shown changes.
  void ShowConversion(const std::string& name, bool again);
  // Remembers the reading the user chose for a part of the name shown and
  // converts the name again with it. A reading that cannot be saved is
  // reported and still used.
  void UseReading(const QString& written, const QString& reading);
  // Shows the session's result, what its conversion left out and what the
  // user should hear with it, and gives the view the Hangul it shows as
  // accessible name, empty when it is blank, and as description, unless
  // there is something to say: then that.
  void ShowResult();
  // Grows the window for the panel of a name in kanji, or takes it back to
  // its size without one.
  void FitPanel();
  // Shows under the name field the reading the conversion understands for
  // the name typed; nothing for an empty field.
  void ShowReading();

  Ui::MainWindow ui_;
  Session& session_;
  Clipboard& clipboard_;
  std::unique_ptr<PatternDialog> settings_dialog_;
  // What the conversion shown left out, in the user's terms; empty when
  // nothing was. For a name in kanji, what the user should hear besides: a
  // part read one way of several, the parts no source knows.
  QString dropped_message_;
  QStringList notes_;
  // The name the result on show was converted from, converted again when
  // the user decides a reading.
  std::string converted_name_;
  bool lexicon_tried_ = false;
};

}  // namespace sorane::gui
