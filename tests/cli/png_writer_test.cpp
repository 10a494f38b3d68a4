// The PNG writer and its compression, checked by readers that share no code
// with them: Qt's PNG reader for whole files (it checks every chunk's CRC
// and the zlib stream's own checksum) and zlib's inflate, through
// qUncompress, for the compressed data alone.
#include "cli/png_writer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/png_deflate.h"
#include "cli/png_output.h"

namespace sorane::cli {
namespace {

std::string Inflate(const std::string& stream, std::size_t size) {
  // qUncompress wants the inflated size, big-endian, before the stream.
  QByteArray input;
  for (const int shift : {24, 16, 8, 0}) input.append(static_cast<char>(size >> shift));
  input.append(stream.data(), static_cast<qsizetype>(stream.size()));
  const QByteArray output = qUncompress(input);
  return std::string(output.constData(), static_cast<std::size_t>(output.size()));
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

std::string Deflated(const std::string& data, std::size_t row_size) {
  std::string out;
  AppendDeflated({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, row_size, out);
  return out;
}

// Every literal, every match length with runs and repeated rows, rows too
// far apart to be matched, and a last row cut short all come back whole.
TEST(PngDeflate, ZlibInflatesWhatWasCompressed) {
  std::string every_byte;
  for (int twice = 0; twice < 2; ++twice) {
    for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  }
  std::string runs;  // a run of each length from 1 to 300, each unlike its neighbours
  for (std::size_t length = 1; length <= 300; ++length) {
    runs.append(length, static_cast<char>(length));
  }
  std::string similar_rows;
  const std::string row = RandomBytes(43, 1);
  for (unsigned y = 0; y < 24; ++y) similar_rows += y % 5 == 0 ? RandomBytes(43, y) : row;
  const std::string far_row = RandomBytes(33000, 2);

  const struct {
    const char* name;
    std::string data;
    std::size_t row_size;
  } cases[] = {
      {"one byte", "\x07", 1},
      {"every byte value", every_byte, 256},
      {"runs of every length", runs, 43},
      {"similar rows", similar_rows, 43},
      {"random bytes", RandomBytes(5000, 3), 43},
      {"rows too far apart", far_row + far_row, far_row.size()},
      {"a last row cut short", similar_rows.substr(0, 1000), 43},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Inflate(Deflated(c.data, c.row_size), c.data.size()), c.data) << c.name;
  }

  std::string out = "before";
  AppendDeflated({}, 43, out);
  ASSERT_EQ(out.substr(0, 6), "before");
  EXPECT_EQ(Inflate(out.substr(6), 0), "");
}

// Blank rows and rows repeating the one above are what a name's picture
// is made of; they must shrink to a small part of their size.
TEST(PngDeflate, RunsAndRepeatedRowsShrink) {
  EXPECT_LT(Deflated(std::string(std::size_t{24} * 43, '\0'), 43).size(), 24u);
  std::string rows;
  const std::string row = RandomBytes(43, 4);
  for (int y = 0; y < 24; ++y) rows += row;
  EXPECT_LT(Deflated(rows, 43).size(), 43u + 43u);
}

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<QRgb> palette;
  std::vector<QRgb> pixels;
};

// The data of the first chunk of `type`, read straight from the file: Qt
// pads a palette of one colour to two, so it cannot tell the palette.
std::string_view Chunk(std::string_view png, std::string_view type) {
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < 4; ++i)
      length = length << 8 | static_cast<std::uint8_t>(png[at + i]);
    if (png.substr(at + 4, 4) == type) return png.substr(at + 8, length);
    at += 12 + length;
  }
  return {};
}

Decoded Decode(std::string_view png) {
  QImage image;
  EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                 static_cast<int>(png.size()), "PNG"));
  Decoded decoded{image.width(), image.height(), {}, {}};
  const std::string_view colours = Chunk(png, "PLTE");
  const std::string_view alpha = Chunk(png, "tRNS");
  for (std::size_t i = 0; i < colours.size() / 3; ++i) {
    const auto byte = [](std::string_view bytes, std::size_t at) {
      return static_cast<QRgb>(static_cast<std::uint8_t>(bytes[at]));
    };
    decoded.palette.push_back((i < alpha.size() ? byte(alpha, i) : 0xFFu) << 24 |
                              byte(colours, 3 * i) << 16 | byte(colours, 3 * i + 1) << 8 |
                              byte(colours, 3 * i + 2));
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) decoded.pixels.push_back(image.pixel(x, y));
  }
  return decoded;
}

