// The application-wide state the windows share, as the desktop framework's
// application object keeps it: the title that captions every error box, and
// the current hint text with the one handler told when it changes.
#pragma once

#include <QString>
#include <functional>

namespace sorane::ui {

void SetApplicationTitle(const QString& title);
const QString& ApplicationTitle();

// The hint is the status tip of whatever the pointer or the menu selection is
// on. Setting a handler replaces the previous one; an empty one removes it.
using HintHandler = std::function<void()>;
void SetHintHandler(HintHandler handler);
const QString& CurrentHint();

}  // namespace sorane::ui
