// The image control: a widget that shows a picture bitmap at its top-left
// corner and that the glyph renderer can draw into. A transparent image
// leaves out every pixel of the picture's transparent colour (the colour of
// its bottom-left pixel), so the window's background shows through them.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "framework/bitmap.h"
#include "keyboard/image.h"

namespace sorane::ui {

class TImage : public QWidget, public Image {
  Q_OBJECT
  Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)

 public:
  explicit TImage(QWidget* parent = nullptr);

  bool transparent() const { return transparent_; }
  void setTransparent(bool transparent);

  // The widget's own size; the picture may differ until a drawing sizes it.
  int Width() const override { return width(); }
  int Height() const override { return height(); }

  // glyphs::kDoubleScale where the window's device pixel ratio is 2 or
  // more, so the picture holds a pixel for every screen pixel; else 1.
  int DrawingScale() const override;

  // The picture; empty until something is drawn. A picture of twice the
  // widget's size is shown at the widget's size, a pixel per screen pixel.
  const Bitmap& Picture() const { return picture_; }
  Bitmap& MutablePicture() override { return picture_; }
  void PictureChanged() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateShown();

  Bitmap picture_;
  bool transparent_ = false;
  QPixmap shown_;  // the picture with its transparent colour masked out
  bool shown_stale_ = false;
};

}  // namespace sorane::ui
