// The keyboard window: never shown, it is the service window of the Hangul
// display. A view of the program's session: it loads the code table and the
// settings into it when created and saves the settings when destroyed, and
// its glyph renderer draws the session's buffer into its target image. The
// main window reaches it through frmKeyboard.
#pragma once

#include <QWidget>
#include <memory>

#include "app/session.h"
#include "encoding/uni2euc.h"
#include "framework/code_list.h"
#include "keyboard/glyph_renderer.h"
#include "keyboard/image.h"
#include "keyboard/keyboard.h"
#include "settings/settings_block.h"
#include "ui_frm_keyboard.h"

namespace sorane {

class TfrmKeyboard : public QWidget {
  Q_OBJECT

 public:
  // Builds the layout, then runs FormCreate; an error there is reported and
  // the window is created all the same. `session` must outlive the window.
  explicit TfrmKeyboard(Session& session, QWidget* parent = nullptr);
  // Runs FormDestroy, which saves the settings; an error there is reported.
  ~TfrmKeyboard() override;

  // Makes `image` the target, loads `codes` into the buffer and draws them.
  // The target is kept until the next DisplayCodes, so `image` must live
  // as long as this window or be replaced before it goes.
  void DisplayCodes(Image& image, const CodeList& codes);
  // Empties the buffer and blanks the current target.
  void btClearClick();
  // Places the buffer on the clipboard in the pattern CopyPattern names,
  // then clears when ClearOnCopy is 1. Raises ClipboardOpenError.
  void btCopyClick();
  // Shows the application's current hint in the status bar.
  void ApplicationHint();
  // Whether the EUC-KR code table was read, which the EUC-KR patterns need.
  bool HasTable() const { return session_.CodeTable().HasTable(); }

  // The session's parts this window serves.
  TKeyboard& Buffer() { return session_.Buffer; }
  const TUni2Euc& CodeTable() const { return session_.CodeTable(); }
  TSettingsBlock& Settings() { return session_.Settings; }

 private:
  void FormCreate();
  void FormDestroy();

  Ui::TfrmKeyboard ui_;
  Session& session_;
  // Made by FormCreate before any step that can fail, so it exists once the
  // window does.
  std::unique_ptr<GlyphRenderer> renderer_;
};

extern TfrmKeyboard* frmKeyboard;

}  // namespace sorane
