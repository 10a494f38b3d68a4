#include "settings/frm_pattern.h"

#include <QApplication>
#include <QKeyEvent>
#include <array>

#include "ui/form.h"

namespace sorane {

TfrmPattern* frmPattern = nullptr;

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

TfrmPattern::TfrmPattern(QWidget* parent) : QDialog(parent) {
  ui_.setupUi(this);
  ui::SetSingleBorder(this, QSize(373, 357));
  setModal(true);
}

std::int32_t TfrmPattern::Execute(TPatternSettings& settings) {
  const PatternButtons copy{ui_.rbCopy1, ui_.rbCopy2, ui_.rbCopy3, ui_.rbCopy4};
  const PatternButtons paste{ui_.rbPaste1, ui_.rbPaste2, ui_.rbPaste3, ui_.rbPaste4};
  ShowPattern(copy, settings.CopyPattern);
  ShowPattern(paste, settings.PastePattern);
  ui_.cbClear1->setChecked(settings.ClearOnCopy != 0);
  ui_.cbClear2->setChecked(settings.ClearOnPaste != 0);

  if (QRadioButton* first = FirstFocus(copy)) first->setFocus();
  ui::CentreOnScreen(this);
  const std::int32_t result = exec() == mrOk ? mrOk : mrCancel;
  QApplication::processEvents();
  if (result != mrOk) return result;

  settings.CopyPattern = ChosenPattern(copy, settings.CopyPattern);
  settings.PastePattern = ChosenPattern(paste, settings.PastePattern);
  settings.ClearOnCopy = ui_.cbClear1->isChecked() ? 1 : 0;
  settings.ClearOnPaste = ui_.cbClear2->isChecked() ? 1 : 0;
  return result;
}

void TfrmPattern::btOkClick() { done(mrOk); }

void TfrmPattern::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      event->accept();
      return;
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

}  // namespace sorane
