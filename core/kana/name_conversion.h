// Turning a typed name into the code list of its Hangul.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/hangul/code_list.h"
#include "core/kana/kana_dictionary.h"
#include "core/kana/kana_splitter.h"

namespace sorane {

// Code added to a syllable for the final consonants that "ん" and "っ" write.
inline constexpr std::int32_t kFinalN = 4;   // ㄴ
inline constexpr std::int32_t kFinalS = 19;  // ㅅ
inline constexpr std::int32_t kSpaceCode = 32;

// Converts `name` (code page 932): splits it into kana units, takes the
// initial code for the first unit found in each word and medial codes after
// it, turns "ん"/"っ" the dictionary lacks into finals of the code before
// them, and a space into 32. Raises ListIndexError when the name begins with
// a small "ゃ"/"ゅ"/"ょ", or when a found row lacks its code (a malformed
// dictionary line); nothing is returned then. When `dropped` is given, what
// the name loses is appended to it in the name's order: the characters the
// splitter drops, units with no row (other than the finals' "ん" and "っ"),
// and the "ん"/"っ" that open a word.
CodeList ConvertName(std::string_view name, const KanaDictionary& dictionary,
                     DroppedText* dropped = nullptr);

// The same into `codes`, which is emptied first and keeps its storage, so a
// caller converting many names allocates nothing per name. After an error
// `codes` holds no result.
void ConvertName(std::string_view name, const KanaDictionary& dictionary, CodeList& codes,
                 DroppedText* dropped = nullptr);

}  // namespace sorane
