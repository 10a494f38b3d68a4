#include "core/kanji/kanji_text.h"

#include <algorithm>

namespace sorane::kanji {
namespace {

constexpr char32_t kIterationMark = U'々';

struct Range {
  char32_t first, last;
};

// The ideograph blocks: unified (with extension A and the planes of
// extensions B and beyond) and compatibility ideographs.
constexpr Range kIdeographs[] = {
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xF900, 0xFAFF},
    {0x20000, 0x3134F},
};

}  // namespace

bool IsKanji(char32_t c) {
  if (c == kIterationMark || c == U'〆' || c == U'〇' || c == U'ヶ') return true;
  return std::any_of(std::begin(kIdeographs), std::end(kIdeographs),
                     [c](Range r) { return c >= r.first && c <= r.last; });
}

bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }

bool IsKatakana(char32_t c) {
  return (c >= U'ァ' && c <= U'ヺ') || c == U'ー' || (c >= U'ｦ' && c <= U'ﾟ');
}

bool IsKana(char32_t c) { return IsHiragana(c) || IsKatakana(c); }

bool HasKanji(std::u32string_view text) { return std::any_of(text.begin(), text.end(), IsKanji); }

std::u32string ToHiragana(std::u32string_view text) {
  // Half-width katakana in the order of their block, from ｦ (U+FF66);
  // the sound marks follow the kana they modify.
  static constexpr std::u32string_view kHalfWidth =
      U"をぁぃぅぇぉゃゅょっーあいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめ"
      U"もやゆよらりるれろわん";
  std::u32string out;
  out.reserve(text.size());
  for (const char32_t c : text) {
    if (c >= U'ァ' && c <= U'ヶ') {
      out += c == U'ヵ' ? U'か' : c == U'ヶ' ? U'け' : static_cast<char32_t>(c - (U'ァ' - U'ぁ'));
    } else if (c >= U'ｦ' && c <= U'ﾝ') {
      out += kHalfWidth[c - U'ｦ'];
    } else if ((c == U'ﾞ' || c == U'ﾟ') && !out.empty()) {
      // A sound mark after the kana it modifies: voiced kana follow their
      // plain ones, semi-voiced the voiced ones (は ば ぱ).
      static constexpr std::u32string_view kVoiceable =
          U"かきくけこさしすせそたちつてとはひふへほう";
      static constexpr std::u32string_view kSemiVoiceable = U"はひふへほ";
      const char32_t base = out.back();
      if (c == U'ﾞ' && base == U'う') {
        out.back() = U'ゔ';
      } else if (c == U'ﾞ' && kVoiceable.find(base) != std::u32string_view::npos) {
        out.back() = base + 1;
      } else if (c == U'ﾟ' && kSemiVoiceable.find(base) != std::u32string_view::npos) {
        out.back() = base + 2;
      } else {
        out += c;
      }
    } else {
      out += c;
    }
  }
  return out;
}

std::u32string FoldKey(std::u32string_view text, const VariantMap& variants) {
  std::u32string key;
  key.reserve(text.size());
  char32_t previous = 0;
  for (const char32_t c : text) {
    const char32_t standard = variants.StandardForm(c);
    const bool repeats = standard == previous && IsKanji(standard) && standard != kIterationMark;
    key += repeats ? kIterationMark : standard;
    previous = standard;
  }
  return key;
}

}  // namespace sorane::kanji
