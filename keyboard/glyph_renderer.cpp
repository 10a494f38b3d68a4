#include "keyboard/glyph_renderer.h"

#include "keyboard/glyph_geometry.h"
#include "keyboard/hangul_picture.h"

namespace sorane {

GlyphRenderer::GlyphLists::GlyphLists(const GlyphSet& set) {
  for (const MonoBitmap& glyph : set.jamo) glyphs.push_back(&glyph);
  for (const MonoBitmap& sheet : set.sheets) sheets.push_back(&sheet);
}

GlyphRenderer::GlyphRenderer(TKeyboard& buffer, const GlyphSet& glyphs, Image& first_target,
                             GlyphSetSource double_glyphs)
    : buffer_(buffer),
      glyphs_(glyphs),
      lists_(glyphs),
      double_source_(std::move(double_glyphs)),
      target_(&first_target) {
  // A clear before the first DisplayCodes must blank the whole first target.
  const int scale = ScaleFor(first_target);
  first_target.MutablePicture().SetSize(first_target.Width() * scale,
                                        first_target.Height() * scale);
}

int GlyphRenderer::ScaleFor(const Image& image) const {
  return double_source_ && image.DrawingScale() >= glyphs::kDoubleScale ? glyphs::kDoubleScale : 1;
}

const GlyphSet& GlyphRenderer::SetAt(int scale) {
  if (scale == 1) return glyphs_;
  if (!double_glyphs_) double_glyphs_ = &double_source_();
  return *double_glyphs_;
}

void GlyphRenderer::DisplayCodes(Image& image, const CodeList& codes) {
  target_ = &image;
  const int scale = ScaleFor(image);
  image.MutablePicture().SetSize(image.Width() * scale, image.Height() * scale);
  // Copied before Clear, so that the buffer's own codes may be given.
  CodeList displayed = codes;
  buffer_.Clear();
  buffer_.CommittedCodes = std::move(displayed);
  DrawCodes(buffer_.CommittedCodes);
}

void GlyphRenderer::DrawCodes(const CodeList& codes) {
  const int scale = ScaleFor(*target_);
  // A blank drawing needs no glyphs, so a clear never reads the double set.
  const Bitmap work = DrawHangul(codes, codes.empty() ? glyphs_ : SetAt(scale), target_->Width(),
                                 target_->Height(), scale);
  Bitmap& picture = target_->MutablePicture();
  // The screen's ratio may have changed since the picture was sized: a
  // picture of the other scale's size takes the size of this drawing.
  const bool double_sized = picture.Width() == target_->Width() * glyphs::kDoubleScale &&
                            picture.Height() == target_->Height() * glyphs::kDoubleScale;
  if (double_sized != (scale == glyphs::kDoubleScale)) {
    picture.SetSize(work.Width(), work.Height());
  }
  picture.Draw(0, 0, work);
  target_->PictureChanged();
}

void GlyphRenderer::btClearClick() {
  buffer_.Clear();
  DrawCodes({});
}

}  // namespace sorane
