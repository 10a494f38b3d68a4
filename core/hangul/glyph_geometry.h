// Geometry of the glyph set and of a drawing: where the picture of a code lies
// in its sheet or jamo glyph, and where it goes in the drawn cell. Every place
// that needs one of these positions (the renderer, the generator of the glyph
// set, the tests) asks these functions rather than repeating the arithmetic.
#pragma once

#include <cstdint>

#include "core/hangul/bitmap.h"
#include "core/hangul/hangul.h"

namespace sorane::glyphs {

// Precomposed syllables, one sheet per initial consonant, a row per vowel and
// a column per final.
inline constexpr std::int32_t kFirstSyllable = hangul::kFirstSyllable;
inline constexpr std::int32_t kLastSyllable = hangul::kLastSyllable;
inline constexpr int kSheetCount = hangul::kInitialCount;
inline constexpr int kVowelCount = hangul::kVowelCount;
inline constexpr int kFinalCount = hangul::kFinalCount;
inline constexpr int kSyllablesPerSheet = hangul::kSyllablesPerInitial;

// A sheet is a grid of 18 × 18 squares, 28 px apart across and 24 px down;
// the strips between squares are white.
inline constexpr int kSquareSide = 18;
inline constexpr int kColumnPitch = 28;
inline constexpr int kRowPitch = 24;
inline constexpr int kSheetWidth = (kFinalCount - 1) * kColumnPitch + kSquareSide;  // 774
inline constexpr int kSheetHeight = (kVowelCount - 1) * kRowPitch + kSquareSide;    // 498
// The sheet of ㅍ carries one white column more; its grid is the same.
inline constexpr int kWideSheet = 17;

constexpr int SheetWidth(int sheet) { return sheet == kWideSheet ? kSheetWidth + 1 : kSheetWidth; }

// Jamo glyphs: 19 initial consonants (U+1100 …), then 21 vowels (U+1161 …).
inline constexpr std::int32_t kFirstConsonantJamo = hangul::kFirstInitialJamo;
inline constexpr std::int32_t kFirstVowelJamo = hangul::kFirstVowelJamo;
inline constexpr int kConsonantCount = hangul::kInitialCount;
inline constexpr int kJamoCount = kConsonantCount + kVowelCount;  // 40
inline constexpr int kConsonantGlyphSide = 16;
inline constexpr int kVowelGlyphSide = 18;
// Only this top-left square of a jamo glyph is ever drawn.
inline constexpr int kJamoSide = 16;

constexpr int JamoGlyphSide(int jamo) {
  return jamo < kConsonantCount ? kConsonantGlyphSide : kVowelGlyphSide;
}

// Cells of a drawing: one per code, 24 px wide, in a 24 px high image.
inline constexpr int kCellPitch = 24;
inline constexpr int kCellHeight = 24;

struct SyllablePlace {
  int sheet;   // initial consonant, 0 … (may exceed 18 past U+D7A3)
  int row;     // vowel, 0 … 20
  int column;  // final, 0 … 27
};

// Where syllable `code` (≥ U+AC00) lies in the glyph set.
constexpr SyllablePlace PlaceOfSyllable(std::int32_t code) {
  const int s = code - kFirstSyllable;
  return {s / kSyllablesPerSheet, s % kSyllablesPerSheet / kFinalCount, s % kFinalCount};
}

// The inverse: the syllable shown at (row, column) of `sheet`.
constexpr std::int32_t SyllableAt(int sheet, int row, int column) {
  return kFirstSyllable + sheet * kSyllablesPerSheet + row * kFinalCount + column;
}

// The square of (row, column) in its sheet.
constexpr Rect SyllableSource(int row, int column) {
  return {column * kColumnPitch, row * kRowPitch, column * kColumnPitch + kSquareSide,
          row * kRowPitch + kSquareSide};
}

// Where a syllable goes in cell `cell`: the square at the cell's top-left.
constexpr Rect SyllableDestination(int cell) {
  return {cell * kCellPitch, 0, cell * kCellPitch + kSquareSide, kSquareSide};
}

// The part of a jamo glyph that is drawn.
inline constexpr Rect kJamoSource{0, 0, kJamoSide, kJamoSide};

// Where a jamo goes in cell `cell`: centred across, 2 px above the middle.
inline constexpr int kJamoLeft = (kCellPitch - kJamoSide) / 2;      // 4
inline constexpr int kJamoTop = (kCellHeight - kJamoSide) / 2 - 2;  // 2

constexpr Rect JamoDestination(int cell) {
  return {cell * kCellPitch + kJamoLeft, kJamoTop, cell * kCellPitch + kJamoLeft + kJamoSide,
          kJamoTop + kJamoSide};
}

// The glyph set for high-density screens is the same set drawn at twice the
// size: every length above, of the files and of a drawing, times kDoubleScale,
// so a drawing keeps its logical geometry and each logical pixel is 2 × 2.
inline constexpr int kDoubleScale = 2;

constexpr Rect Scaled(const Rect& rect, int scale) {
  return {rect.left * scale, rect.top * scale, rect.right * scale, rect.bottom * scale};
}

}  // namespace sorane::glyphs
