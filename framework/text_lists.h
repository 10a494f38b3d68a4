// The string list's two text rules: cutting a text into lines, and splitting
// one line into comma-text fields. Both work on code page 932 bytes.
#pragma once

#include <string_view>

#include "framework/list.h"

namespace sorane {

// Cuts `text` into lines at CR LF, lone CR or lone LF. A NUL byte ends the
// text; a line end at the very end adds no empty line.
StringList SplitLines(std::string_view text);

// Splits one line into fields by the comma-text rules:
//  1. bytes 0x01–0x20 before the first field are skipped;
//  2. a field opening with '"' runs to the next undoubled '"'; inside it ""
//     stands for ", and commas and spaces belong to the field;
//  3. any other field runs up to the first ',' or byte 0x01–0x20;
//  4. after a field, bytes 0x01–0x20 are skipped, then a ',' with the bytes
//     0x01–0x20 after it; a ',' that is the last byte adds a final empty field;
//  5. double-byte characters are stepped over whole.
StringList SplitCommaText(std::string_view line);

}  // namespace sorane
