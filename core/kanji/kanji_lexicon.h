// The lexicon of names in kanji and their readings: family names, given
// names and the full names of well-known people, each reading with a score
// that ranks it, plus the table of old and variant kanji forms. Generated
// at build time (tools/kanji_lexicon_generate.cpp) into kanji_names.dat
// beside the executables, and read in place: loading checks the file once
// and keeps its bytes, and look-ups are binary searches over them.
//
// File layout (all integers little-endian):
//   bytes 0-7    "SORKANJ1"
//   bytes 8-11   V, number of variant pairs, uint32
//   bytes 12-15  K, number of keys, uint32
//   bytes 16-19  R, number of readings, uint32
//   bytes 20-23  T, size of the key text in bytes, uint32
//   bytes 24-27  A, size of the kana text in bytes, uint32
//   V variant pairs, 8 bytes each, in strictly ascending order of the first:
//     uint32 code point of an old or variant form, uint32 its standard form
//   K + 1 key records, 8 bytes each:
//     uint32 where the key starts in the key text, uint32 index of its first
//     reading. Both strictly ascend (no key is empty or without a reading);
//     record K holds T and R, the ends of the last key.
//   R reading records, 8 bytes each; a key's readings are grouped by kind
//   (family, given, full name) and best first within a kind:
//     uint32 where the reading starts in the kana text
//     1 byte  its length in bytes, 1-255
//     1 byte  kind: 1 family name, 2 given name, 3 full name
//     uint16  score: the higher, the more evidence for the reading
//   key text: the keys, UTF-8, in strictly ascending byte order, each in
//     the folded spelling of kanji::FoldKey (standard forms, 々)
//   kana text: one byte a kana, its code point minus U+3040 (ぁ 0x01 to
//     ゖ 0x56); 0x7F marks where a piece of the reading begins with a vowel
//     (清浦: きよ|うら), 0x7E the boundary between family and given name in a
//     full name. Readings may share bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/kanji/kanji_text.h"

namespace sorane {

class KanjiLexicon : public kanji::VariantMap {
 public:
  static constexpr const char* kFileName = "kanji_names.dat";
  // Several times the generated lexicon: a larger file is refused unread.
  static constexpr std::size_t kMaxFileSize = std::size_t{64} * 1024 * 1024;
  // In a decoded reading: where a piece begins, and the name boundary.
  static constexpr char32_t kPieceMark = U'|';
  static constexpr char32_t kNameMark = U' ';

  enum class Kind : std::uint8_t { kFamily = 1, kGiven = 2, kFullName = 3 };

  struct Reading {
    Kind kind;
    std::uint16_t score;
    std::string_view kana;  // encoded, see DecodeKana
  };

  // A key's readings, a view into the lexicon.
  class Readings {
   public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Reading operator[](std::size_t i) const;

   private:
    friend class KanjiLexicon;
    const KanjiLexicon* lexicon_ = nullptr;
    std::size_t first_ = 0, count_ = 0;
  };

  // One reading to encode: hiragana with kPieceMark and kNameMark.
  struct Entry {
    std::u32string key;
    Kind kind;
    std::u32string kana;
    std::uint16_t score;
  };

  KanjiLexicon() = default;

  // The lexicon in the file at `path`. Raises FileOpenError,
  // FileNotRegularError, FileTooLargeError or FileReadError when it cannot
  // be read, and Error naming the file when it is not a lexicon.
  static KanjiLexicon LoadFile(const std::filesystem::path& path);
  // The lexicon in `bytes`, checked whole; `name` names it in errors.
  static KanjiLexicon FromBytes(std::string bytes, const std::string& name);

  // The readings filed under `key` (already folded), or none.
  Readings Find(std::u32string_view key) const;
  char32_t StandardForm(char32_t c) const override;
  std::size_t key_count() const { return key_count_; }
  std::size_t reading_count() const { return reading_count_; }
  std::size_t byte_size() const { return bytes_.size(); }

  // Encoded kana as hiragana with kPieceMark and kNameMark.
  static std::u32string DecodeKana(std::string_view encoded);

  // The file bytes for `entries` (any order; a key's readings of one kind
  // keep their order among equal scores) and `variants`. Raises Error on
  // an entry the layout cannot hold.
  static std::string Encode(const std::vector<Entry>& entries,
                            const std::vector<std::pair<char32_t, char32_t>>& variants);

 private:
  std::string_view KeyAt(std::size_t i) const;

  std::string bytes_;
  std::size_t variant_count_ = 0, key_count_ = 0, reading_count_ = 0;
  std::size_t variants_at_ = 0, keys_at_ = 0, readings_at_ = 0, key_text_at_ = 0, kana_text_at_ = 0;
};

}  // namespace sorane
