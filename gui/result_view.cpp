#include "gui/result_view.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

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

// `drawing` (of `scale` pixels per view pixel) as it is painted on a screen
// of `ratio` within a view of `size`: its white left out when `transparent`,
// and resampled smoothly to the screen's pixels when the ratio is not the
// drawing's own scale. Resampling with transparency needs premultiplied
// pixels, or the left-out white would bleed into the edges.
QPixmap ForScreen(const Bitmap& drawing, bool transparent, int scale, qreal ratio, QSize size) {
  QImage image = ViewOf(drawing).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (transparent) {
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if (line[x] == kWhite) line[x] = 0;
    }
  }
  if (ratio != scale) {
    image = image.scaled((QSizeF(size) * ratio).toSize(), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(image));
}

}  // namespace

ResultView::ResultView(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::TabFocus); }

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

int ResultView::DrawingScale() const { return devicePixelRatioF() > 1 ? glyphs::kDoubleScale : 1; }

Bitmap ResultView::Drawing() const {
  const int scale = DrawingScale();
  // A blank drawing needs no glyphs, so it never reads the double set.
  const GlyphSet& glyphs = BuiltInGlyphSet(codes_.empty() ? 1 : scale);
  return DrawHangul(codes_, glyphs, width(), height(), scale);
}

void ResultView::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  if (!codes_.empty()) {
    const qreal ratio = devicePixelRatioF();
    if (shown_.isNull() || shown_ratio_ != ratio) {
      shown_ = ForScreen(Drawing(), transparent_, DrawingScale(), ratio, size());
      shown_ratio_ = ratio;
    }
    painter.drawPixmap(0, 0, shown_);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace sorane::gui
