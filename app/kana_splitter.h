// Cutting the typed name into kana units.
#pragma once

#include <string_view>

#include "framework/list.h"

namespace sorane {

// Appends the kana units of `text` (code page 932) to `units`: one unit per
// double-byte character, except that small "ゃ", "ゅ", "ょ" join the unit before
// them; a half-width space becomes the unit "　"; other single-byte characters
// are dropped. A small "ゃ", "ゅ" or "ょ" with no unit before it raises
// ListIndexError (-1), as reaching for the last unit of an empty list does.
void SplitKana(std::string_view text, StringList& units);

}  // namespace sorane
