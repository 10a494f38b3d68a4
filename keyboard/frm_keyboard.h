// The keyboard window: never shown, it is the service window of the Hangul
// display. It owns the text buffer, the EUC-KR code table, the glyph
// renderer with its glyph lists and target image, and the settings block,
// which it loads when created and saves when destroyed. The main window
// reaches all of them through frmKeyboard.
#pragma once

#include <QWidget>
#include <memory>

#include "encoding/uni2euc.h"
#include "framework/code_list.h"
#include "keyboard/glyph_renderer.h"
#include "keyboard/image.h"
#include "keyboard/keyboard.h"
#include "settings/settings_block.h"
#include "settings/settings_file.h"
#include "ui_frm_keyboard.h"

namespace sorane {

class TfrmKeyboard : public QWidget, public Ui::TfrmKeyboard {
  Q_OBJECT

 public:
  // Builds the layout, then runs FormCreate; an error there is reported and
  // the window is created all the same.
  explicit TfrmKeyboard(QWidget* parent = nullptr);
  // Runs FormDestroy, which saves the settings; an error there is reported.
  ~TfrmKeyboard() override;

  // Makes `image` the target, loads `codes` into the buffer and draws them.
  void DisplayCodes(Image& image, const CodeList& codes);
  // Empties the buffer and blanks the current target.
  void btClearClick();
  // Places the buffer on the clipboard in the pattern CopyPattern names,
  // then clears when ClearOnCopy is 1. Raises ClipboardOpenError.
  void btCopyClick();
  // Shows the application's current hint in the status bar.
  void ApplicationHint();

  // Created by FormCreate before any step that can fail, so none of them is
  // ever null once the window exists; freed last created first.
  std::unique_ptr<TKeyboard> Buffer;
  std::unique_ptr<TUni2Euc> CodeTable;
  std::unique_ptr<GlyphRenderer> Renderer;  // GlyphList, SheetList, TargetImage
  TSettingsBlock Settings;

 private:
  void FormCreate();
  void FormDestroy();

  SettingsFile settings_file_;
};

extern TfrmKeyboard* frmKeyboard;

}  // namespace sorane
