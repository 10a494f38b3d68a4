// The vowel a hiragana ends in, which decides whether a following kana only
// lengthens it.
#pragma once

namespace sorane::kana {

// 'a', 'i', 'u', 'e' or 'o' for a hiragana syllable (a small ゃ/ゅ/ょ or
// small vowel counts as the vowel it writes); 0 for ん, っ and anything else.
char VowelOf(char32_t hiragana);

// The hiragana that lengthens `vowel` as names usually spell it: う after
// o, い after e, the vowel itself otherwise; 0 for no vowel.
char32_t LengtheningKana(char vowel);

}  // namespace sorane::kana
