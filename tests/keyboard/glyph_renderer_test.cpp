#include "keyboard/glyph_renderer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/glyph_set.h"
#include "keyboard/hangul_picture.h"

namespace sorane {
namespace {

constexpr int kHanWidth = kResultImageWidth;
constexpr int kMojiWidth = 545;  // the keyboard window's own image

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

class GlyphRendererTest : public testing::Test {
 protected:
  explicit GlyphRendererTest(const GlyphSet& glyphs = BuiltInGlyphSet())
      : glyphs_(glyphs), renderer_(buffer_, glyphs_, moji_) {}

  const MonoBitmap& Sheet(int s) const { return glyphs_.sheets[static_cast<std::size_t>(s)]; }
  const MonoBitmap& Jamo(int k) const { return glyphs_.jamo[static_cast<std::size_t>(k)]; }

  CodeList Snapshot() const {
    CodeList codes;
    buffer_.GetCodes(codes);
    return codes;
  }

  const GlyphSet& glyphs_;
  TKeyboard buffer_;
  MemoryImage moji_{kMojiWidth, 24};
  MemoryImage han_{kHanWidth, 24};
  GlyphRenderer renderer_;
};

TEST_F(GlyphRendererTest, HoldsTheGlyphSetInOrderAndStartsOnItsOwnImage) {
  ASSERT_EQ(renderer_.GlyphList().size(), 40u);
  ASSERT_EQ(renderer_.SheetList().size(), 19u);
  EXPECT_EQ(renderer_.GlyphList()[19], &Jamo(19));   // ㅏ
  EXPECT_EQ(renderer_.SheetList()[11], &Sheet(11));  // ㅇ
  EXPECT_EQ(&renderer_.TargetImage(), &moji_);
  EXPECT_EQ(moji_.Picture(), Bitmap(kMojiWidth, 24, kWhite));
}

TEST_F(GlyphRendererTest, DrawsEachCodeFromItsPlaceInTheGlyphSet) {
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
    renderer_.DisplayCodes(han_, c.codes);
    EXPECT_EQ(han_.Picture(), Expected(kHanWidth, c.copies)) << c.what;
  }
}

TEST_F(GlyphRendererTest, DisplayCodesLoadsTheBufferAndMakesTheImageTheTarget) {
  buffer_.ComposingCode = 0xAC00;  // as the input surface might leave it
  renderer_.DisplayCodes(han_, {0xD55C, 0xB2E8});
  EXPECT_EQ(&renderer_.TargetImage(), &han_);
  EXPECT_EQ(Snapshot(), (CodeList{0xD55C, 0xB2E8, 0}));
  EXPECT_EQ(han_.Picture().Width(), kHanWidth);
  EXPECT_EQ(han_.Picture().Height(), 24);
  EXPECT_EQ(han_.Changes(), 1);
  EXPECT_EQ(moji_.Changes(), 0);

  renderer_.DisplayCodes(han_, {});
  EXPECT_EQ(han_.Picture(), Bitmap(kHanWidth, 24, kWhite));
  EXPECT_EQ(Snapshot(), CodeList{0});
}

TEST_F(GlyphRendererTest, DisplayCodesTakesTheBuffersOwnCodes) {
  renderer_.DisplayCodes(han_, {0xD55C});
  const Bitmap drawn = han_.Picture();
  renderer_.DisplayCodes(han_, buffer_.CommittedCodes);
  EXPECT_EQ(Snapshot(), (CodeList{0xD55C, 0}));
  EXPECT_EQ(han_.Picture(), drawn);
}

TEST_F(GlyphRendererTest, DrawCodesLeavesTheBufferAlone) {
  renderer_.DisplayCodes(han_, {0xD55C});
  renderer_.DrawCodes({0xAC00, 0xAC00});
  EXPECT_EQ(Snapshot(), (CodeList{0xD55C, 0}));
  EXPECT_EQ(han_.Picture(),
            Expected(kHanWidth, {{&Sheet(0), 0, 0, 18, 0, 0}, {&Sheet(0), 0, 0, 18, 24, 0}}));
}

TEST_F(GlyphRendererTest, AShorterNameLeavesNoTraceOfALongerOne) {
  renderer_.DisplayCodes(han_, CodeList(20, 0xBDC1));  // 뷁 in every cell and beyond
  renderer_.DisplayCodes(han_, {0x1100});
  EXPECT_EQ(han_.Picture(), Expected(kHanWidth, {{&Jamo(0), 0, 0, 16, 4, 2}}));
}

TEST_F(GlyphRendererTest, ClearBlanksTheCurrentTargetOnly) {
  renderer_.DrawCodes({0xAC00});  // before any conversion: into the own image
  EXPECT_EQ(BlackPixels(moji_.Picture(), {0, 0, 18, 18}), BlackPixels(Sheet(0), {0, 0, 18, 18}));
  renderer_.btClearClick();
  EXPECT_EQ(moji_.Picture(), Bitmap(kMojiWidth, 24, kWhite));
  EXPECT_EQ(han_.Changes(), 0);

  renderer_.DisplayCodes(han_, {0xD55C});
  renderer_.btClearClick();
  EXPECT_EQ(han_.Picture(), Bitmap(kHanWidth, 24, kWhite));
  EXPECT_EQ(Snapshot(), CodeList{0});
  EXPECT_EQ(moji_.Changes(), 2);
}

// The drawing at scale 1 is the one the program has always made, pixel for
// pixel. The figure was computed, independently of this code, from the
// committed glyph files by copying each square by hand (FNV-1a over one byte
// per pixel, 1 black, 0 white, row by row); 465 pixels are inked.
TEST_F(GlyphRendererTest, TheDrawingAtScaleOneIsUnchanged) {
  renderer_.DisplayCodes(
      han_, {0xC57C, 0xB9C8, 0xB2E4, 32, 0xB2E4, 0xB85C, 0xC6B0, 0x1100, 0x1161, 0xD7A3, 0xAC00});
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const Color pixel : han_.Picture().Pixels()) {
    hash = (hash ^ (pixel == kBlack ? 1 : 0)) * 0x100000001b3;
  }
  EXPECT_EQ(hash, 0x4efdcaaf46cad992u);
  EXPECT_EQ(BlackPixels(han_.Picture(), {0, 0, kHanWidth, 24}), 465);
}

