// DrawHangul's geometry: where each code's glyph comes from and where it
// lands in the 329 × 24 result, at both scales, and what the edges cut off.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/hangul/glyph_set.h"
#include "core/hangul/hangul_picture.h"

namespace sorane {
namespace {

constexpr int kHanWidth = kResultImageWidth;

// One rectangle copy that a drawing is expected to hold: `size` × `size`
// pixels of `source` from (sx, sy) at (dx, dy) of the picture.
struct Copy {
  const MonoBitmap* source;
  int sx, sy, size, dx, dy;
};

// The picture a drawing of `copies` must be: white, with each copy in place.
Bitmap Expected(int width, const std::vector<Copy>& copies) {
  Bitmap expected(width, 24, kWhite);
  for (const Copy& c : copies) {
    for (int y = 0; y < c.size; ++y) {
      for (int x = 0; x < c.size; ++x) {
        if (c.dx + x < width)
          expected.SetPixel(c.dx + x, c.dy + y, c.source->Pixel(c.sx + x, c.sy + y));
      }
    }
  }
  return expected;
}

int BlackPixels(const auto& bitmap, const Rect& rect) {
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) count += bitmap.Pixel(x, y) == kBlack;
  }
  return count;
}

class HangulDrawingTest : public testing::Test {
 protected:
  explicit HangulDrawingTest(const GlyphSet& glyphs = BuiltInGlyphSet()) : glyphs_(glyphs) {}

  const MonoBitmap& Sheet(int s) const { return glyphs_.sheets[static_cast<std::size_t>(s)]; }
  const MonoBitmap& Jamo(int k) const { return glyphs_.jamo[static_cast<std::size_t>(k)]; }
  Bitmap Draw(const CodeList& codes) const {
    return DrawHangul(codes, glyphs_, kResultImageWidth, kResultImageHeight);
  }

  const GlyphSet& glyphs_;
};

TEST_F(HangulDrawingTest, DrawsEachCodeFromItsPlaceInTheGlyphSet) {
  const struct {
    const char* what;
    CodeList codes;
    std::vector<Copy> copies;
  } cases[] = {
      {"한 글",
       {0xD55C, 32, 0xAE00},
       {{&Sheet(18), 112, 0, 18, 0, 0}, {&Sheet(0), 224, 432, 18, 48, 0}}},
      {"first syllable", {0xAC00}, {{&Sheet(0), 0, 0, 18, 0, 0}}},
      {"last syllable", {32, 0xD7A3}, {{&Sheet(18), 756, 480, 18, 24, 0}}},
      {"아 in the sheet of ㅇ", {0xC544}, {{&Sheet(11), 0, 0, 18, 0, 0}}},
      {"핗 beside imPH's extra column", {0xD557}, {{&Sheet(17), 756, 480, 18, 0, 0}}},
      {"ㄱ ㅎ ㅏ ㅣ",
       {0x1100, 0x1112, 0x1161, 0x1175},
       {{&Jamo(0), 0, 0, 16, 4, 2},
        {&Jamo(18), 0, 0, 16, 28, 2},
        {&Jamo(19), 0, 0, 16, 52, 2},
        {&Jamo(39), 0, 0, 16, 76, 2}}},
      {"codes without a glyph keep their cells",
       {0, 32, -1, INT_MIN, 0x10FF, 0x1113, 0x1160, 0x1176, 9999, 10000, 0x3131, 0xAC01},
       {{&Sheet(0), 28, 0, 18, 11 * 24, 0}}},
      {"past the last syllable",
       {0xABFF, 0xD7A4, INT_MAX, 0x1127, 0xAC01},
       {{&Sheet(0), 28, 0, 18, 4 * 24, 0}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Draw(c.codes), Expected(kHanWidth, c.copies)) << c.what;
  }
}

// The drawing at scale 1 is the one the program has always made, pixel for
// pixel. The figure was computed, independently of this code, from the
// committed glyph files by copying each square by hand (FNV-1a over one byte
// per pixel, 1 black, 0 white, row by row); 465 pixels are inked.
TEST_F(HangulDrawingTest, TheDrawingAtScaleOneIsUnchanged) {
  const Bitmap drawn =
      Draw({0xC57C, 0xB9C8, 0xB2E4, 32, 0xB2E4, 0xB85C, 0xC6B0, 0x1100, 0x1161, 0xD7A3, 0xAC00});
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const Color pixel : drawn.Pixels()) {
    hash = (hash ^ (pixel == kBlack ? 1 : 0)) * 0x100000001b3;
  }
  EXPECT_EQ(hash, 0x4efdcaaf46cad992u);
  EXPECT_EQ(BlackPixels(drawn, {0, 0, kHanWidth, 24}), 465);
}

