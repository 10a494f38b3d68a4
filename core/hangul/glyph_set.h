// The glyph set: 19 syllable sheets and 40 jamo glyphs, drawn once by
// tools/glyph_generate.cpp, committed as BMP files under resources/glyphs/
// and built into the core library, so the program needs no Hangul font.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/hangul/bitmap.h"
#include "core/hangul/glyph_geometry.h"

namespace sorane {

// The sheets' names (and files, with ".bmp") in the order of their initial
// consonant: entry s holds the syllables U+AC00 + 588 × s … + 587.
inline constexpr std::array<std::string_view, glyphs::kSheetCount> kSheetNames = {
    "imG",  "imGG", "imN", "imD",  "imDD", "imR",  "imM",  "imB",  "imBB", "imS",
    "imSS", "imA",  "imJ", "imJJ", "imC",  "imKH", "imTH", "imPH", "imH"};

// The jamo glyphs' names in Unicode order: ㄱ … ㅎ (U+1100 …), ㅏ … ㅣ (U+1161 …).
inline constexpr std::array<std::string_view, glyphs::kJamoCount> kJamoGlyphNames = {
    "bbG",   "bbGG",  "bbN",    "bbD",  "bbDD",  "bbL",   "bbM",    "bbB",  "bbBB",  "bbS",
    "bbSS",  "bbNG",  "bbJ",    "bbJJ", "bbCH",  "bbKH",  "bbTH",   "bbPH", "bbH",   "bbA",
    "bbAE1", "bbYA",  "bbYAE1", "bbO1", "bbOE1", "bbYO1", "bbYOE1", "bbO2", "bbOA",  "bbOAE",
    "bbOI",  "bbYO2", "bbU1",   "bbUO", "bbUOI", "bbUI",  "bbYU",   "bbU2", "bbUI2", "bbI"};

// Glyphs are black on white, so they are kept packed, a bit per pixel.
struct GlyphSet {
  std::vector<MonoBitmap> sheets;  // entry s: the sheet named kSheetNames[s]
  std::vector<MonoBitmap> jamo;    // entry k: the glyph named kJamoGlyphNames[k]
};

// A glyph set built into the program, made from its embedded glyphs on
// first use and kept for the rest of the run. `scale` 1 is the set of
// resources/glyphs/; glyphs::kDoubleScale the same set at twice the size
// (resources/glyphs/2x/) for high-density screens, made only when first
// asked for. Any other scale raises std::invalid_argument. A damaged file
// fails the build (glyph-embed reads each); a glyph missing from the build,
// or whose rows do not lie inside their data, raises Error.
const GlyphSet& BuiltInGlyphSet(int scale = 1);

// Whether BuiltInGlyphSet(scale) has been read in this run: reading the
// double set costs start-up time that a screen of ratio 1 must not pay.
bool IsBuiltInGlyphSetRead(int scale);

}  // namespace sorane
