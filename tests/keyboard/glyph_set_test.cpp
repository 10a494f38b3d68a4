/*
 * Checks the glyph pictures behind the keyboard display. It reads the committed BMP files byte by
 * byte to pin down their headers. It also compares the embedded copies with those files. Last, it
 * inspects the loaded GlyphSet: every syllable square and jamo glyph must carry ink, nothing may
 * lie outside them, and no two may look alike.
 */
#include "keyboard/glyph_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "framework/files.h"
#include "keyboard/glyph_files.h"
#include "keyboard/glyph_geometry.h"

namespace sorane {
namespace {

using glyphs::kSquareSide;

// Reads `size` bytes at `at` as a little-endian unsigned number. The loop starts from the last
// byte, so each earlier byte is shifted in below it; bytes 3E 00 00 00 give 62. The bytes must lie
// inside `file`.
std::uint32_t Field(const std::string& file, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(file[at + i]);
  return value;
}

std::string CommittedFile(std::string_view name) {
  // The 1 << 20 argument (1,048,576) is well above the 49,862 bytes a sheet file is checked to
  // have.
  return ReadWholeFile(std::string(SORANE_GLYPH_DIR "/") + std::string(name) + ".bmp", 1 << 20);
}

// The pixels of `rect` as text, '#' for black and '.' for white.
std::string Pixels(const MonoBitmap& bitmap, const Rect& rect) {
  std::string text;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) text += bitmap.Pixel(x, y) == kBlack ? '#' : '.';
  }
  return text;
}

// The packed picture as an ordinary bitmap, to fill and compare.
Bitmap Unpacked(const MonoBitmap& packed) {
  // The packed picture cannot be filled or compared as a whole, so its pixels are copied into a
  // Bitmap of the same size.
  Bitmap bitmap(packed.Width(), packed.Height());
  const Rect whole{0, 0, packed.Width(), packed.Height()};
  bitmap.CopyRect(whole, packed, whole);
  return bitmap;
}

TEST(GlyphSet, CommittedFilesHaveTheirExactLayout) {
  for (int s = 0; s < glyphs::kSheetCount; ++s) {
    const std::string file = CommittedFile(kSheetNames[s]);
    SCOPED_TRACE(std::string(kSheetNames[s]));
    // Sheets are 1 bit per pixel, and each row is padded to 4 bytes: 774 or 775 bits need 97
    // bytes, padded to 100, and 100 × 498 rows is 49,800. The ASSERT stops the loop before the
    // fields below read past a short file.
    ASSERT_EQ(file.size(), 62u + 49800u);
    // Offsets follow the BMP header: 10 is the pixel offset, 14 the info header size, 18 and 22
    // width and height, 28 bits per pixel, 30 compression, and 54 onward the palette.
    EXPECT_EQ(Field(file, 10, 4), 62u);  // pixels right after a two-entry palette
    EXPECT_EQ(Field(file, 14, 4), 40u);
    EXPECT_EQ(Field(file, 18, 4), s == 17 ? 775u : 774u);
    EXPECT_EQ(Field(file, 22, 4), 498u);  // positive: bottom-up
    EXPECT_EQ(Field(file, 28, 2), 1u);
    EXPECT_EQ(Field(file, 30, 4), 0u);         // uncompressed
    EXPECT_EQ(Field(file, 54, 4), 0u);         // entry 0 black
    EXPECT_EQ(Field(file, 58, 4), 0xFFFFFFu);  // entry 1 white
  }
  for (int k = 0; k < glyphs::kJamoCount; ++k) {
    const std::string file = CommittedFile(kJamoGlyphNames[k]);
    SCOPED_TRACE(std::string(kJamoGlyphNames[k]));
    const std::uint32_t side = k < 19 ? 16 : 18;
    const std::uint32_t row_bytes = k < 19 ? 48 : 56;
    // Jamo files are 24 bits per pixel with no palette: 16 × 3 = 48 bytes a row, and 18 × 3 = 54
    // padded to 56.
    ASSERT_EQ(file.size(), 54 + row_bytes * side);
    EXPECT_EQ(Field(file, 10, 4), 54u);
    EXPECT_EQ(Field(file, 14, 4), 40u);
    EXPECT_EQ(Field(file, 18, 4), side);
    EXPECT_EQ(Field(file, 22, 4), side);
    EXPECT_EQ(Field(file, 28, 2), 24u);
    EXPECT_EQ(Field(file, 30, 4), 0u);
  }
}

