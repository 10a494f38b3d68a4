// The long vowels of a word the name lexicon lacks, by rule.
#pragma once

#include <string_view>
#include <vector>

namespace sorane {

// For each kana of the hiragana `word`, whether it only lengthens the vowel
// before it. The rules, measured against the lexicon (see the README):
//   - う after a kana ending in o or u (さとう, ゆうと, しゅう);
//   - お after a kana ending in o when it is the word's second kana
//     (おおの, とおる) or follows お (こうのおおつか); elsewhere お usually
//     starts a part of its own (しもおか, ひろおみ, いのおか);
//   - い as the second kana of いい or にい (いいだ, にいがき).
// A kana right after a long one is never long (おううち: 大内 as ō-uchi),
// nor is い after e (えいた stays 에이타).
std::vector<bool> FallbackLongVowels(std::u32string_view word);

}  // namespace sorane
