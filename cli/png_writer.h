// Writing a bitmap as a PNG file through libpng: the few colours of a result
// picture as a palette of 1, 2, 4 or 8 bits per pixel, transparency in the
// palette, one fixed filter. Small, fast, and pixel-identical to the bitmap.
#pragma once

#include <string>

#include "framework/bitmap.h"

namespace sorane::cli {

// Writes `picture` (at most 256 distinct colours, which every result
// picture has) to `path` as a PNG. Raises FileCreateError when the file
// cannot be written whole; no partial file is left then.
void WritePng(const Bitmap& picture, const std::string& path);

// The same PNG in memory. Raises std::runtime_error when libpng fails or the
// picture has more than 256 colours.
std::string EncodePng(const Bitmap& picture);

}  // namespace sorane::cli