TEST(GlyphSet, BuiltInFilesAreTheCommittedOnes) {
  const auto embedded = EmbeddedGlyphFiles();
  EXPECT_EQ(embedded.size(), static_cast<std::size_t>(glyphs::kSheetCount + glyphs::kJamoCount));
  for (const EmbeddedGlyphFile& file : embedded) {
    const std::string bytes(file.bytes.begin(), file.bytes.end());
    // Comparing each file with the committed bytes, together with the count check above, shows
    // that every embedded file matches its committed copy.
    EXPECT_EQ(bytes, CommittedFile(file.name)) << file.name;
  }
}

TEST(GlyphSet, SheetsHoldEverySyllableInItsSquareAndNothingElse) {
  const GlyphSet& set = BuiltInGlyphSet();
  ASSERT_EQ(set.sheets.size(), static_cast<std::size_t>(glyphs::kSheetCount));
  // This set is shared by all sheets, so a square repeated on two different sheets also makes the
  // count fall short.
  std::set<std::string> squares;
  for (int s = 0; s < glyphs::kSheetCount; ++s) {
    const MonoBitmap& sheet = set.sheets[s];
    SCOPED_TRACE(std::string(kSheetNames[s]));
    ASSERT_EQ(sheet.Width(), s == 17 ? 775 : 774);
    ASSERT_EQ(sheet.Height(), 498);
    // Whiten every square: what remains (strips, imPH's last column) must be white.
    Bitmap outside = Unpacked(sheet);
    for (int r = 0; r < glyphs::kVowelCount; ++r) {
      for (int c = 0; c < glyphs::kFinalCount; ++c) {
        // Squares step 28 pixels across and 24 down; the gaps between them are what must stay
        // white.
        const Rect square{c * 28, r * 24, c * 28 + kSquareSide, r * 24 + kSquareSide};
        const std::string pixels = Pixels(sheet, square);
        EXPECT_NE(pixels.find('#'), std::string::npos) << "blank square " << r << "," << c;
        squares.insert(pixels);
        outside.Fill(square, kWhite);
      }
    }
    EXPECT_EQ(outside, Bitmap(sheet.Width(), sheet.Height(), kWhite));
  }
  // 11,172 is the number of precomposed Hangul syllables, so every square of every sheet is
  // distinct.
  EXPECT_EQ(squares.size(), 11172u);  // no two syllables look alike
}

TEST(GlyphSet, JamoGlyphsLieInTheirTopLeftSquare) {
  const GlyphSet& set = BuiltInGlyphSet();
  ASSERT_EQ(set.jamo.size(), static_cast<std::size_t>(glyphs::kJamoCount));
  std::set<std::string> letters;
  for (int k = 0; k < glyphs::kJamoCount; ++k) {
    const MonoBitmap& glyph = set.jamo[k];
    SCOPED_TRACE(std::string(kJamoGlyphNames[k]));
    // The first 19 jamo glyphs are 16 pixels square, the rest 18, matching the files checked
    // above.
    const int side = k < 19 ? 16 : 18;
    ASSERT_EQ(glyph.Width(), side);
    ASSERT_EQ(glyph.Height(), side);
    const std::string letter = Pixels(glyph, {0, 0, 16, 16});
    EXPECT_NE(letter.find('#'), std::string::npos);
    letters.insert(letter);
    Bitmap outside = Unpacked(glyph);
    // Only the top-left 16 × 16 may hold ink, even in the 18-pixel glyphs.
    outside.Fill({0, 0, 16, 16}, kWhite);
    EXPECT_EQ(outside, Bitmap(side, side, kWhite));
  }
  EXPECT_EQ(letters.size(), 40u);
}

}  // namespace
}  // namespace sorane
