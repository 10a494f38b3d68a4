#include "gui/window_frame.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace sorane::gui {
namespace {

constexpr int kFontPixels = 12;

}  // namespace

void UseWindowFont() {
  // Naming only a family that is installed spares the font matching a
  // search for one that is not, which would cost every start-up.
  static const QString family = QFontDatabase::hasFamily(QStringLiteral("ＭＳ Ｐゴシック"))
                                    ? QStringLiteral("ＭＳ Ｐゴシック")
                                    : QStringLiteral("IPAPGothic");
  QFont font(family);
  font.setPixelSize(kFontPixels);
  QApplication::setFont(font);
}

void SetSingleBorder(QWidget* form, QSize client) {
  form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
  FixClientSize(form, client);
}

void FixClientSize(QWidget* form, QSize client) {
  // The menu bar of a main window sits above its client area, as on the
  // desktop the layout was drawn for.
  if (auto* main = qobject_cast<QMainWindow*>(form); main && main->menuWidget())
    client.rheight() += main->menuWidget()->sizeHint().height();
  form->setFixedSize(client);
}

void CentreOnScreen(QWidget* form) {
  const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  form->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, form->size(),
                                        screen->availableGeometry()));
}

}  // namespace sorane::gui
