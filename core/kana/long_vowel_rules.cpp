#include "core/kana/long_vowel_rules.h"

#include "core/kana/kana_vowels.h"

namespace sorane {

std::vector<bool> FallbackLongVowels(std::u32string_view word) {
  std::vector<bool> long_vowels(word.size(), false);
  for (std::size_t i = 1; i < word.size(); ++i) {
    // A vowel is lengthened once: in おううち the second う starts 内.
    if (long_vowels[i - 1]) continue;
    const char before = kana::VowelOf(word[i - 1]);
    switch (word[i]) {
      case U'う':
        long_vowels[i] = before == 'o' || before == 'u';
        break;
      case U'お':
        long_vowels[i] = before == 'o' && (i == 1 || word[i - 1] == U'お');
        break;
      case U'い':
        long_vowels[i] = i == 1 && (word[0] == U'い' || word[0] == U'に');
        break;
      default:
        break;
    }
  }
  return long_vowels;
}

}  // namespace sorane
