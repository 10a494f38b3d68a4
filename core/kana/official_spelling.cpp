#include "core/kana/official_spelling.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "core/io/error.h"
#include "core/kana/kana_reading.h"
#include "core/kana/kana_vowels.h"
#include "core/kana/long_vowel_rules.h"
#include "core/kana/romaji_reading.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Half-width katakana and voicing marks, full-width Latin letters and
// combining accents need compatibility composition (ｶﾞ → ガ, Ｏ → O,
// o + ◌̄ → ō); other text is left as typed, and skips the cost.
bool NeedsComposition(std::u32string_view text) {
  for (const char32_t c : text)
    if ((c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x0300 && c <= 0x036F) || c == 0x3099 || c == 0x309A)
      return true;
  return false;
}

std::u32string Composed(std::u32string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status)) throw Error("Unicode の正規化を使えません");
  const icu::UnicodeString normal =
      nfkc->normalize(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                                    static_cast<std::int32_t>(text.size())),
                      status);
  if (U_FAILURE(status)) throw Error("Unicode の正規化を使えません");
  std::u32string out(static_cast<std::size_t>(normal.countChar32()), U'\0');
  normal.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<std::int32_t>(out.size()),
                 status);
  if (U_FAILURE(status)) throw Error("Unicode の正規化を使えません");
  return out;
}

void AppendOfficialWord(const KanaWord& word, const NameLexicon& lexicon, std::string& out) {
  const std::vector<bool> omitted = OmittedKana(word.kana, DecideLongVowels(word.kana, lexicon));
  for (std::size_t i = 0; i < word.kana.size(); ++i)
    if (!word.marked_long[i] && !omitted[i]) utf8::Append(word.kana[i], out);
}

}  // namespace

KanaWord ReadNameWord(std::u32string_view word) {
  KanaWord read;
  for (std::size_t i = 0; i < word.size();) {
    // A run of romaji (an apostrophe inside it belongs to it: "Shin'ya"), or
    // a run of anything else.
    std::size_t end = i;
    if (IsRomajiLetter(word[i])) {
      while (end < word.size() && (IsRomajiLetter(word[end]) || word[end] == U'\'')) ++end;
      AppendRomaji(word.substr(i, end - i), read);
    } else {
      while (end < word.size() && !IsRomajiLetter(word[end])) ++end;
      AppendKana(word.substr(i, end - i), read);
    }
    i = end;
  }
  return read;
}

std::vector<bool> DecideLongVowels(std::u32string_view reading, const NameLexicon& lexicon) {
  const auto mask = lexicon.Find(reading);
  if (!mask) return FallbackLongVowels(reading);
  std::vector<bool> long_vowels(reading.size());
  for (std::size_t i = 0; i < reading.size(); ++i) long_vowels[i] = (*mask >> i) & 1U;
  return long_vowels;
}

std::vector<bool> OmittedKana(std::u32string_view reading, std::vector<bool> long_vowels) {
  for (std::size_t i = 1; i < reading.size(); ++i)
    if (reading[i] == U'い' && kana::VowelOf(reading[i - 1]) == 'e') long_vowels[i] = false;
  return long_vowels;
}

std::string OfficialKana(std::string_view name, const NameLexicon& lexicon) {
  std::u32string text = utf8::Decode(name);
  if (NeedsComposition(text)) text = Composed(text);
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < text.size();) {
    if (IsSpace(text[i])) {
      utf8::Append(text[i++], out);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    AppendOfficialWord(ReadNameWord(std::u32string_view(text).substr(i, end - i)), lexicon, out);
    i = end;
  }
  return out;
}

}  // namespace sorane
