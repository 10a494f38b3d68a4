// An image the renderer can draw into: a control of a window (the main
// window's result image, the keyboard window's own) or an off-screen one.
// It has a size of its own and a picture bitmap that is drawn into; the
// picture's size is the image's business until a drawing sizes it.
#pragma once

#include "framework/bitmap.h"

namespace sorane {

class Image {
 public:
  virtual ~Image() = default;

  // The image's own size, which is the size of every drawing made for it.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Picture pixels per pixel of the image's size, for the drawings made for
  // it: 1, or glyphs::kDoubleScale on a high-density screen.
  virtual int DrawingScale() const { return 1; }

  // The picture the drawing lands in.
  virtual Bitmap& MutablePicture() = 0;
  // Told after every change of the picture, so a window can repaint.
  virtual void PictureChanged() = 0;
};

// An image that is only a bitmap: for drawing without a window.
class MemoryImage : public Image {
 public:
  MemoryImage(int width, int height, int drawing_scale = 1)
      : width_(width), height_(height), drawing_scale_(drawing_scale) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int DrawingScale() const override { return drawing_scale_; }
  Bitmap& MutablePicture() override { return picture_; }
  void PictureChanged() override { ++changes_; }

  const Bitmap& Picture() const { return picture_; }
  // How often the picture was reported changed.
  int Changes() const { return changes_; }

 private:
  int width_;
  int height_;
  int drawing_scale_;
  Bitmap picture_;
  int changes_ = 0;
};

}  // namespace sorane