// A target of drawing scale 2 (a window on a high-density screen) is drawn
// from the double set into a picture of twice its size, every rectangle
// doubled; the double set is asked for only when a code is first drawn for
// such a target.
class DoubleScaleRendererTest : public testing::Test {
 protected:
  const GlyphSet& Double() {
    ++asked_;
    return BuiltInGlyphSet(glyphs::kDoubleScale);
  }
  const MonoBitmap& Sheet(int s) const {
    return BuiltInGlyphSet(2).sheets[static_cast<std::size_t>(s)];
  }
  const MonoBitmap& Jamo(int k) const {
    return BuiltInGlyphSet(2).jamo[static_cast<std::size_t>(k)];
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

  int asked_ = 0;
  TKeyboard buffer_;
  MemoryImage moji_{kMojiWidth, 24, 2};
  MemoryImage han_{kHanWidth, 24, 2};
  GlyphRenderer renderer_{buffer_, BuiltInGlyphSet(), moji_,
                          [this]() -> const GlyphSet& { return Double(); }};
};

TEST_F(DoubleScaleRendererTest, DrawsFromTheDoubleSetAtTwiceTheSize) {
  EXPECT_EQ(moji_.Picture(), Bitmap(2 * kMojiWidth, 48, kWhite));
  renderer_.btClearClick();
  EXPECT_EQ(asked_, 0);  // a blank drawing needs no glyphs

  renderer_.DisplayCodes(han_, {0xD55C, 32, 0xAE00, 0x1100, 0x1161});
  EXPECT_EQ(han_.Picture(), ExpectedDouble({{&Sheet(18), 224, 0, 36, 0, 0},
                                            {&Sheet(0), 448, 864, 36, 96, 0},
                                            {&Jamo(0), 0, 0, 32, 152, 4},
                                            {&Jamo(19), 0, 0, 32, 200, 4}}));
  EXPECT_EQ(asked_, 1);
  renderer_.DisplayCodes(han_, {0xAC00});
  EXPECT_EQ(asked_, 1);  // asked once, kept

  // The right edge cuts cell 13 where it cuts it at scale 1: after 17 of its
  // 18 columns, that is 34 of 36.
  renderer_.DisplayCodes(han_, CodeList(16, 0xAC00));
  EXPECT_EQ(BlackPixels(han_.Picture(), {2 * 312, 0, 2 * kHanWidth, 48}),
            BlackPixels(Sheet(0), {0, 0, 34, 36}));
}

// An image that moves between screens: its drawing scale changes.
class MovingImage : public MemoryImage {
 public:
  using MemoryImage::MemoryImage;
  int DrawingScale() const override { return scale; }
  int scale = 1;
};

TEST_F(DoubleScaleRendererTest, APictureFollowsTheScaleOfEachDrawing) {
  MovingImage image(kHanWidth, 24);
  renderer_.DisplayCodes(image, {0xAC00});
  image.scale = 2;
  renderer_.DrawCodes({0xAC00});
  EXPECT_EQ(image.Picture().Width(), 2 * kHanWidth);
  EXPECT_EQ(image.Picture(), ExpectedDouble({{&Sheet(0), 0, 0, 36, 0, 0}}));
  image.scale = 1;
  renderer_.btClearClick();
  EXPECT_EQ(image.Picture(), Bitmap(kHanWidth, 24, kWhite));
}

TEST(GlyphRendererWithoutDoubleSet, DrawsEveryTargetAtItsOwnSize) {
  TKeyboard buffer;
  MemoryImage moji(kMojiWidth, 24, 2), han(kHanWidth, 24, 2);
  GlyphRenderer renderer(buffer, BuiltInGlyphSet(), moji);
  renderer.DisplayCodes(han, {0xAC00});
  EXPECT_EQ(han.Picture().Width(), kHanWidth);
  EXPECT_EQ(BlackPixels(han.Picture(), {0, 0, 18, 18}),
            BlackPixels(BuiltInGlyphSet().sheets[0], {0, 0, 18, 18}));
}

// Solid black glyphs make every copied pixel visible, so the size of each
// copy and what the edge of the image cuts off can be counted.
GlyphSet SolidGlyphs() {
  GlyphSet set;
  for (int s = 0; s < 19; ++s) set.sheets.emplace_back(s == 17 ? 775 : 774, 498, kBlack);
  for (int k = 0; k < 40; ++k) set.jamo.emplace_back(k < 19 ? 16 : 18, k < 19 ? 16 : 18, kBlack);
  return set;
}

class SolidGlyphRendererTest : public GlyphRendererTest {
 protected:
  SolidGlyphRendererTest() : GlyphRendererTest(solid_) {}
  static inline const GlyphSet solid_ = SolidGlyphs();
};

TEST_F(SolidGlyphRendererTest, VowelGlyphsAreCutToSixteenSquare) {
  renderer_.DisplayCodes(han_, {0x1161});
  EXPECT_EQ(BlackPixels(han_.Picture(), {0, 0, kHanWidth, 24}), 16 * 16);
  EXPECT_EQ(BlackPixels(han_.Picture(), {4, 2, 20, 18}), 16 * 16);
}

TEST_F(SolidGlyphRendererTest, TheRightEdgeCutsCellThirteenAndHidesTheRest) {
  CodeList syllables(16, 0xAC00);
  renderer_.DisplayCodes(han_, syllables);
  EXPECT_EQ(BlackPixels(han_.Picture(), {0, 0, 312, 24}), 13 * 18 * 18);  // cells 0 … 12 whole
  EXPECT_EQ(BlackPixels(han_.Picture(), {312, 0, kHanWidth, 24}), 17 * 18);

  CodeList jamo(16, 0x1100);
  renderer_.DisplayCodes(han_, jamo);
  EXPECT_EQ(BlackPixels(han_.Picture(), {312, 0, kHanWidth, 24}), 13 * 16);
}

TEST_F(SolidGlyphRendererTest, NothingReachesTheBottomRows) {
  renderer_.DisplayCodes(han_, {0xAC00, 0x1100, 0x1175, 0xD7A3});
  EXPECT_EQ(BlackPixels(han_.Picture(), {0, 18, kHanWidth, 24}), 0);
  EXPECT_EQ(han_.Picture().Pixel(0, 23), kTransparentColor);
}

}  // namespace
}  // namespace sorane
