// The copy/paste pattern dialog: shows one settings record in two groups of
// four radio buttons and a check box each, and writes it back only on OK.
// One instance, frmPattern, is created hidden at start-up and reused for
// every showing; its controls keep their state between showings.
#pragma once

#include <QDialog>
#include <cstdint>

#include "settings/settings_block.h"
#include "ui_frm_pattern.h"

namespace sorane {

class TfrmPattern : public QDialog {
  Q_OBJECT

 public:
  // Modal results, as the dialog reports them.
  static constexpr int mrOk = 1;
  static constexpr int mrCancel = 2;

  explicit TfrmPattern(QWidget* parent = nullptr);

  // Shows `settings`, runs the dialog modally and returns mrOk or mrCancel
  // (Cancel, the close box, the system menu). Only mrOk writes `settings`;
  // a pattern outside 0–3 selects no button and stays unless one is chosen.
  // The enabled state of the controls is the caller's and left alone.
  std::int32_t Execute(TPatternSettings& settings);

  // The controls the Settings command greys before showing the dialog: the
  // EUC-KR copy and paste buttons, and the whole paste group.
  QRadioButton* rbCopy2() const { return ui_.rbCopy2; }
  QRadioButton* rbPaste2() const { return ui_.rbPaste2; }
  QGroupBox* GroupBox2() const { return ui_.GroupBox2; }

 public Q_SLOTS:
  void btOkClick();

 protected:
  // Neither button is the dialog's default or cancel button: Esc does
  // nothing, and Enter presses only a focused button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Ui::TfrmPattern ui_;
};

extern TfrmPattern* frmPattern;

}  // namespace sorane
