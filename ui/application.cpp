#include "ui/application.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStatusTipEvent>

#include "ui/error_box.h"

namespace sorane::ui {
namespace {

QString& Title() {
  static QString title;
  return title;
}

struct HintState {
  QString hint;
  HintHandler handler;
};

HintState& Hint() {
  static HintState state;
  return state;
}

// Sees every status tip the application sends, before its target does.
class HintWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::StatusTip) {
      const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
      HintState& state = Hint();
      if (tip != state.hint) {
        state.hint = tip;
        if (state.handler) Guarded(state.handler);
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

void EnsureHintWatcher() {
  static QPointer<HintWatcher> watcher;
  if (watcher || !qApp) return;
  watcher = new HintWatcher(qApp);
  qApp->installEventFilter(watcher);
}

}  // namespace

void SetApplicationTitle(const QString& title) { Title() = title; }

const QString& ApplicationTitle() { return Title(); }

void SetHintHandler(HintHandler handler) {
  EnsureHintWatcher();
  Hint().handler = std::move(handler);
}

const QString& CurrentHint() { return Hint().hint; }

}  // namespace sorane::ui
