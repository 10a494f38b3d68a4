// A one-line label under a control that tells the user something (the
// reading of the name typed, what a conversion left out): too long a text is
// cut with "…" to the label's width, and the whole text stays its tool tip
// and what a screen reader reads.
#pragma once

#include <QLabel>
#include <QString>

namespace sorane::gui {

void ShowTextLine(QLabel& label, const QString& text);

}  // namespace sorane::gui