// At scale 2 (a high-density screen) the drawing comes from the double set
// at twice the size, every rectangle doubled.
class DoubleScaleDrawingTest : public testing::Test {
 protected:
  static const MonoBitmap& Sheet(int s) {
    return BuiltInGlyphSet(glyphs::kDoubleScale).sheets[static_cast<std::size_t>(s)];
  }
  static const MonoBitmap& Jamo(int k) {
    return BuiltInGlyphSet(glyphs::kDoubleScale).jamo[static_cast<std::size_t>(k)];
  }
  static Bitmap Draw(const CodeList& codes) {
    return DrawHangul(codes, BuiltInGlyphSet(glyphs::kDoubleScale), kResultImageWidth,
                      kResultImageHeight, glyphs::kDoubleScale);
  }

  // The picture of twice the size a drawing of `copies` must be.
  static Bitmap ExpectedDouble(const std::vector<Copy>& copies) {
    Bitmap expected(2 * kHanWidth, 48, kWhite);
    for (const Copy& c : copies) {
      expected.CopyRect({c.dx, c.dy, c.dx + c.size, c.dy + c.size}, *c.source,
                        {c.sx, c.sy, c.sx + c.size, c.sy + c.size});
    }
    return expected;
  }
};

TEST_F(DoubleScaleDrawingTest, DrawsFromTheDoubleSetAtTwiceTheSize) {
  EXPECT_EQ(Draw({0xD55C, 32, 0xAE00, 0x1100, 0x1161}),
            ExpectedDouble({{&Sheet(18), 224, 0, 36, 0, 0},
                            {&Sheet(0), 448, 864, 36, 96, 0},
                            {&Jamo(0), 0, 0, 32, 152, 4},
                            {&Jamo(19), 0, 0, 32, 200, 4}}));
  // The right edge cuts cell 13 where it cuts it at scale 1: after 17 of its
  // 18 columns, that is 34 of 36.
  EXPECT_EQ(BlackPixels(Draw(CodeList(16, 0xAC00)), {2 * 312, 0, 2 * kHanWidth, 48}),
            BlackPixels(Sheet(0), {0, 0, 34, 36}));
}

// Solid black glyphs make every copied pixel visible, so the size of each
// copy and what the edge of the image cuts off can be counted.
GlyphSet SolidGlyphs() {
  GlyphSet set;
  for (int s = 0; s < 19; ++s) set.sheets.emplace_back(s == 17 ? 775 : 774, 498, kBlack);
  for (int k = 0; k < 40; ++k) set.jamo.emplace_back(k < 19 ? 16 : 18, k < 19 ? 16 : 18, kBlack);
  return set;
}

class SolidHangulDrawingTest : public HangulDrawingTest {
 protected:
  SolidHangulDrawingTest() : HangulDrawingTest(solid_) {}
  static inline const GlyphSet solid_ = SolidGlyphs();
};

TEST_F(SolidHangulDrawingTest, VowelGlyphsAreCutToSixteenSquare) {
  const Bitmap drawn = Draw({0x1161});
  EXPECT_EQ(BlackPixels(drawn, {0, 0, kHanWidth, 24}), 16 * 16);
  EXPECT_EQ(BlackPixels(drawn, {4, 2, 20, 18}), 16 * 16);
}

TEST_F(SolidHangulDrawingTest, TheRightEdgeCutsCellThirteenAndHidesTheRest) {
  const Bitmap syllables = Draw(CodeList(16, 0xAC00));
  EXPECT_EQ(BlackPixels(syllables, {0, 0, 312, 24}), 13 * 18 * 18);  // cells 0 … 12 whole
  EXPECT_EQ(BlackPixels(syllables, {312, 0, kHanWidth, 24}), 17 * 18);
  EXPECT_EQ(BlackPixels(Draw(CodeList(16, 0x1100)), {312, 0, kHanWidth, 24}), 13 * 16);
}

TEST_F(SolidHangulDrawingTest, NothingReachesTheBottomRows) {
  EXPECT_EQ(BlackPixels(Draw({0xAC00, 0x1100, 0x1175, 0xD7A3}), {0, 18, kHanWidth, 24}), 0);
}

}  // namespace
}  // namespace sorane
