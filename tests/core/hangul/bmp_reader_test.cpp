#include "core/hangul/bmp_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sorane {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;

void Put(Bytes& bytes, std::size_t at, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A BMP with the given headers; `pixels` (file order: bottom row first,
// padded rows) follows the palette directly.
Bytes MakeBmp(int width, int height, int bits, const Bytes& palette, const Bytes& pixels) {
  Bytes bytes(54 + palette.size());
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put(bytes, 2, static_cast<std::uint32_t>(bytes.size() + pixels.size()), 4);
  Put(bytes, 10, static_cast<std::uint32_t>(bytes.size()), 4);  // pixel offset
  Put(bytes, 14, 40, 4);
  Put(bytes, 18, static_cast<std::uint32_t>(width), 4);
  Put(bytes, 22, static_cast<std::uint32_t>(height), 4);
  Put(bytes, 26, 1, 2);
  Put(bytes, 28, static_cast<std::uint32_t>(bits), 2);
  std::copy(palette.begin(), palette.end(), bytes.begin() + 54);
  bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  return bytes;
}

// 3 × 2, 1 bit, palette entry 0 red and entry 1 white.
Bytes Monochrome() {
  return MakeBmp(3, 2, 1, {0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0},
                 {0b10100000, 0, 0, 0,    // bottom row: white, red, white
                  0b01011111, 0, 0, 0});  // top row: red, white, red (the rest is padding)
}

// 2 × 2, 24 bits: rows of 6 bytes padded to 8.
Bytes TrueColor() {
  return MakeBmp(2, 2, 24, {},
                 {0xFF, 0, 0, 0, 0xFF, 0, 0xAA, 0xAA,  // bottom row: blue, green
                  0, 0, 0xFF, 0, 0, 0, 0xAA, 0xAA});   // top row: red, black
}

TEST(ReadBmp, ReadsOneBitRowsBottomUpThroughThePalette) {
  const Bitmap bitmap = ReadBmp(Monochrome());
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Pixels(), (std::vector<Color>{kRed, kWhite, kRed, kWhite, kRed, kWhite}));
}

TEST(ReadBmp, ReadsTrueColorRowsBottomUpSkippingPadding) {
  const Bitmap bitmap = ReadBmp(TrueColor());
  ASSERT_EQ(bitmap.Width(), 2);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Pixels(), (std::vector<Color>{kRed, kBlack, kBlue, kGreen}));
}

TEST(ReadBmp, AcceptsAnExplicitPaletteSizeAndAGapBeforeThePixels) {
  Bytes bytes = Monochrome();
  Put(bytes, 46, 2, 4);
  bytes.insert(bytes.begin() + 62, {0xEE, 0xEE});
  Put(bytes, 10, 64, 4);
  EXPECT_EQ(ReadBmp(bytes), ReadBmp(Monochrome()));
}

TEST(ReadBmp, RefusesMalformedHeaders) {
  const struct {
    const char* what;
    std::function<void(Bytes&)> damage;
    const char* reason;
  } cases[] = {
      {"signature", [](Bytes& b) { b[1] = 'A'; }, "BM で始まっていません"},
      {"core header", [](Bytes& b) { Put(b, 14, 12, 4); }, "40 バイトではありません"},
      {"v5 header", [](Bytes& b) { Put(b, 14, 124, 4); }, "40 バイトではありません"},
      {"zero width", [](Bytes& b) { Put(b, 18, 0, 4); }, "0 以下"},
      {"negative width", [](Bytes& b) { Put(b, 18, 0xFFFFFFFD, 4); }, "0 以下"},
      {"zero height", [](Bytes& b) { Put(b, 22, 0, 4); }, "0 以下"},
      {"top-down", [](Bytes& b) { Put(b, 22, 0xFFFFFFFE, 4); }, "上から下"},
      {"lowest height", [](Bytes& b) { Put(b, 22, 0x80000000, 4); }, "上から下"},
      {"huge width", [](Bytes& b) { Put(b, 18, 0x7FFFFFFF, 4); }, "大きすぎます"},
      {"huge height", [](Bytes& b) { Put(b, 22, kMaxBmpSide + 1, 4); }, "大きすぎます"},
      {"planes", [](Bytes& b) { Put(b, 26, 2, 2); }, "プレーン数"},
      {"8 bits", [](Bytes& b) { Put(b, 28, 8, 2); }, "画素には対応していません"},
      {"32 bits", [](Bytes& b) { Put(b, 28, 32, 2); }, "画素には対応していません"},
      {"compressed", [](Bytes& b) { Put(b, 30, 1, 4); }, "圧縮"},
      {"palette of 3", [](Bytes& b) { Put(b, 46, 3, 4); }, "2 色ではありません"},
      {"pixels over palette", [](Bytes& b) { Put(b, 10, 58, 4); }, "ヘッダーと重なっています"},
      {"pixels at 0", [](Bytes& b) { Put(b, 10, 0, 4); }, "ヘッダーと重なっています"},
      {"pixels past end", [](Bytes& b) { Put(b, 10, 0xFFFFFFFF, 4); }, "途中で切れています"},
      {"one row short", [](Bytes& b) { Put(b, 22, 3, 4); }, "途中で切れています"},
      {"wider than data", [](Bytes& b) { Put(b, 18, 33, 4); }, "途中で切れています"},
  };
  for (const auto& c : cases) {
    Bytes bytes = Monochrome();
    c.damage(bytes);
    try {
      ReadBmp(bytes);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const BmpError& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
          << c.what << ": " << error.what();
      EXPECT_EQ(std::string(error.what()).rfind("BMP ファイルが不正です: ", 0), 0u);
    }
  }
}

