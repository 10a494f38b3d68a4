#include "keyboard/frm_keyboard.h"

#include "keyboard/clipboard_export.h"
#include "keyboard/glyph_set.h"
#include "ui/application.h"
#include "ui/error_box.h"
#include "ui/system_clipboard.h"

namespace sorane {

TfrmKeyboard* frmKeyboard = nullptr;

namespace {

// Draws nothing: every cell stays white. Stands in until the built-in glyph
// set is read, so a damaged one never leaves the window without a renderer.
const GlyphSet kNoGlyphs{};

}  // namespace

TfrmKeyboard::TfrmKeyboard(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  ui_.setupUi(this);
  ui::Guarded([this] { FormCreate(); });
}

TfrmKeyboard::~TfrmKeyboard() {
  ui::Guarded([this] { FormDestroy(); });
  // The hint handler points at this window; nothing may call it afterwards.
  ui::SetHintHandler(nullptr);
}

void TfrmKeyboard::FormCreate() {
  ui_.imMoji->MutablePicture().SetSize(ui_.imMoji->Width(), ui_.imMoji->Height());
  ui_.imMoji->PictureChanged();
  renderer_ = std::make_unique<GlyphRenderer>(session_.Buffer, kNoGlyphs, *ui_.imMoji);
  ui::SetHintHandler([this] { ApplicationHint(); });

  // The steps that read. The glyph set is part of the program and fails only
  // in a broken build; the double set is read only when a high-density screen
  // first needs it. A code table that cannot be read is reported on its own,
  // so that it never keeps the stored settings from loading (and from being
  // saved again at closing).
  renderer_ = std::make_unique<GlyphRenderer>(
      session_.Buffer, Session::Glyphs(1), *ui_.imMoji,
      []() -> const GlyphSet& { return Session::Glyphs(glyphs::kDoubleScale); });
  ui::Guarded([this] { session_.LoadCodeTable(); });
  session_.LoadSettings();
}

void TfrmKeyboard::FormDestroy() {
  // Every run writes the block back, changed or not, unless it could not
  // be read: then the stored settings are kept rather than replaced by zeros.
  session_.SaveSettings();
}

void TfrmKeyboard::DisplayCodes(Image& image, const CodeList& codes) {
  renderer_->DisplayCodes(image, codes);
}

void TfrmKeyboard::btClearClick() { renderer_->btClearClick(); }

void TfrmKeyboard::btCopyClick() {
  CopyBuffer(session_.Buffer, session_.Settings.Patterns, session_.CodeTable(), ui::Clipboard(),
             [this] { btClearClick(); });
}

void TfrmKeyboard::ApplicationHint() { ui_.StatusBar1->showMessage(ui::CurrentHint()); }

}  // namespace sorane
