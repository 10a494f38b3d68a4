// A word of a name read into hiragana for the official spelling: one code
// point per kana, and which of them the input itself writes as long (ー, a
// macron, "oh").
#pragma once

#include <string>
#include <vector>

namespace sorane {

struct KanaWord {
  std::u32string kana;
  // Same length as `kana`: true where the input spelt a long vowel, which the
  // official spelling always leaves out.
  std::vector<bool> marked_long;

  void Append(char32_t character, bool is_long_mark = false) {
    kana.push_back(character);
    marked_long.push_back(is_long_mark);
  }
};

}  // namespace sorane
