#include "core/hangul/bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace sorane {
namespace {

constexpr Color kRed = 0xFFFF0000;

// The bitmap as rows of characters: '#' black, 'r' red, '.' white.
std::string Picture(const Bitmap& bitmap) {
  std::string text;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Color c = bitmap.Pixel(x, y);
      text += c == kBlack ? '#' : c == kRed ? 'r' : c == kWhite ? '.' : '?';
    }
    text += '\n';
  }
  return text;
}

// A 3 × 2 source with a distinct first row, so copies show their origin.
Bitmap Source() {
  Bitmap source(3, 2, kBlack);
  source.SetPixel(0, 0, kRed);
  return source;
}

TEST(Bitmap, StartsFilledAndChecksPixelAccess) {
  const Bitmap bitmap(2, 1, kRed);
  EXPECT_EQ(Picture(bitmap), "rr\n");
  EXPECT_EQ(Bitmap(-3, 2).Width(), 0);
  EXPECT_THROW(bitmap.Pixel(2, 0), std::out_of_range);
  EXPECT_THROW(bitmap.Pixel(0, -1), std::out_of_range);
  EXPECT_THROW(Bitmap(2, 2, std::vector<Color>(3)), std::invalid_argument);
}

TEST(Bitmap, FillIsClipped) {
  const struct {
    Rect rect;
    const char* picture;
  } cases[] = {
      {{1, 0, 3, 1}, ".##.\n....\n"},
      {{-5, -5, 2, 1}, "##..\n....\n"},  // reaches over the top-left corner
      {{3, 1, 9, 9}, "....\n...#\n"},    // reaches over the bottom-right corner
      {{4, 0, 9, 2}, "....\n....\n"},    // wholly outside
      {{2, 1, 1, 2}, "....\n....\n"},    // empty: right before left
  };
  for (const auto& c : cases) {
    Bitmap bitmap(4, 2);
    bitmap.Fill(c.rect, kBlack);
    EXPECT_EQ(Picture(bitmap), c.picture) << c.rect.left << "," << c.rect.top;
  }
}

TEST(Bitmap, CopyRectLosesWhatFallsOutside) {
  const struct {
    Rect dest;
    Rect source;
    const char* picture;
  } cases[] = {
      {{1, 0, 4, 2}, {0, 0, 3, 2}, ".r##\n.###\n"},
      {{0, 1, 2, 2}, {1, 0, 3, 1}, "....\n##..\n"},    // part of the source
      {{2, 1, 5, 3}, {0, 0, 3, 2}, "....\n..r#\n"},    // over the right and bottom edges
      {{-1, -1, 2, 1}, {0, 0, 3, 2}, "##..\n....\n"},  // over the left and top edges
      {{0, 0, 2, 2}, {2, 1, 4, 3}, "#...\n....\n"},    // source partly outside: skipped
      {{4, 0, 7, 2}, {0, 0, 3, 2}, "....\n....\n"},    // wholly outside
  };
  for (const auto& c : cases) {
    Bitmap bitmap(4, 2);
    bitmap.CopyRect(c.dest, Source(), c.source);
    EXPECT_EQ(Picture(bitmap), c.picture) << c.dest.left << "," << c.dest.top;
  }
}

TEST(Bitmap, CopyRectRefusesRectanglesOfDifferentSize) {
  Bitmap bitmap(4, 2);
  EXPECT_THROW(bitmap.CopyRect({0, 0, 2, 2}, Source(), {0, 0, 3, 2}), std::invalid_argument);
  EXPECT_THROW(bitmap.CopyRect({0, 0, 3, 1}, Source(), {0, 0, 3, 2}), std::invalid_argument);
  EXPECT_EQ(Picture(bitmap), "....\n....\n");
}

TEST(Bitmap, FarOffRectanglesDoNotOverflow) {
  Bitmap bitmap(4, 2);
  bitmap.CopyRect({2147483600, 0, 2147483603, 2}, Source(), {0, 0, 3, 2});
  bitmap.CopyRect({-2147483647, 0, -2147483644, 2}, Source(), {0, 0, 3, 2});
  EXPECT_EQ(Picture(bitmap), "....\n....\n");
}

TEST(Bitmap, DrawPlacesTheWholeBitmapClipped) {
  Bitmap small(4, 2);
  small.Draw(0, 0, Source());
  EXPECT_EQ(Picture(small), "r##.\n###.\n");

  Bitmap tiny(2, 1);
  tiny.Draw(0, 0, Source());
  EXPECT_EQ(Picture(tiny), "r#\n");

  Bitmap shifted(4, 2);
  shifted.Draw(2, 1, Source());
  EXPECT_EQ(Picture(shifted), "....\n..r#\n");
}

TEST(Bitmap, SetSizeKeepsTheOverlapAndWhitensTheRest) {
  Bitmap bitmap = Source();
  bitmap.SetSize(4, 1);
  EXPECT_EQ(Picture(bitmap), "r##.\n");
  bitmap.SetSize(2, 3);
  EXPECT_EQ(Picture(bitmap), "r#\n..\n..\n");
}

TEST(MonoBitmap, PacksBlackAndWhiteAndRefusesOtherColours) {
  // 10 pixels wide: a row spans two bytes, the second one partly.
  Bitmap picture(10, 2, kWhite);
  for (int x : {0, 7, 8, 9}) picture.SetPixel(x, 1, kBlack);
  const MonoBitmap packed(picture);
  Bitmap unpacked(10, 2, kRed);
  unpacked.CopyRect({0, 0, 10, 2}, packed, {0, 0, 10, 2});
  EXPECT_EQ(unpacked, picture);
  EXPECT_EQ(packed.Pixel(9, 1), kBlack);
  EXPECT_THROW(packed.Pixel(10, 0), std::out_of_range);
  EXPECT_EQ(MonoBitmap(3, 1, kBlack), MonoBitmap(Bitmap(3, 1, kBlack)));

  picture.SetPixel(4, 0, kRed);
  EXPECT_THROW(MonoBitmap{picture}, std::invalid_argument);
}

