// The Unicode facts of Hangul that the program, its generators and its tests
// share: where the precomposed syllables and the modern jamo lie, and how a
// syllable is made of an initial consonant, a vowel and a final.
#pragma once

#include <cstdint>

namespace sorane::hangul {

// Precomposed syllables: U+AC00 + (initial × 21 + vowel) × 28 + final.
inline constexpr std::int32_t kFirstSyllable = 0xAC00;
inline constexpr std::int32_t kLastSyllable = 0xD7A3;
inline constexpr int kInitialCount = 19;
inline constexpr int kVowelCount = 21;
inline constexpr int kFinalCount = 28;                                       // final 0 is "none"
inline constexpr int kSyllablesPerInitial = kVowelCount * kFinalCount;       // 588
inline constexpr int kSyllableCount = kInitialCount * kSyllablesPerInitial;  // 11,172

// The modern initial consonants (U+1100 …) and vowels (U+1161 …) as jamo.
inline constexpr std::int32_t kFirstInitialJamo = 0x1100;
inline constexpr std::int32_t kFirstVowelJamo = 0x1161;

constexpr bool IsSyllable(std::int32_t code) {
  return code >= kFirstSyllable && code <= kLastSyllable;
}

// True for a syllable without a final consonant.
constexpr bool IsOpenSyllable(std::int32_t code) {
  return IsSyllable(code) && (code - kFirstSyllable) % kFinalCount == 0;
}

}  // namespace sorane::hangul
