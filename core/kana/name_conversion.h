// Turning a typed name into the code list of its Hangul.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/hangul/code_list.h"
#include "core/kana/kana_dictionary.h"
#include "core/kana/name_lexicon.h"
#include "core/kana/name_reader.h"

namespace sorane {

// Code added to a syllable for the final consonants that "ん" and "っ" write.
inline constexpr std::int32_t kFinalN = 4;   // ㄴ
inline constexpr std::int32_t kFinalS = 19;  // ㅅ
inline constexpr std::int32_t kSpaceCode = 32;

// What converting one name gives.
struct NameConversion {
  CodeList codes;
  // What the conversion could not write, in the name's order, each as a
  // message quotes it: as typed, a kana read from romaji as the kana, an
  // invisible character as its code point ("U+200B").
  std::vector<std::string> dropped;
  // False when the name was not well-formed UTF-8 (its malformed bytes are
  // among `dropped`, as U+FFFD).
  bool well_formed = true;
  // A name in kanji: the parts no source knows a reading of, as written,
  // which are left out; and what the user should hear along with a result
  // that stands (a part read one way of several, with the others).
  std::vector<std::string> unknown;
  std::vector<std::string> notes;
  // A name in kanji: the text it was read into and converted (see
  // KanjiNameText); empty for any other name.
  std::string read_as;
};

struct ConversionOptions {
  // The official Korean spelling: long vowels left out, decided by `lexicon`
  // (the rules alone when it is null), loanword kana such as ディ one
  // syllable where the dictionary has a row for them.
  bool official = false;
  const NameLexicon* lexicon = nullptr;
  // Where pieces of a reading from kanji begin (NameReading::piece_starts).
  std::span<const std::uint32_t> piece_starts = {};
};

// Converts `name` (UTF-8): reads it with ReadName, then cuts the reading
// into kana units (a kana with the small ゃ, ゅ, ょ after it; a space of its
// own) and writes each with the dictionary: the initial code for the first
// unit found in each word and medial codes after it; "ん"/"っ" the dictionary
// lacks become finals of the code before them; a space is 32. Raises Error
// (in the user's words) when the name begins with a small ゃ/ゅ/ょ, when a
// row it needs lacks its code (a damaged dictionary line), or when a word
// cannot be read; `out` then holds no result. `out` is emptied first and
// keeps its storage, so converting many names allocates little per name.
void ConvertName(std::string_view name, const KanaDictionary& dictionary,
                 const ConversionOptions& options, NameConversion& out);

NameConversion ConvertName(std::string_view name, const KanaDictionary& dictionary,
                           const ConversionOptions& options = {});

// The message for what a conversion dropped, "変換できない文字を省きました:
// 「山」「田」", or empty when nothing was dropped.
std::string DroppedMessage(const std::vector<std::string>& dropped);
// The same appended to `out`.
void AppendDroppedMessage(const std::vector<std::string>& dropped, std::string& out);

// The message for the parts of a name in kanji no source knows,
// "読みのわからない部分を省きました: 「汰門」", or empty.
std::string UnknownPartsMessage(const std::vector<std::string>& unknown);

}  // namespace sorane