TEST(MonoBitmap, CopiesAreClippedLikeAnyOther) {
  const MonoBitmap black(3, 2, kBlack);
  Bitmap target(4, 2, kWhite);
  target.CopyRect({2, 1, 5, 3}, black, {0, 0, 3, 2});
  EXPECT_EQ(Picture(target), "....\n..##\n");
}

// A black-and-white pattern with no period of 8 or 16, so a bit that is
// shifted, lost or written outside its copy shows.
MonoBitmap Pattern(int width, int height, unsigned seed) {
  Bitmap picture(width, height, kWhite);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto n = static_cast<unsigned>(x * 7 + y * 13) + seed;
      if (((n * 2654435761u) >> 13) & 1) picture.SetPixel(x, y, kBlack);
    }
  }
  return MonoBitmap(picture);
}

Bitmap Unpacked(const MonoBitmap& packed) {
  Bitmap picture(packed.Width(), packed.Height(), kRed);
  picture.CopyRect({0, 0, packed.Width(), packed.Height()}, packed,
                   {0, 0, packed.Width(), packed.Height()});
  return picture;
}

// The packed copy against the copy into colours, which the tests above pin
// down: every bit offset on either side and every width up to nine bytes,
// past the most one step of the copy moves.
TEST(MonoBitmap, CopyRectMovesTheSameBitsAsTheColourCopy) {
  const MonoBitmap source = Pattern(90, 2, 1);
  for (int from = 0; from < 9; ++from) {
    for (int to = 0; to < 9; ++to) {
      for (int width = 1; width <= 72; ++width) {
        MonoBitmap packed = Pattern(84, 2, 2);
        Bitmap colours = Unpacked(packed);
        packed.CopyRect({to, 0, to + width, 2}, source, {from, 0, from + width, 2});
        colours.CopyRect({to, 0, to + width, 2}, source, {from, 0, from + width, 2});
        ASSERT_EQ(Picture(Unpacked(packed)), Picture(colours))
            << "from " << from << " to " << to << " width " << width;
      }
    }
  }
}

TEST(MonoBitmap, CopyRectClipsAndRefusesAsTheColourCopy) {
  const MonoBitmap source = Pattern(21, 3, 3);
  const struct {
    Rect dest;
    Rect source;
  } cases[] = {
      {{0, 0, 21, 3}, {0, 0, 21, 3}},                    // over the right edge
      {{-5, -1, 10, 2}, {2, 0, 17, 3}},                  // over the left and top edges
      {{10, 2, 31, 5}, {0, 0, 21, 3}},                   // over the right and bottom edges
      {{1, 0, 20, 3}, {-3, 0, 16, 3}},                   // source partly outside
      {{19, 0, 22, 1}, {0, 0, 3, 1}},                    // wholly outside
      {{2147483600, 0, 2147483603, 2}, {0, 0, 3, 2}},    // far off
      {{-2147483647, 0, -2147483644, 2}, {0, 0, 3, 2}},  // far off the other way
  };
  for (const auto& c : cases) {
    MonoBitmap packed = Pattern(19, 4, 4);
    Bitmap colours = Unpacked(packed);
    packed.CopyRect(c.dest, source, c.source);
    colours.CopyRect(c.dest, source, c.source);
    EXPECT_EQ(Picture(Unpacked(packed)), Picture(colours)) << c.dest.left << "," << c.dest.top;
  }
  MonoBitmap packed = Pattern(19, 4, 4);
  EXPECT_THROW(packed.CopyRect({0, 0, 2, 2}, source, {0, 0, 3, 2}), std::invalid_argument);
  EXPECT_EQ(packed, Pattern(19, 4, 4));
}

// Rows held elsewhere, bottom row first and padded as in a BMP file, in a
// buffer of exactly their size (so that a read past it shows under ASan),
// are copied from as the same rows held by the bitmap itself; such a
// bitmap is never drawn on.
TEST(MonoBitmap, RowsHeldElsewhereCopyAsTheirOwnCopy) {
  const MonoBitmap owned = Pattern(90, 3, 5);
  const std::size_t stride = 12;  // 90 bits in 12 bytes, padded to 32-bit words
  std::vector<std::uint8_t> file(stride * 3, 0xA5);
  for (int y = 0; y < 3; ++y) {
    std::copy_n(owned.Row(y), owned.RowBytes(),
                file.data() + static_cast<std::size_t>(2 - y) * stride);
  }
  const MonoBitmap over =
      MonoBitmap::Over(90, 3, file.data() + 2 * stride, -static_cast<std::ptrdiff_t>(stride));
  EXPECT_EQ(over, owned);
  EXPECT_EQ(MonoBitmap(over), owned);
  for (int from = 0; from < 20; ++from) {
    for (const int width : {1, 7, 8, 9, 56, 57, 70}) {
      if (from + width > 90) continue;
      MonoBitmap expected = Pattern(84, 3, 6);
      MonoBitmap drawn = expected;
      expected.CopyRect({3, 0, 3 + width, 3}, owned, {from, 0, from + width, 3});
      drawn.CopyRect({3, 0, 3 + width, 3}, over, {from, 0, from + width, 3});
      ASSERT_EQ(drawn, expected) << "from " << from << " width " << width;
    }
  }
  MonoBitmap view = over;
  EXPECT_THROW(view.CopyRect({0, 0, 1, 1}, owned, {0, 0, 1, 1}), std::logic_error);
}

}  // namespace
}  // namespace sorane
