// The characters a name in kanji is made of, and the one spelling of a key
// that the name-reading lexicon and its reader agree on.
#pragma once

#include <string>
#include <string_view>

namespace sorane::kanji {

// A CJK ideograph (any block, compatibility forms included) or the
// iteration mark 々 and its kin 〆 〇 ヶ: what makes a name need the
// lexicon.
bool IsKanji(char32_t c);
bool IsHiragana(char32_t c);
bool IsKatakana(char32_t c);  // full-width, with ー
// Hiragana, or katakana that `ToHiragana` turns into hiragana.
bool IsKana(char32_t c);
bool HasKanji(std::u32string_view text);

// Katakana become hiragana (ヵ ヶ as か け, half-width as full-width);
// everything else is kept.
std::u32string ToHiragana(std::u32string_view text);

// Maps a character to the form the lexicon files it under, or returns it
// unchanged: the table of old and variant forms (澤 → 沢).
class VariantMap {
 public:
  virtual ~VariantMap() = default;
  virtual char32_t StandardForm(char32_t c) const = 0;
};

// The key of `text` in the lexicon: every character in its standard form,
// and a kanji that repeats the one before it written as 々 (佐佐木 and
// 佐々木 are one key). A 々 that opens `text` stays: it repeats nothing
// here.
std::u32string FoldKey(std::u32string_view text, const VariantMap& variants);

}  // namespace sorane::kanji
