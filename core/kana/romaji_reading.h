// Reading Hepburn romaji into hiragana.
#pragma once

#include <string_view>

#include "core/kana/kana_word.h"

namespace sorane {

// Whether `c` is a letter the romaji reader takes: ASCII letters and the
// vowels with a macron or circumflex, in either case.
bool IsRomajiLetter(char32_t c);

// The combining macron and circumflex, which make the vowel before them long
// as the precomposed letters do (o + U+0304 reads as ō).
constexpr bool IsCombiningLengthMark(char32_t c) { return c == 0x0304 || c == 0x0302; }

// Appends the hiragana that the romaji `letters` spell to `word`. Any case;
// also reads the Kunrei spellings (si, ti, tu, hu, zi, sya, …). Long vowels
// spelt ā ī ū ē ō (or with a circumflex), and "oh" before a consonant or at
// the end, give the vowel and the kana that lengthens it, marked long
// (kō → こう, ū → うう, ē → えい); "ou" and "oo"
// stay おう, おお for the lexicon to decide. "n'", n before a consonant or
// at the end, and m before b, m, p give ん; a doubled consonant and "tch"
// give っ. An apostrophe elsewhere only separates; a combining macron or
// circumflex after a vowel lengthens it. Raises Error naming `letters` when
// they cannot be read as romaji; with `lenient`, letters that cannot be read
// (a word half typed) go on as they are instead.
void AppendRomaji(std::u32string_view letters, KanaWord& word, bool lenient = false);

}  // namespace sorane
