// Reads the two kinds of Windows bitmap files the glyph set is made of:
// uncompressed, bottom-up, with a 40-byte information header, either 1 bit
// per pixel with a two-colour palette or 24 bits per pixel. Anything else,
// and every file whose headers do not fit its size, is refused with BmpError
// before a pixel is read, so a damaged file can never be read out of bounds.
#pragma once

#include <cstdint>
#include <span>

#include "core/hangul/bitmap.h"
#include "core/io/error.h"

namespace sorane {

class BmpError : public Error {
 public:
  explicit BmpError(const std::string& reason);
};

// Larger pictures are refused as damaged: the glyph set needs far less.
inline constexpr int kMaxBmpSide = 4096;

// The picture in `bytes`, whole BMP file. Raises BmpError when it is not one
// of the two kinds above or is truncated or inconsistent.
Bitmap ReadBmp(std::span<const std::uint8_t> bytes);

// The same picture packed a bit per pixel. A 1-bit file's rows are taken
// over as they are, without unpacking them, which keeps reading the glyph
// set out of the program's start-up time. Raises BmpError as ReadBmp does,
// and also when a pixel or palette entry is neither black nor white.
MonoBitmap ReadMonoBmp(std::span<const std::uint8_t> bytes);

// Where the pixel rows of a BMP file lie: rows of `row_bytes` bytes (padded
// to 32-bit words), the bottom one first at `pixel_offset`.
struct BmpLayout {
  int width;
  int height;
  int bits;  // per pixel: 1 or 24
  std::size_t pixel_offset;
  std::size_t row_bytes;
  // 1 bit per pixel with the palette black then white: each row's bits are
  // then those of a MonoBitmap row, to be used where they are.
  bool packed_black_white;
};

// The layout of the BMP file `bytes`, read from its headers alone. Raises
// BmpError as ReadBmp does for headers that do not fit the file.
BmpLayout ReadBmpLayout(std::span<const std::uint8_t> bytes);

}  // namespace sorane
