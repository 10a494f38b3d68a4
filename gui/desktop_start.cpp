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

// One of Qt's messages under ours, each line indented, with the category
// that says which part of Qt spoke ("qt.qpa.xcb: could not connect …").
void PrintIndented(const HeldMessage& message) {
  const bool named = !message.category.isEmpty() && message.category != "default";
  for (const QString& line : message.text.split(u'\n', Qt::SkipEmptyParts)) {
    const QByteArray indented =
        "  " + (named ? message.category + ": " : QByteArray()) + line.toUtf8() + "\n";
    std::fputs(indented.constData(), stderr);
  }
}

void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Held().append({type, QByteArray(context.category ? context.category : ""), text});
  if (type == QtFatalMsg) {
    // Qt cannot go on without a windowing system; end here, without the
    // abort and its core dump. Qt's own words follow ours: they tell which
    // display was tried and which platforms this Qt has (a Wayland session
    // without Qt's Wayland platform shows here).
    std::fputs(kNoDisplayMessage, stderr);
    std::fputc('\n', stderr);
    for (const HeldMessage& message : Held()) PrintIndented(message);
    std::fflush(stderr);
    std::_Exit(kNoDisplayStatus);
  }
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
