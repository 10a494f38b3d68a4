#include "core/hangul/bmp_reader.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/io/little_endian.h"

namespace sorane {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::size_t kPaletteEntrySize = 4;  // blue, green, red, unused
constexpr std::uint32_t kUncompressed = 0;    // BI_RGB
constexpr const char* kNotBlackAndWhite = "白と黒以外の色があります";

using le::U16;
using le::U32;

Color BgrAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return 0xFF000000u | std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 1]} << 8 |
         bytes[at];
}

}  // namespace

BmpLayout ReadBmpLayout(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeadersSize) throw BmpError("ヘッダーが途中で切れています");
  if (bytes[0] != 'B' || bytes[1] != 'M') throw BmpError("BM で始まっていません");
  if (U32(bytes, 14) != kInfoHeaderSize) {
    throw BmpError("情報ヘッダーが 40 バイトではありません");
  }
  const auto width = static_cast<std::int32_t>(U32(bytes, 18));
  const auto height = static_cast<std::int32_t>(U32(bytes, 22));
  if (width <= 0 || height == 0) throw BmpError("幅または高さが 0 以下です");
  if (height < 0) throw BmpError("上から下へ並んだ行には対応していません");
  if (width > kMaxBmpSide || height > kMaxBmpSide) throw BmpError("幅または高さが大きすぎます");
  if (U16(bytes, 26) != 1) throw BmpError("プレーン数が 1 ではありません");
  const std::uint32_t bits = U16(bytes, 28);
  if (bits != 1 && bits != 24) throw BmpError("1 ビットと 24 ビット以外の画素には対応していません");
  if (U32(bytes, 30) != kUncompressed) throw BmpError("圧縮された画素には対応していません");

  std::size_t headers_end = kHeadersSize;
  if (bits == 1) {
    const std::uint32_t colors = U32(bytes, 46);
    if (colors != 0 && colors != 2) throw BmpError("パレットが 2 色ではありません");
    headers_end += 2 * kPaletteEntrySize;
  }
  const std::size_t pixel_offset = U32(bytes, 10);
  if (pixel_offset < headers_end) throw BmpError("画素データがヘッダーと重なっています");
  // Rows are padded to whole 32-bit words. The sizes are bounded above, so
  // none of this can overflow.
  const std::size_t row_bytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  const std::size_t pixel_bytes = row_bytes * static_cast<std::size_t>(height);
  if (pixel_offset > bytes.size() || bytes.size() - pixel_offset < pixel_bytes) {
    throw BmpError("画素データが途中で切れています");
  }
  const bool black_white = bits == 1 && BgrAt(bytes, kHeadersSize) == kBlack &&
                           BgrAt(bytes, kHeadersSize + kPaletteEntrySize) == kWhite;
  return {width, height, static_cast<int>(bits), pixel_offset, row_bytes, black_white};
}

BmpError::BmpError(const std::string& reason) : Error("BMP ファイルが不正です: " + reason) {}

Bitmap ReadBmp(std::span<const std::uint8_t> bytes) {
  const BmpLayout header = ReadBmpLayout(bytes);
  const auto width = static_cast<std::size_t>(header.width);
  const auto height = static_cast<std::size_t>(header.height);
  std::array<Color, 2> palette{};
  if (header.bits == 1) {
    palette = {BgrAt(bytes, kHeadersSize), BgrAt(bytes, kHeadersSize + kPaletteEntrySize)};
  }
  std::vector<Color> pixels(width * height);
  for (std::size_t y = 0; y < height; ++y) {
    // The file stores the bottom row first.
    const std::size_t row = header.pixel_offset + (height - 1 - y) * header.row_bytes;
    Color* out = pixels.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) {
      out[x] = header.bits == 1 ? palette[(bytes[row + x / 8] >> (7 - x % 8)) & 1]
                                : BgrAt(bytes, row + 3 * x);
    }
  }
  return Bitmap(header.width, header.height, std::move(pixels));
}

MonoBitmap ReadMonoBmp(std::span<const std::uint8_t> bytes) {
  const BmpLayout header = ReadBmpLayout(bytes);
  if (header.bits != 1) {
    try {
      return MonoBitmap(ReadBmp(bytes));
    } catch (const std::invalid_argument&) {
      throw BmpError(kNotBlackAndWhite);
    }
  }
  // Bit value v shows palette entry v; packed bits are 1 for white.
  const Color zero = BgrAt(bytes, kHeadersSize);
  const Color one = BgrAt(bytes, kHeadersSize + kPaletteEntrySize);
  const bool black_white = header.packed_black_white;
  if (!black_white && !(zero == kWhite && one == kBlack)) throw BmpError(kNotBlackAndWhite);

  const auto height = static_cast<std::size_t>(header.height);
  const std::size_t packed_row = (static_cast<std::size_t>(header.width) + 7) / 8;
  std::vector<std::uint8_t> rows(packed_row * height);
  for (std::size_t y = 0; y < height; ++y) {
    // The file stores the bottom row first.
    const auto* from = bytes.data() + header.pixel_offset + (height - 1 - y) * header.row_bytes;
    std::uint8_t* to = rows.data() + y * packed_row;
    if (black_white) {
      std::memcpy(to, from, packed_row);
    } else {
      for (std::size_t i = 0; i < packed_row; ++i) to[i] = static_cast<std::uint8_t>(~from[i]);
    }
  }
  return MonoBitmap(header.width, header.height, std::move(rows));
}

}  // namespace sorane
