// The --png output of sorane-cli: the picture the main window shows for a
// converted name, and the file it goes to.
#pragma once

#include <string>

#include "framework/bitmap.h"
#include "framework/code_list.h"

namespace sorane::cli {

// The main window's drawing of `codes`, 329 × 24 times `scale`, its white
// fully transparent and its ink opaque. `scale` is 1, or 2 for the drawing
// a high-density screen shows (from the glyph set of twice the size).
Bitmap ResultPicture(const CodeList& codes, int scale = 1);

// True when `target` names one file per name by holding "{n}".
bool IsPngPattern(const std::string& target);

// Where the picture of name number `number` (1 for the first) goes: `target`
// with every "{n}" replaced by the number.
std::string PngPath(const std::string& target, long long number);

}  // namespace sorane::cli
