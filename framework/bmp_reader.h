// Reads the two kinds of Windows bitmap files the glyph set is made of:
// uncompressed, bottom-up, with a 40-byte information header, either 1 bit
// per pixel with a two-colour palette or 24 bits per pixel. Anything else,
// and every file whose headers do not fit its size, is refused with BmpError
// before a pixel is read, so a damaged file can never be read out of bounds.
#pragma once

#include <cstdint>
#include <span>

#include "framework/bitmap.h"
#include "framework/error.h"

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

// The same, without copying the rows of a 1-bit file whose palette is black
// then white (its bits already mean what MonoBitmap's do): the bitmap reads
// them where they are, so `bytes` must outlive it, as the files built into
// the program do. Other files are read into a copy as by ReadMonoBmp.
MonoBitmap MonoBmpInPlace(std::span<const std::uint8_t> bytes);

}  // namespace sorane
