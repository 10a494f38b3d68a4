#include "core/kana/official_spelling.h"

#include "core/kana/kana_vowels.h"
#include "core/kana/long_vowel_rules.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

// Marks the omitted kana of the word made of `word` (indices into `items`).
void MarkWord(std::vector<NameItem>& items, const std::vector<std::size_t>& word,
              const NameLexicon& lexicon, std::u32string& reading) {
  reading.clear();
  for (const std::size_t i : word) reading += items[i].character;
  const std::vector<bool> omitted = OmittedKana(reading, DecideLongVowels(reading, lexicon));
  for (std::size_t k = 0; k < word.size(); ++k) {
    NameItem& item = items[word[k]];
    if (item.kind == NameItemKind::kKana) item.omitted = item.marked_long || omitted[k];
  }
}

}  // namespace

std::vector<bool> DecideLongVowels(std::u32string_view reading, const NameLexicon& lexicon) {
  const auto mask = lexicon.Find(reading);
  if (!mask) return FallbackLongVowels(reading);
  std::vector<bool> long_vowels(reading.size());
  for (std::size_t i = 0; i < reading.size() && i < NameLexicon::kMaxKana; ++i)
    long_vowels[i] = (*mask >> i) & 1U;
  return long_vowels;
}

std::vector<bool> OmittedKana(std::u32string_view reading, std::vector<bool> long_vowels) {
  for (std::size_t i = 1; i < reading.size(); ++i)
    if (reading[i] == U'い' && kana::VowelOf(reading[i - 1]) == 'e') long_vowels[i] = false;
  return long_vowels;
}

void MarkOmittedKana(std::vector<NameItem>& items, const NameLexicon& lexicon) {
  std::vector<std::size_t> word;
  std::u32string reading;
  for (std::size_t i = 0; i <= items.size(); ++i) {
    if (i == items.size() || items[i].kind == NameItemKind::kSpace) {
      if (!word.empty()) MarkWord(items, word, lexicon, reading);
      word.clear();
    } else if (items[i].kind != NameItemKind::kDropped) {
      word.push_back(i);
    }
  }
}

std::string OfficialKana(std::string_view name, const NameLexicon& lexicon) {
  std::vector<NameItem> items;
  ReadName(name, NameReading{}, items);
  MarkOmittedKana(items, lexicon);
  std::string kana;
  for (const NameItem& item : items) {
    if (item.omitted) continue;
    if (item.kind == NameItemKind::kKana || item.kind == NameItemKind::kTyped) {
      utf8::Append(item.character, kana);
    } else {
      kana += name.substr(item.begin, item.end - item.begin);
    }
  }
  return kana;
}

}  // namespace sorane
