#include "core/hangul/glyph_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "core/hangul/glyph_files.h"
#include "core/hangul/glyph_geometry.h"
#include "core/io/files.h"

namespace sorane {
namespace {

using glyphs::kSquareSide;

std::uint32_t Field(const std::string& file, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(file[at + i]);
  return value;
}

// Below resources/glyphs/, the folder of the set of each scale.
std::string Folder(int scale) { return scale == 1 ? "" : std::to_string(scale) + "x/"; }

std::string CommittedFile(std::string_view name) {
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
  Bitmap bitmap(packed.Width(), packed.Height());
  const Rect whole{0, 0, packed.Width(), packed.Height()};
  bitmap.CopyRect(whole, packed, whole);
  return bitmap;
}

// Each test runs for the set of scale 1 and for the double set, whose every
// length is twice that of scale 1.
class GlyphSetTest : public testing::TestWithParam<int> {
 protected:
  const int scale_ = GetParam();
  std::string File(std::string_view name) const {
    return CommittedFile(Folder(scale_) + std::string(name));
  }
};

TEST_P(GlyphSetTest, CommittedFilesHaveTheirExactLayout) {
  const auto scale = static_cast<std::uint32_t>(scale_);
  const std::uint32_t sheet_row_bytes = (774u * scale + 31) / 32 * 4;  // 100 at scale 1
  for (int s = 0; s < glyphs::kSheetCount; ++s) {
    const std::string file = File(kSheetNames[static_cast<std::size_t>(s)]);
    SCOPED_TRACE(std::string(kSheetNames[static_cast<std::size_t>(s)]));
    ASSERT_EQ(file.size(), 62u + sheet_row_bytes * 498u * scale);
    EXPECT_EQ(Field(file, 10, 4), 62u);  // pixels right after a two-entry palette
    EXPECT_EQ(Field(file, 14, 4), 40u);
    EXPECT_EQ(Field(file, 18, 4), (s == 17 ? 775u : 774u) * scale);
    EXPECT_EQ(Field(file, 22, 4), 498u * scale);  // positive: bottom-up
    EXPECT_EQ(Field(file, 28, 2), 1u);
    EXPECT_EQ(Field(file, 30, 4), 0u);         // uncompressed
    EXPECT_EQ(Field(file, 54, 4), 0u);         // entry 0 black
    EXPECT_EQ(Field(file, 58, 4), 0xFFFFFFu);  // entry 1 white
  }
  for (int k = 0; k < glyphs::kJamoCount; ++k) {
    const std::string file = File(kJamoGlyphNames[static_cast<std::size_t>(k)]);
    SCOPED_TRACE(std::string(kJamoGlyphNames[static_cast<std::size_t>(k)]));
    const std::uint32_t side = (k < 19 ? 16u : 18u) * scale;
    const std::uint32_t row_bytes = (side * 24 + 31) / 32 * 4;  // 48 and 56 at scale 1
    ASSERT_EQ(file.size(), 54 + row_bytes * side);
    EXPECT_EQ(Field(file, 10, 4), 54u);
    EXPECT_EQ(Field(file, 14, 4), 40u);
    EXPECT_EQ(Field(file, 18, 4), side);
    EXPECT_EQ(Field(file, 22, 4), side);
    EXPECT_EQ(Field(file, 28, 2), 24u);
    EXPECT_EQ(Field(file, 30, 4), 0u);
  }
}

TEST_P(GlyphSetTest, SheetsHoldEverySyllableInItsSquareAndNothingElse) {
  const GlyphSet& set = BuiltInGlyphSet(scale_);
  ASSERT_EQ(set.sheets.size(), static_cast<std::size_t>(glyphs::kSheetCount));
  std::set<std::string> squares;
  for (int s = 0; s < glyphs::kSheetCount; ++s) {
    const MonoBitmap& sheet = set.sheets[static_cast<std::size_t>(s)];
    SCOPED_TRACE(std::string(kSheetNames[static_cast<std::size_t>(s)]));
    ASSERT_EQ(sheet.Width(), (s == 17 ? 775 : 774) * scale_);
    ASSERT_EQ(sheet.Height(), 498 * scale_);
    // Whiten every square: what remains (strips, imPH's last column) must be white.
    Bitmap outside = Unpacked(sheet);
    for (int r = 0; r < glyphs::kVowelCount; ++r) {
      for (int c = 0; c < glyphs::kFinalCount; ++c) {
        const Rect square =
            glyphs::Scaled({c * 28, r * 24, c * 28 + kSquareSide, r * 24 + kSquareSide}, scale_);
        const std::string pixels = Pixels(sheet, square);
        EXPECT_NE(pixels.find('#'), std::string::npos) << "blank square " << r << "," << c;
        squares.insert(pixels);
        outside.Fill(square, kWhite);
      }
    }
    EXPECT_EQ(outside, Bitmap(sheet.Width(), sheet.Height(), kWhite));
  }
  EXPECT_EQ(squares.size(), 11172u);  // no two syllables look alike
}

TEST_P(GlyphSetTest, JamoGlyphsLieInTheirTopLeftSquare) {
  const GlyphSet& set = BuiltInGlyphSet(scale_);
  ASSERT_EQ(set.jamo.size(), static_cast<std::size_t>(glyphs::kJamoCount));
  const int drawn = 16 * scale_;
  std::set<std::string> letters;
  for (int k = 0; k < glyphs::kJamoCount; ++k) {
    const MonoBitmap& glyph = set.jamo[static_cast<std::size_t>(k)];
    SCOPED_TRACE(std::string(kJamoGlyphNames[static_cast<std::size_t>(k)]));
    const int side = (k < 19 ? 16 : 18) * scale_;
    ASSERT_EQ(glyph.Width(), side);
    ASSERT_EQ(glyph.Height(), side);
    const std::string letter = Pixels(glyph, {0, 0, drawn, drawn});
    EXPECT_NE(letter.find('#'), std::string::npos);
    letters.insert(letter);
    Bitmap outside = Unpacked(glyph);
    outside.Fill({0, 0, drawn, drawn}, kWhite);
    EXPECT_EQ(outside, Bitmap(side, side, kWhite));
  }
  EXPECT_EQ(letters.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(BothScales, GlyphSetTest, testing::Values(1, glyphs::kDoubleScale),
                         [](const auto& test) { return "Scale" + std::to_string(test.param); });

TEST(GlyphSet, BuiltInFilesAreTheCommittedOnes) {
  const auto embedded = EmbeddedGlyphFiles();
  EXPECT_EQ(embedded.size(), 2u * (glyphs::kSheetCount + glyphs::kJamoCount));
  for (const EmbeddedGlyphFile& file : embedded) {
    const std::string bytes(file.bytes.begin(), file.bytes.end());
    EXPECT_EQ(bytes, CommittedFile(file.name)) << file.name;
  }
}

// The double set shows the same syllables in the same places, only finer.
// Shrunk to scale 1 (a pixel inked where its 2 × 2 block has ink), the
// square of a syllable is more like that syllable at scale 1 than like its
// neighbours in the sheet (another final or another vowel), for nearly every
// syllable; the two sizes are hinted apart, so not for all (89 % are). A set
// drawn shifted, in another order or from other glyphs falls far below.
TEST(GlyphSet, TheDoubleSetShowsTheSameSyllables) {
  const GlyphSet& single = BuiltInGlyphSet(1);
  const GlyphSet& twice = BuiltInGlyphSet(glyphs::kDoubleScale);
  // Ink shared by the square of `code` at scale 1 and the shrunk square of
  // `other` in the double set, over the ink of either.
  const auto likeness = [&](std::int32_t code, std::int32_t other) {
    const auto place = glyphs::PlaceOfSyllable(code);
    const auto fine = glyphs::PlaceOfSyllable(other);
    const Rect square = glyphs::SyllableSource(place.row, place.column);
    const Rect fine_square = glyphs::Scaled(glyphs::SyllableSource(fine.row, fine.column), 2);
    const MonoBitmap& coarse_sheet = single.sheets[static_cast<std::size_t>(place.sheet)];
    const MonoBitmap& fine_sheet = twice.sheets[static_cast<std::size_t>(fine.sheet)];
    const auto fine_ink = [&](int x, int y) {
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        if (fine_sheet.Pixel(fine_square.left + 2 * x + dx, fine_square.top + 2 * y + dy) ==
            kBlack) {
          return true;
        }
      }
      return false;
    };
    int shared = 0, either = 0;
    for (int y = 0; y < kSquareSide; ++y) {
      for (int x = 0; x < kSquareSide; ++x) {
        const bool ink = coarse_sheet.Pixel(square.left + x, square.top + y) == kBlack;
        shared += ink && fine_ink(x, y);
        either += ink || fine_ink(x, y);
      }
    }
    return static_cast<double>(shared) / either;
  };
  int most_like_itself = 0, compared = 0;
  for (std::int32_t code = glyphs::kFirstSyllable + glyphs::kFinalCount;
       code <= glyphs::kLastSyllable - glyphs::kFinalCount; ++code, ++compared) {
    const double neighbours = std::max({likeness(code, code - 1), likeness(code, code + 1),
                                        likeness(code, code - glyphs::kFinalCount),
                                        likeness(code, code + glyphs::kFinalCount)});
    most_like_itself += likeness(code, code) > neighbours;
  }
  EXPECT_GT(most_like_itself, compared * 8 / 10) << "of " << compared;
}

TEST(GlyphSet, OnlyScalesWithASetAreRead) {
  for (const int scale : {0, 3, -1}) {
    EXPECT_THROW(BuiltInGlyphSet(scale), std::invalid_argument) << scale;
    EXPECT_THROW(IsBuiltInGlyphSetRead(scale), std::invalid_argument) << scale;
  }
}

}  // namespace
}  // namespace sorane
