#include "gui/desktop_start.h"

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>

namespace sorane::gui {
namespace {

// What Qt said while connecting, held back until the connection is known to
// have worked: when it fails, the one line of ours is all the user sees.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QList<HeldMessage>& Held() {
  static QList<HeldMessage> held;
  return held;
}

QtMessageHandler previous_handler = nullptr;

void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt cannot go on without a windowing system; end here, without the
    // abort and its core dump.
    std::fputs(kNoDisplayMessage, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(kNoDisplayStatus);
  }
  Held().append({type, QByteArray(context.category ? context.category : ""), text});
}

void ReplayHeld() {
  for (const HeldMessage& message : Held()) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    previous_handler(message.type, context, message.text);
  }
  Held().clear();
}

}  // namespace

std::unique_ptr<QApplication> OpenDesktop(const char* program) {
  // QApplication keeps references to its arguments for its whole life.
  static char fallback_name[] = "sorane";
  static char* arguments[] = {program ? const_cast<char*>(program) : fallback_name, nullptr};
  static int count = 1;

  previous_handler = qInstallMessageHandler(WhileConnecting);
  auto application = std::make_unique<QApplication>(count, arguments);
  qInstallMessageHandler(previous_handler);
  ReplayHeld();
  return application;
}

}  // namespace sorane::gui
