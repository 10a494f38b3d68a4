#include "ui/image.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

#include "keyboard/glyph_geometry.h"

namespace sorane::ui {
namespace {

// A view of the bitmap's pixels; ARGB32 has the same layout, so no copy.
QImage ViewOf(const Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Pixels().data()), bitmap.Width(),
                bitmap.Height(), static_cast<qsizetype>(bitmap.Width()) * qsizetype{sizeof(Color)},
                QImage::Format_ARGB32);
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

int TImage::DrawingScale() const {
  return devicePixelRatioF() >= glyphs::kDoubleScale ? glyphs::kDoubleScale : 1;
}

void TImage::setTransparent(bool transparent) {
  transparent_ = transparent;
  PictureChanged();
}

void TImage::PictureChanged() {
  // Made into a pixmap when next painted: a hidden window's picture, as the
  // keyboard window's is from start-up on, costs nothing until it is shown.
  shown_stale_ = true;
  update();
}

void TImage::UpdateShown() {
  if (picture_.Width() == 0 || picture_.Height() == 0) {
    shown_ = QPixmap();
  } else {
    const QImage view = ViewOf(picture_);
    shown_ = QPixmap::fromImage(view);
    if (transparent_) {
      const QRgb key = view.pixel(0, view.height() - 1);
      shown_.setMask(QBitmap::fromImage(view.createMaskFromColor(key, Qt::MaskInColor)));
    }
    if (picture_.Width() == width() * glyphs::kDoubleScale && width() > 0) {
      shown_.setDevicePixelRatio(glyphs::kDoubleScale);
    }
  }
  shown_stale_ = false;
}

void TImage::paintEvent(QPaintEvent*) {
  if (shown_stale_) UpdateShown();
  if (shown_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, shown_);
}

}  // namespace sorane::ui
