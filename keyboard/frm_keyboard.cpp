#include "keyboard/frm_keyboard.h"

#include "keyboard/clipboard_export.h"
#include "keyboard/glyph_set.h"
#include "settings/settings_location.h"
#include "ui/application.h"
#include "ui/error_box.h"
#include "ui/form.h"
#include "ui/system_clipboard.h"

namespace sorane {

TfrmKeyboard* frmKeyboard = nullptr;

namespace {

// Draws nothing: every cell stays white. Stands in until the built-in glyph
// set is read, so a damaged one never leaves the window without a renderer.
const GlyphSet kNoGlyphs{};

}  // namespace

TfrmKeyboard::TfrmKeyboard(QWidget* parent) : QWidget(parent), settings_file_(SettingsPath()) {
  setupUi(this);
  ui::SetFormFont(this);
  ui::Guarded([this] { FormCreate(); });
}

TfrmKeyboard::~TfrmKeyboard() {
  ui::Guarded([this] { FormDestroy(); });
  // The hint handler points at this window; nothing may call it afterwards.
  ui::SetHintHandler(nullptr);
}

void TfrmKeyboard::FormCreate() {
  imMoji->MutablePicture().SetSize(imMoji->Width(), imMoji->Height());
  imMoji->PictureChanged();
  Buffer = std::make_unique<TKeyboard>();
  CodeTable = std::make_unique<TUni2Euc>();
  Renderer = std::make_unique<GlyphRenderer>(*Buffer, kNoGlyphs, *imMoji);
  ui::SetHintHandler([this] { ApplicationHint(); });

  // The steps that read. The glyph set is part of the program and fails only
  // in a broken build; the double set is read only when a high-density screen
  // first needs it. A code table that cannot be read is reported on its own,
  // so that it never keeps the stored settings from loading (and from being
  // saved again at closing).
  Renderer = std::make_unique<GlyphRenderer>(
      *Buffer, BuiltInGlyphSet(), *imMoji,
      []() -> const GlyphSet& { return BuiltInGlyphSet(glyphs::kDoubleScale); });
  ui::Guarded([this] { CodeTable->LoadIfPresent(TUni2Euc::DefaultPath()); });
  settings_file_.Load(Settings);
}

void TfrmKeyboard::FormDestroy() {
  // Every run writes the block back, changed or not, unless it could not
  // be read: then the stored settings are kept rather than replaced by zeros.
  // A per-user settings file gets its folder at the first save.
  CreateSettingsFolder(settings_file_.Path());
  settings_file_.Save(Settings);
}

void TfrmKeyboard::DisplayCodes(Image& image, const CodeList& codes) {
  Renderer->DisplayCodes(image, codes);
}

void TfrmKeyboard::btClearClick() { Renderer->btClearClick(); }

void TfrmKeyboard::btCopyClick() {
  CopyBuffer(*Buffer, Settings.Patterns, *CodeTable, ui::Clipboard(), [this] { btClearClick(); });
}

void TfrmKeyboard::ApplicationHint() { StatusBar1->showMessage(ui::CurrentHint()); }

}  // namespace sorane
