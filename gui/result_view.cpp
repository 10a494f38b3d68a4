#include "gui/result_view.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

#include "core/hangul/glyph_geometry.h"
#include "core/hangul/glyph_set.h"
#include "core/hangul/hangul_picture.h"

namespace sorane::gui {
namespace {

// A view of the bitmap's pixels; ARGB32 has the same layout, so no copy.
QImage ViewOf(const Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Pixels().data()), bitmap.Width(),
                bitmap.Height(), static_cast<qsizetype>(bitmap.Width()) * qsizetype{sizeof(Color)},
                QImage::Format_ARGB32);
}

}  // namespace

ResultView::ResultView(QWidget* parent) : QWidget(parent) {}

void ResultView::setTransparent(bool transparent) {
  transparent_ = transparent;
  shown_ = QPixmap();
  update();
}

void ResultView::Show(const CodeList& codes) {
  codes_ = codes;
  shown_ = QPixmap();
  update();
}

int ResultView::DrawingScale() const {
  return devicePixelRatioF() >= glyphs::kDoubleScale ? glyphs::kDoubleScale : 1;
}

Bitmap ResultView::Drawing() const {
  const int scale = DrawingScale();
  // A blank drawing needs no glyphs, so it never reads the double set.
  const GlyphSet& glyphs = BuiltInGlyphSet(codes_.empty() ? 1 : scale);
  return DrawHangul(codes_, glyphs, width(), height(), scale);
}

void ResultView::paintEvent(QPaintEvent*) {
  if (codes_.empty()) return;
  const int scale = DrawingScale();
  if (shown_.isNull() || shown_scale_ != scale) {
    const Bitmap drawing = Drawing();
    const QImage view = ViewOf(drawing);
    shown_ = QPixmap::fromImage(view);
    if (transparent_) {
      shown_.setMask(QBitmap::fromImage(view.createMaskFromColor(kWhite, Qt::MaskInColor)));
    }
    shown_.setDevicePixelRatio(scale);
    shown_scale_ = scale;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, shown_);
}

}  // namespace sorane::gui
