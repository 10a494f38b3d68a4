#include "core/kana/kana_vowels.h"

#include <string_view>

namespace sorane::kana {
namespace {

// Hiragana by the vowel they end in.
constexpr std::u32string_view kRows[] = {
    U"あかさたなはまやらわがざだばぱぁゃゎ", U"いきしちにひみりぎじぢびぴぃゐ",
    U"うくすつぬふむゆるぐずづぶぷぅゅゔ",   U"えけせてねへめれげぜでべぺぇゑ",
    U"おこそとのほもよろをごぞどぼぽぉょ",
};
constexpr char kVowels[] = {'a', 'i', 'u', 'e', 'o'};

}  // namespace

char VowelOf(char32_t hiragana) {
  for (int row = 0; row < 5; ++row)
    if (kRows[row].find(hiragana) != std::u32string_view::npos) return kVowels[row];
  return 0;
}

char32_t LengtheningKana(char vowel) {
  switch (vowel) {
    case 'a':
      return U'あ';
    case 'i':
      return U'い';
    case 'u':
      return U'う';
    case 'e':
      return U'い';
    case 'o':
      return U'う';
    default:
      return 0;
  }
}

}  // namespace sorane::kana
