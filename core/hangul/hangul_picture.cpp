#include "core/hangul/hangul_picture.h"

#include "core/hangul/glyph_geometry.h"

namespace sorane {
namespace {

// Entry of the glyph set's jamo that shows `code`, or -1. Only the 19 modern
// initial consonants and 21 vowels have a glyph; in particular the old
// initials U+1113 … U+1160 are left white rather than shown as vowel glyphs
// that happen to follow the consonants in the list.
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

template <typename Picture>
void DrawCell(Picture& picture, const GlyphSet& set, int scale, int cell, std::int32_t code) {
  if (code < glyphs::kFirstSyllable) {
    const int jamo = JamoGlyphOf(code);
    if (jamo >= 0 && jamo < static_cast<int>(set.jamo.size())) {
      picture.CopyRect(glyphs::Scaled(glyphs::JamoDestination(cell), scale),
                       set.jamo[static_cast<std::size_t>(jamo)],
                       glyphs::Scaled(glyphs::kJamoSource, scale));
    }
    return;
  }
  const glyphs::SyllablePlace place = glyphs::PlaceOfSyllable(code);
  if (place.sheet < static_cast<int>(set.sheets.size())) {
    picture.CopyRect(glyphs::Scaled(glyphs::SyllableDestination(cell), scale),
                     set.sheets[static_cast<std::size_t>(place.sheet)],
                     glyphs::Scaled(glyphs::SyllableSource(place.row, place.column), scale));
  }
}

// Bitmap and MonoBitmap copy a glyph's rectangle the same way; only the
// pixels they keep differ.
template <typename Picture>
Picture Draw(const CodeList& codes, const GlyphSet& glyphs, int width, int height, int scale) {
  Picture picture(width * scale, height * scale, kWhite);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // A cell that starts at or past the right edge would be cut off whole,
    // and so would every cell after it.
    if (static_cast<long long>(i) * glyphs::kCellPitch >= width) break;
    DrawCell(picture, glyphs, scale, static_cast<int>(i), codes[i]);
  }
  return picture;
}

}  // namespace

Bitmap DrawHangul(const CodeList& codes, const GlyphSet& glyphs, int width, int height, int scale) {
  return Draw<Bitmap>(codes, glyphs, width, height, scale);
}

MonoBitmap DrawHangulMono(const CodeList& codes, const GlyphSet& glyphs, int width, int height,
                          int scale) {
  return Draw<MonoBitmap>(codes, glyphs, width, height, scale);
}

}  // namespace sorane
