// Reading hiragana and katakana into the hiragana the official spelling
// works on.
#pragma once

#include <string_view>

#include "core/kana/kana_word.h"

namespace sorane {

// Appends `text` to `word`: katakana become hiragana (ヵ, ヶ as か, け), ヴ
// and ゔ with a small vowel become the b-row kana Korean writes for v
// (ヴァ → ば, ヴ → ぶ), and ー becomes the kana that lengthens the vowel
// before it (う after o, い after e, the vowel itself otherwise), marked
// long; a ー with no vowel before it is dropped. Half-width katakana must
// already be full-width. Other characters pass through unmarked.
void AppendKana(std::u32string_view text, KanaWord& word);

}  // namespace sorane
