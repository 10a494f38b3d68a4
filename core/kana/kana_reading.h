// Kana read into the hiragana the conversion works on: katakana, the
// katakana for v, the long-vowel mark and the iteration marks.
#pragma once

#include <string_view>

#include "core/kana/kana_word.h"

namespace sorane::kana {

constexpr bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }
constexpr bool IsKatakana(char32_t c) { return c >= U'ァ' && c <= U'ヺ'; }
// Small ゃ, ゅ, ょ: they join the kana before them in one unit.
constexpr bool IsJoiningSmallKana(char32_t c) { return c == U'ゃ' || c == U'ゅ' || c == U'ょ'; }
// Small ぁ, ぃ, ぅ, ぇ, ぉ, which loanwords write after a kana (ディ, ファ).
constexpr bool IsSmallVowel(char32_t c) {
  return c == U'ぁ' || c == U'ぃ' || c == U'ぅ' || c == U'ぇ' || c == U'ぉ';
}
// ゝ and ヽ repeat the kana before them; ゞ and ヾ repeat it voiced.
constexpr bool IsIterationMark(char32_t c) {
  return c == U'ゝ' || c == U'ゞ' || c == U'ヽ' || c == U'ヾ';
}
constexpr bool IsVoicedIterationMark(char32_t c) { return c == U'ゞ' || c == U'ヾ'; }

// The hiragana of a katakana (ヵ, ヶ as か, け); any other character as it is.
char32_t ToHiragana(char32_t c);

// The voiced kana of `kana` (か → が), or `kana` itself when it has none.
char32_t Voiced(char32_t kana);

// The kana a voicing mark (U+3099) or semi-voicing mark (U+309A) makes of
// `kana`, or 0 when it takes none.
char32_t Compose(char32_t kana, char32_t mark);

// The b-row kana Korean writes for ゔ followed by `next` (hiragana, or 0),
// and whether `next` is used up by it: ゔぁ → ば, ゔゅ → び (the ゅ joins it),
// ゔ alone → ぶ.
char32_t VuSyllable(char32_t next, bool& takes_next);

// Appends `text` to `word`: katakana become hiragana, ゔ is read by
// VuSyllable, and ー becomes the kana that lengthens the vowel before it (う
// after o, い after e, the vowel itself otherwise), marked long; a ー with no
// vowel before it is left out. Half-width katakana must already be
// full-width. Other characters pass through unmarked.
void AppendKana(std::u32string_view text, KanaWord& word);

}  // namespace sorane::kana