TEST(ReadBmp, TrueColorPixelsMayNotOverlapTheHeaders) {
  Bytes bytes = TrueColor();
  Put(bytes, 10, 53, 4);
  EXPECT_THROW(ReadBmp(bytes), BmpError);
}

TEST(ReadBmp, RefusesEveryTruncation) {
  for (const Bytes& whole : {Monochrome(), TrueColor()}) {
    for (std::size_t size = 0; size < whole.size(); ++size) {
      EXPECT_THROW(ReadBmp(std::span(whole).first(size)), BmpError) << size << " bytes";
    }
  }
}

// The packed reading must show what the unpacked one shows, whichever way
// round the palette is, and refuse colours it cannot keep.
TEST(ReadMonoBmp, PacksBlackAndWhitePicturesOfBothKinds) {
  const Bytes pixels = {0b10100000, 0, 0, 0, 0b01011111, 0, 0, 0};
  const Bytes black_white = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  const Bytes white_black = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0};
  for (const Bytes& palette : {black_white, white_black}) {
    const Bytes file = MakeBmp(3, 2, 1, palette, pixels);
    EXPECT_EQ(ReadMonoBmp(file), MonoBitmap(ReadBmp(file)));
  }
  const Bytes true_color = MakeBmp(2, 1, 24, {}, {0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0});
  EXPECT_EQ(ReadMonoBmp(true_color), MonoBitmap(ReadBmp(true_color)));

  EXPECT_THROW(ReadMonoBmp(Monochrome()), BmpError);  // red palette entry
  EXPECT_THROW(ReadMonoBmp(TrueColor()), BmpError);   // coloured pixels
  EXPECT_THROW(ReadMonoBmp(Bytes(10)), BmpError);
}

// Only a 1-bit file with the palette black then white has rows to be used
// as they are; the layout comes from the same checked headers.
TEST(ReadBmpLayout, TellsWhereTheRowsAreAndWhetherTheyArePacked) {
  const Bytes pixels = {0b10100000, 0, 0, 0, 0b01011111, 0, 0, 0};
  const BmpLayout packed =
      ReadBmpLayout(MakeBmp(3, 2, 1, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}, pixels));
  EXPECT_EQ(packed.width, 3);
  EXPECT_EQ(packed.height, 2);
  EXPECT_EQ(packed.pixel_offset, 62u);
  EXPECT_EQ(packed.row_bytes, 4u);
  EXPECT_TRUE(packed.packed_black_white);
  EXPECT_FALSE(ReadBmpLayout(MakeBmp(3, 2, 1, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}, pixels))
                   .packed_black_white);
  EXPECT_FALSE(ReadBmpLayout(Monochrome()).packed_black_white);
  EXPECT_FALSE(ReadBmpLayout(TrueColor()).packed_black_white);
  EXPECT_EQ(ReadBmpLayout(TrueColor()).row_bytes, 8u);
  EXPECT_THROW(ReadBmpLayout(Bytes(10)), BmpError);
}

}  // namespace
}  // namespace sorane