constexpr QRgb kClear = 0x00FFFFFF;
constexpr QRgb kInk = 0xFF000000;

MonoBitmap RandomPicture(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Bitmap picture(width, height, kWhite);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (random() % 3 == 0) picture.SetPixel(x, y, kBlack);
    }
  }
  return MonoBitmap(picture);
}

// Each picture decodes to its own pixels in the result colours, with a
// palette of the colours that appear, in the order they first appear.
TEST(PngWriter, PicturesDecodeToTheirPixelsAndPalette) {
  MonoBitmap black_first = RandomPicture(13, 4, 5);
  black_first.CopyRect({0, 0, 1, 1}, MonoBitmap(1, 1, kBlack), {0, 0, 1, 1});
  MonoBitmap white_first = RandomPicture(64, 5, 6);
  white_first.CopyRect({0, 0, 1, 1}, MonoBitmap(1, 1, kWhite), {0, 0, 1, 1});
  const CodeList name = {0xC57C, 0xB9C8, 0xB2E4, 0, 0xD0C0, 0xB85C, 0xC6B0};
  const struct {
    const char* name;
    MonoBitmap picture;
  } cases[] = {
      {"a name's picture", ResultPicture(name)},
      {"a name's picture at scale 2", ResultPicture(name, 2)},
      {"a blank picture", ResultPicture({})},
      {"all black", MonoBitmap(9, 2, kBlack)},
      {"one pixel", MonoBitmap(1, 1, kWhite)},
      {"black first", black_first},
      {"white first, whole bytes", white_first},
  };
  PngWriter writer(kResultColours);
  for (const auto& c : cases) {
    const Decoded decoded = Decode(writer.Encode(c.picture));
    ASSERT_EQ(decoded.width, c.picture.Width()) << c.name;
    ASSERT_EQ(decoded.height, c.picture.Height()) << c.name;
    std::vector<QRgb> expected;
    std::vector<QRgb> palette;
    for (int y = 0; y < c.picture.Height(); ++y) {
      for (int x = 0; x < c.picture.Width(); ++x) {
        expected.push_back(c.picture.Pixel(x, y) == kWhite ? kClear : kInk);
        if (std::find(palette.begin(), palette.end(), expected.back()) == palette.end()) {
          palette.push_back(expected.back());
        }
      }
    }
    EXPECT_EQ(decoded.pixels, expected) << c.name;
    EXPECT_EQ(decoded.palette, palette) << c.name;
  }
}

// The bits that pad a row are neither a colour nor part of the file, in a
// row's only byte, its second, or its eighth (past whole words).
TEST(PngWriter, PaddingBitsAreLeftOut) {
  PngWriter writer(kResultColours);
  for (const int width : {3, 9, 60}) {
    // White pixels; the bits past them 0, which would be black.
    const std::size_t row_bytes = (static_cast<std::size_t>(width) + 7) / 8;
    std::vector<std::uint8_t> rows(2 * row_bytes, 0xFF);
    const auto tail = static_cast<std::uint8_t>(0xFF << (8 - width % 8));
    rows[row_bytes - 1] = rows[2 * row_bytes - 1] = tail;
    const std::string clean(writer.Encode(MonoBitmap(width, 2, kWhite)));
    EXPECT_EQ(writer.Encode(MonoBitmap(width, 2, rows)), clean) << width;
    EXPECT_EQ(Decode(clean).palette, std::vector<QRgb>{kClear}) << width;
  }
}

// One writer serves a whole run: what came before leaves no trace.
TEST(PngWriter, AReusedWriterWritesWhatAFreshOneWrites) {
  const MonoBitmap large = RandomPicture(658, 48, 7);
  const MonoBitmap small = RandomPicture(20, 3, 8);
  PngWriter fresh(kResultColours);
  const std::string expected(fresh.Encode(small));
  PngWriter reused(kResultColours);
  reused.Encode(large);
  EXPECT_EQ(reused.Encode(small), expected);
}

TEST(PngWriter, APictureWithoutPixelsIsRefused) {
  PngWriter writer(kResultColours);
  EXPECT_THROW(writer.Encode(MonoBitmap(0, 3)), std::invalid_argument);
  EXPECT_THROW(writer.Encode(MonoBitmap(3, 0)), std::invalid_argument);
}

}  // namespace
}  // namespace sorane::cli
