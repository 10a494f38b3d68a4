// The copy/paste pattern dialog: shows one settings record in two groups of
// four radio buttons and a check box each, and gives the edited record back
// on OK. One dialog is made with the main window and reused for every
// showing; its controls keep their state between showings.
#pragma once

#include <QDialog>
#include <optional>

#include "core/settings/settings_block.h"
#include "ui_pattern_dialog.h"

namespace sorane::gui {

class PatternDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PatternDialog(QWidget* parent = nullptr);

  // Shows `settings` and runs the dialog modally. OK gives the record as
  // edited; Cancel, the close box and the system menu give nothing. A
  // pattern outside 0–3 selects no button and stays unless one is chosen.
  // The EUC-KR buttons are enabled only when `euc_kr_available`; the paste
  // group is shown greyed, as nothing here pastes.
  std::optional<PatternSettings> Edit(const PatternSettings& settings, bool euc_kr_available);

 protected:
  // Neither button is the default: Enter presses only a focused button,
  // and does nothing on a radio button. Esc cancels, as QDialog has it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Ui::PatternDialog ui_;
};

}  // namespace sorane::gui
