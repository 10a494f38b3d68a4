// The --png output of sorane-cli: the picture the main window shows for a
// converted name, and the file it goes to.
#pragma once

#include <string>

#include "cli/png_writer.h"
#include "core/hangul/bitmap.h"
#include "core/hangul/code_list.h"

namespace sorane::cli {

// The main window's drawing of `codes`, 329 × 24 times `scale`, black on
// white. `scale` is 1, or 2 for the drawing a high-density screen shows
// (from the glyph set of twice the size).
MonoBitmap ResultPicture(const CodeList& codes, int scale = 1);

// A result picture's colours in its file: white fully transparent, as the
// window leaves it out, and the ink opaque.
inline constexpr PngColours kResultColours = {0x00FFFFFF, kBlack};

// True when `target` names one file per name by holding "{n}".
bool IsPngPattern(const std::string& target);

// Where the picture of name number `number` (1 for the first) goes: `target`
// with every "{n}" replaced by the number.
std::string PngPath(const std::string& target, long long number);

}  // namespace sorane::cli
