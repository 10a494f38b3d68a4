// How errors reach the user: the standard error box (the message, an error
// icon, an OK button, the application title as caption). Qt's event loop is
// not exception-safe, so every handler that Qt calls runs inside Guarded and
// nothing throws through Qt.
#pragma once

#include <QString>
#include <exception>
#include <utility>

namespace sorane::gui {

// Shows the box modally and returns when the user has pressed OK.
void ShowErrorBox(const QString& message);

// The text the box shows for an exception: an error of ours carries the exact
// user message; running out of memory says so; another standard exception
// shows its own text; anything else shows as an empty box.
QString ErrorMessage(const std::exception_ptr& error);

// Reports `error` in the error box. Never throws.
void ReportError(const std::exception_ptr& error) noexcept;

// Runs `step`; an exception leaving it is reported and goes no further, so
// the step's later work is skipped and the caller carries on.
template <typename Step>
void Guarded(Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
  } catch (...) {
    ReportError(std::current_exception());
  }
}

}  // namespace sorane::gui
