// The yardstick for the desktop program's start-up: the least a Qt Widgets
// program does to put a window of the same size on the screen.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window(QStringLiteral("minimal"));
  window.setWindowTitle(QStringLiteral("minimal"));
  window.setFixedSize(344, 212);
  window.show();
  return QApplication::exec();
}
