#include "keyboard/glyph_renderer.h"

#include "keyboard/glyph_geometry.h"

namespace sorane {

namespace {

// Entry of GlyphList that shows `code`, or -1. Only the 19 modern initial
// consonants and 21 vowels have a glyph; in particular the old initials
// U+1113 … U+1160 are left white rather than shown as vowel glyphs that
// happen to follow the consonants in the list.
int JamoGlyphOf(std::int32_t code) {
  if (code >= glyphs::kFirstConsonantJamo &&
      code < glyphs::kFirstConsonantJamo + glyphs::kConsonantCount) {
    return code - glyphs::kFirstConsonantJamo;
  }
  if (code >= glyphs::kFirstVowelJamo && code < glyphs::kFirstVowelJamo + glyphs::kVowelCount) {
    return code - glyphs::kFirstVowelJamo + glyphs::kConsonantCount;
  }
  return -1;
}

}  // namespace

GlyphRenderer::GlyphLists::GlyphLists(const GlyphSet& set) {
  for (const MonoBitmap& glyph : set.jamo) glyphs.push_back(&glyph);
  for (const MonoBitmap& sheet : set.sheets) sheets.push_back(&sheet);
}

GlyphRenderer::GlyphRenderer(TKeyboard& buffer, const GlyphSet& glyphs, Image& first_target,
                             GlyphSetSource double_glyphs)
    : buffer_(buffer),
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

const GlyphRenderer::GlyphLists& GlyphRenderer::ListsAt(int scale) {
  if (scale == 1) return lists_;
  if (!double_lists_) double_lists_.emplace(double_source_());
  return *double_lists_;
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
  const int width = target_->Width();
  const int height = target_->Height();
  Bitmap work(width * scale, height * scale, kWhite);
  // A blank drawing needs no glyphs, so a clear never reads the double set.
  const GlyphLists* lists = codes.empty() ? nullptr : &ListsAt(scale);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // A cell that starts at or past the right edge would be cut off whole,
    // and so would every cell after it.
    if (static_cast<long long>(i) * glyphs::kCellPitch >= width) break;
    DrawCell(work, *lists, scale, static_cast<int>(i), codes[i]);
  }
  Bitmap& picture = target_->MutablePicture();
  // The screen's ratio may have changed since the picture was sized: a
  // picture of the other scale's size takes the size of this drawing.
  const bool double_sized = picture.Width() == width * glyphs::kDoubleScale &&
                            picture.Height() == height * glyphs::kDoubleScale;
  if (double_sized != (scale == glyphs::kDoubleScale)) {
    picture.SetSize(work.Width(), work.Height());
  }
  picture.Draw(0, 0, work);
  target_->PictureChanged();
}

void GlyphRenderer::DrawCell(Bitmap& work, const GlyphLists& lists, int scale, int cell,
                             std::int32_t code) {
  if (code < glyphs::kFirstSyllable) {
    const int jamo = JamoGlyphOf(code);
    if (jamo >= 0 && jamo < static_cast<int>(lists.glyphs.size())) {
      work.CopyRect(glyphs::Scaled(glyphs::JamoDestination(cell), scale), *lists.glyphs[jamo],
                    glyphs::Scaled(glyphs::kJamoSource, scale));
    }
    return;
  }
  const glyphs::SyllablePlace place = glyphs::PlaceOfSyllable(code);
  if (place.sheet < static_cast<int>(lists.sheets.size())) {
    work.CopyRect(glyphs::Scaled(glyphs::SyllableDestination(cell), scale),
                  *lists.sheets[place.sheet],
                  glyphs::Scaled(glyphs::SyllableSource(place.row, place.column), scale));
  }
}

void GlyphRenderer::btClearClick() {
  buffer_.Clear();
  DrawCodes({});
}

Bitmap WithTransparency(const Bitmap& drawing) {
  constexpr Color kClear = kTransparentColor & 0x00FFFFFF;
  std::vector<Color> pixels = drawing.Pixels();
  for (Color& pixel : pixels) pixel = pixel == kTransparentColor ? kClear : pixel | 0xFF000000;
  return Bitmap(drawing.Width(), drawing.Height(), std::move(pixels));
}

}  // namespace sorane
