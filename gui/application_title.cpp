#include "gui/application_title.h"

namespace sorane::gui {
namespace {

QString& Title() {
  static QString title;
  return title;
}

}  // namespace

void SetApplicationTitle(const QString& title) { Title() = title; }

const QString& ApplicationTitle() { return Title(); }

}  // namespace sorane::gui
