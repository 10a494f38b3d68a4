// The application title: the caption of every error box and the text of the
// main window's task-bar button.
#pragma once

#include <QString>

namespace sorane::gui {

void SetApplicationTitle(const QString& title);
const QString& ApplicationTitle();

}  // namespace sorane::gui
