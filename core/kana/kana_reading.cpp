#include "core/kana/kana_reading.h"

#include <algorithm>

#include "core/kana/kana_vowels.h"
#include "core/text/unicode_tables.h"

namespace sorane::kana {
namespace {

constexpr char32_t kKatakanaToHiragana = U'ァ' - U'ぁ';

const unicode::Composition* CompositionOf(char32_t kana) {
  const auto& table = unicode::kVoicingCompositions;
  const auto found = std::lower_bound(
      table.begin(), table.end(), kana,
      [](const unicode::Composition& entry, char32_t wanted) { return entry.kana < wanted; });
  return found != table.end() && found->kana == kana ? &*found : nullptr;
}

}  // namespace

char32_t ToHiragana(char32_t c) {
  if (c == U'ヵ') return U'か';
  if (c == U'ヶ') return U'け';
  // ヷ … ヺ have no hiragana of their own.
  if (c >= U'ァ' && c <= U'ヶ') return c - kKatakanaToHiragana;
  return c;
}

char32_t Voiced(char32_t kana) {
  const unicode::Composition* entry = CompositionOf(kana);
  return entry && entry->voiced != 0 ? entry->voiced : kana;
}

char32_t Compose(char32_t kana, char32_t mark) {
  const unicode::Composition* entry = CompositionOf(kana);
  if (!entry) return 0;
  return mark == 0x3099 ? entry->voiced : mark == 0x309A ? entry->semi_voiced : 0;
}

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

void AppendKana(std::u32string_view text, KanaWord& word) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = ToHiragana(text[i]);
    if (c == U'ゔ') {
      bool takes_next = false;
      const char32_t next = i + 1 < text.size() ? ToHiragana(text[i + 1]) : 0;
      word.Append(VuSyllable(next, takes_next));
      if (takes_next) ++i;
    } else if (c == U'ー') {
      const char vowel = word.kana.empty() ? '\0' : VowelOf(word.kana.back());
      if (vowel != 0) word.Append(LengtheningKana(vowel), true);
    } else {
      word.Append(c);
    }
  }
}

}  // namespace sorane::kana
