// Reading a typed name: the UTF-8 text walked once, character by character,
// into the items the conversion writes. Hiragana stay as they are; katakana
// (full or half width), romaji (any case, also full width), the long-vowel
// mark and the iteration marks become the hiragana they read as; spaces and
// the separators written between the parts of a name (・ ･ ゠ ＝) end a word;
// what cannot be read is kept to be named.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/kana/kana_dictionary.h"

namespace sorane {

enum class NameItemKind : std::uint8_t {
  kKana,     // a hiragana the name reads as
  kTyped,    // a character kept as typed (a kanji, a katakana with a row of its own)
  kSpace,    // a word break: a space of either width or a separator
  kDropped,  // a character that cannot be read, kept to be named
};

struct NameItem {
  NameItemKind kind;
  // The input wrote this kana's length itself (ー, a macron, "oh").
  bool marked_long = false;
  // Made from romaji: the input has no character of its own for it.
  bool from_romaji = false;
  // Left out by the official spelling.
  bool omitted = false;
  // kKana: the hiragana; kTyped: the character as typed; otherwise 0.
  char32_t character = 0;
  // Where the item came from in the name, in bytes.
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
};

struct NameReading {
  // A katakana or full-width letter for which this dictionary has a row of
  // its own is kept as typed and looked up as before; null: every katakana
  // and letter is read.
  const KanaDictionary* typed_rows = nullptr;
  // Letters that cannot be read as romaji go on as typed (for showing the
  // reading of a name while it is typed) instead of raising Error.
  bool lenient = false;
};

// Reads `name` (UTF-8; malformed bytes read as U+FFFD) into `items`, which is
// emptied first and keeps its storage; false when `name` was not well-formed
// UTF-8. Raises Error naming the letters when a run of letters cannot be
// read as romaji (unless lenient).
bool ReadName(std::string_view name, const NameReading& how, std::vector<NameItem>& items);

// The hiragana reading of `name`, one half-width space for each word break,
// kanji and other characters kept as typed, what cannot be read left out:
// "やまだ たろう" for "yamada tarou" and for "ヤマダ　タロウ". Never raises:
// letters that cannot be read yet stay as typed.
std::string ReadingOf(std::string_view name);

}  // namespace sorane
