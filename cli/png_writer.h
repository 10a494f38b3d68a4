// Writing a bitmap as a PNG file, through Qt Gui's image writer. Kept apart
// from the rest of the command line so only the executable links Qt.
#pragma once

#include <string>

#include "framework/bitmap.h"

namespace sorane::cli {

// Writes `picture` to `path` as a PNG with an alpha channel. Raises
// FileCreateError when the file cannot be written whole; no partial file is
// left then.
void WritePng(const Bitmap& picture, const std::string& path);

}  // namespace sorane::cli
