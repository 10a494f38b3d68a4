#include "core/kana/kana_reading.h"

#include "core/kana/kana_vowels.h"

namespace sorane {
namespace {

constexpr char32_t kKatakanaFirst = U'ァ';
constexpr char32_t kKatakanaLast = U'ヶ';
constexpr char32_t kKatakanaToHiragana = U'ァ' - U'ぁ';

char32_t ToHiragana(char32_t c) {
  if (c == U'ヵ') return U'か';
  if (c == U'ヶ') return U'け';
  if (c >= kKatakanaFirst && c <= kKatakanaLast) return c - kKatakanaToHiragana;
  return c;
}

// The b-row kana that writes ゔ followed by `next` (already hiragana), and
// whether `next` is used up by it.
char32_t VuSyllable(char32_t next, bool& takes_next) {
  takes_next = true;
  switch (next) {
    case U'ぁ':
      return U'ば';
    case U'ぃ':
      return U'び';
    case U'ぇ':
      return U'べ';
    case U'ぉ':
      return U'ぼ';
    case U'ゅ':
      takes_next = false;
      return U'び';  // びゅ with the ゅ that follows
    default:
      takes_next = false;
      return U'ぶ';
  }
}

}  // namespace

void AppendKana(std::u32string_view text, KanaWord& word) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = ToHiragana(text[i]);
    if (c == U'ゔ') {
      bool takes_next = false;
      const char32_t next = i + 1 < text.size() ? ToHiragana(text[i + 1]) : 0;
      word.Append(VuSyllable(next, takes_next));
      if (takes_next) ++i;
    } else if (c == U'ー') {
      const char vowel = word.kana.empty() ? '\0' : kana::VowelOf(word.kana.back());
      if (vowel != 0) word.Append(kana::LengtheningKana(vowel), true);
    } else {
      word.Append(c);
    }
  }
}

}  // namespace sorane
