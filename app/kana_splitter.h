// Cutting the typed name into kana units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/list.h"

namespace sorane {

// What a conversion leaves out of a name, character by character (or kana
// unit by unit), in code page 932.
using DroppedText = std::vector<std::string>;

// Appends the kana units of `text` (code page 932) to `units`: one unit per
// double-byte character, except that small "ゃ", "ゅ", "ょ" join the unit before
// them; a half-width space becomes the unit "　"; other single-byte characters
// are dropped. A small "ゃ", "ゅ" or "ょ" with no unit before it raises
// ListIndexError (-1), as reaching for the last unit of an empty list does.
// When `dropped` is given, each dropped character is appended to it with
// the number of units made before it, so its place among them is known.
struct SplitDrop {
  int units_before;
  std::string character;
};
void SplitKana(std::string_view text, StringList& units, std::vector<SplitDrop>* dropped = nullptr);

}  // namespace sorane
