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

GlyphRenderer::GlyphRenderer(TKeyboard& buffer, const GlyphSet& glyphs, Image& first_target)
    : buffer_(buffer), target_(&first_target) {
  for (const MonoBitmap& glyph : glyphs.jamo) glyph_list_.push_back(&glyph);
  for (const MonoBitmap& sheet : glyphs.sheets) sheet_list_.push_back(&sheet);
  // A clear before the first DisplayCodes must blank the whole first target.
  first_target.MutablePicture().SetSize(first_target.Width(), first_target.Height());
}

void GlyphRenderer::DisplayCodes(Image& image, const CodeList& codes) {
  target_ = &image;
  image.MutablePicture().SetSize(image.Width(), image.Height());
  // Copied before Clear, so that the buffer's own codes may be given.
  CodeList displayed = codes;
  buffer_.Clear();
  buffer_.CommittedCodes = std::move(displayed);
  DrawCodes(buffer_.CommittedCodes);
}

void GlyphRenderer::DrawCodes(const CodeList& codes) {
  const int width = target_->Width();
  Bitmap work(width, target_->Height(), kWhite);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // A cell that starts at or past the right edge would be cut off whole,
    // and so would every cell after it.
    if (static_cast<long long>(i) * glyphs::kCellPitch >= width) break;
    DrawCell(work, static_cast<int>(i), codes[i]);
  }
  target_->MutablePicture().Draw(0, 0, work);
  target_->PictureChanged();
}

void GlyphRenderer::DrawCell(Bitmap& work, int cell, std::int32_t code) const {
  if (code < glyphs::kFirstSyllable) {
    const int jamo = JamoGlyphOf(code);
    if (jamo >= 0 && jamo < static_cast<int>(glyph_list_.size())) {
      work.CopyRect(glyphs::JamoDestination(cell), *glyph_list_[jamo], glyphs::kJamoSource);
    }
    return;
  }
  const glyphs::SyllablePlace place = glyphs::PlaceOfSyllable(code);
  if (place.sheet < static_cast<int>(sheet_list_.size())) {
    work.CopyRect(glyphs::SyllableDestination(cell), *sheet_list_[place.sheet],
                  glyphs::SyllableSource(place.row, place.column));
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
