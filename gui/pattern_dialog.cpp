#include "gui/pattern_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <array>

#include "gui/window_frame.h"

namespace sorane::gui {
namespace {

using PatternButtons = std::array<QRadioButton*, 4>;

// Selects the button of `pattern`; a value outside 0–3 leaves the group as it is.
void ShowPattern(const PatternButtons& buttons, std::int32_t pattern) {
  if (pattern >= 0 && pattern < static_cast<std::int32_t>(buttons.size()))
    buttons[static_cast<std::size_t>(pattern)]->setChecked(true);
}

// The first selected button's pattern (disabled ones count), or `current`
// when none is selected.
std::int32_t ChosenPattern(const PatternButtons& buttons, std::int32_t current) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked()) return static_cast<std::int32_t>(i);
  return current;
}

// The control the dialog opens with: the selected copy button, or the first
// enabled one when that is greyed or none is selected.
QRadioButton* FirstFocus(const PatternButtons& buttons) {
  for (QRadioButton* button : buttons)
    if (button->isChecked() && button->isEnabled()) return button;
  for (QRadioButton* button : buttons)
    if (button->isEnabled()) return button;
  return nullptr;
}

}  // namespace

PatternDialog::PatternDialog(QWidget* parent) : QDialog(parent) {
  ui_.setupUi(this);
  SetSingleBorder(this, QSize(373, 357));
  setModal(true);
}

std::optional<PatternSettings> PatternDialog::Edit(const PatternSettings& settings,
                                                   bool euc_kr_available) {
  const PatternButtons copy{ui_.copyUnicode, ui_.copyEucKr, ui_.copyDecimal, ui_.copyHex};
  const PatternButtons paste{ui_.pasteUnicode, ui_.pasteEucKr, ui_.pasteDecimal, ui_.pasteHex};
  // The EUC-KR patterns need the code table.
  ui_.copyEucKr->setEnabled(euc_kr_available);
  ui_.pasteEucKr->setEnabled(euc_kr_available);
  // Paste belongs to an input surface this program does not offer.
  ui_.pasteGroup->setEnabled(false);
  ShowPattern(copy, settings.copy_pattern);
  ShowPattern(paste, settings.paste_pattern);
  ui_.clearOnCopy->setChecked(settings.clear_on_copy != 0);
  ui_.clearOnPaste->setChecked(settings.clear_on_paste != 0);

  if (QRadioButton* first = FirstFocus(copy)) first->setFocus();
  CentreOnScreen(this);
  const bool accepted = exec() == QDialog::Accepted;
  QApplication::processEvents();
  if (!accepted) return std::nullopt;

  PatternSettings edited = settings;
  edited.copy_pattern = ChosenPattern(copy, settings.copy_pattern);
  edited.paste_pattern = ChosenPattern(paste, settings.paste_pattern);
  edited.clear_on_copy = ui_.clearOnCopy->isChecked() ? 1 : 0;
  edited.clear_on_paste = ui_.clearOnPaste->isChecked() ? 1 : 0;
  return edited;
}

void PatternDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // No button is the default: Enter presses only a button that has the
      // focus, and does nothing elsewhere.
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
        button->click();
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace sorane::gui
