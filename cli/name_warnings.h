// What sorane-cli tells about a name besides converting it: input that is
// not UTF-8, and characters the conversion leaves out.
#pragma once

#include <string>
#include <string_view>

#include "core/kana/kana_splitter.h"

namespace sorane::cli {

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// The warning for a name whose conversion dropped `dropped` (code page 932,
// as ConvertName reports it), naming each dropped character as the user
// typed it in `name` (UTF-8): a "?" that stood for a character code page 932
// lacks names that character, and malformed UTF-8 shows as U+FFFD. Empty
// when nothing was dropped.
std::string DroppedWarning(std::string_view name, const DroppedText& dropped);

// The warning for a name that is not well-formed UTF-8.
extern const char* const kInvalidUtf8Warning;

}  // namespace sorane::cli
