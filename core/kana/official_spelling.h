// The official Korean spelling of Japanese names: the stage before the
// conversion that leaves long vowels out (さとう たろう → さと たろ, which the
// conversion writes 사토 다로) while a vowel that only looks long stays
// (かわうち → 가와우치).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/kana/name_lexicon.h"
#include "core/kana/name_reader.h"

namespace sorane {

// For each kana of `reading`, whether it only lengthens the vowel before
// it: as the lexicon says when it has the reading, by FallbackLongVowels
// otherwise.
std::vector<bool> DecideLongVowels(std::u32string_view reading, const NameLexicon& lexicon);

// Which kana of `reading` the official spelling leaves out, given which
// only lengthen a vowel: all of those except い after e, which Korean
// writes (えいた → 에이타).
std::vector<bool> OmittedKana(std::u32string_view reading, std::vector<bool> long_vowels);

// Marks as omitted, in each word of `items` (the items between word
// breaks), the kana OmittedKana leaves out and those the input marked long.
void MarkOmittedKana(std::vector<NameItem>& items, const NameLexicon& lexicon);

// The kana (UTF-8) the official spelling keeps of `name`: the name read
// with ReadName, without the kana MarkOmittedKana leaves out; spaces and
// characters that are not kana as typed. Raises Error when a word cannot be
// read.
std::string OfficialKana(std::string_view name, const NameLexicon& lexicon);

}  // namespace sorane
