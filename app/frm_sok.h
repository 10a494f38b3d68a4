// The main window: the name field, the convert button, the image the Hangul
// result is drawn in, a close button and the menu. A view of the program's
// session: it loads the kana dictionary into it and converts through it; the
// keyboard window and the pattern dialog serve it through frmKeyboard and
// frmPattern.
#pragma once

#include <QMainWindow>

#include "app/session.h"
#include "ui_frm_sok.h"

namespace sorane {

class TfrmSok : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the layout, then runs FormCreate; an error there is reported and
  // the window is created all the same. `session` must outlive the window.
  explicit TfrmSok(Session& session, QWidget* parent = nullptr);

 public Q_SLOTS:
  // The handlers wired in the layout. Qt calls them, so each reports its
  // own error in the error box and skips its remaining steps.
  void btChangeClick();
  void btCloseClick();
  void C2Click();
  void P1Click();
  void mmHomeClick();

 protected:
  // Key preview: every key pressed in the window passes FormKeyDown before
  // it reaches the focused control.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the main window ends the program, whatever else is open.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  // True when the key copied the result to the clipboard.
  bool FormKeyDown(int key, Qt::KeyboardModifiers shift);
  // C2Click's work; true when the copy succeeded (an error was reported
  // otherwise).
  bool Copy();

  // The work of the handlers above; each may raise an error.
  void ConvertTypedName();
  void CopyResult();
  void ChangeSettings();
  // The name lexicon is loaded into the session at the official spelling's
  // first use; a load error is reported then, once, and the rules decide
  // alone.
  void LoadLexiconOnFirstOfficialUse();

  // Gives imHan the Hangul it shows as accessible name and description,
  // empty when it is blank.
  void DescribeResult();

  Ui::TfrmSok ui_;
  Session& session_;
  bool lexicon_tried_ = false;
};

extern TfrmSok* frmSok;

}  // namespace sorane
