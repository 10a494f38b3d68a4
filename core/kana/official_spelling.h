// The official Korean spelling of Japanese names: the stage before the
// conversion that leaves long vowels out (さとう たろう → さと たろ, which the
// conversion writes 사토 다로) while a vowel that only looks long stays
// (かわうち → 가와우치).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/kana/kana_word.h"
#include "core/kana/name_lexicon.h"

namespace sorane {

// Reads one word (no spaces) written in hiragana, katakana (full- or
// half-width) or Hepburn romaji, or a mix, into hiragana. Raises Error for
// letters that are not romaji.
KanaWord ReadNameWord(std::u32string_view word);

// For each kana of `reading`, whether it only lengthens the vowel before
// it: as the lexicon says when it has the reading, by FallbackLongVowels
// otherwise.
std::vector<bool> DecideLongVowels(std::u32string_view reading, const NameLexicon& lexicon);

// Which kana of `reading` the official spelling leaves out, given which
// only lengthen a vowel: all of those except い after e, which Korean
// writes (えいた → 에이타).
std::vector<bool> OmittedKana(std::u32string_view reading, std::vector<bool> long_vowels);

// The hiragana (UTF-8) that the unchanged conversion turns into the
// official spelling of `name` (UTF-8): each word read with ReadNameWord,
// without its OmittedKana and the kana the input marked long. Spaces (either width) stay as they
// are. Raises Error when a word cannot be read.
std::string OfficialKana(std::string_view name, const NameLexicon& lexicon);

}  // namespace sorane
