// The lexicon of names in kanji and their readings: family names, given
// names and the full names of well-known people, each key's readings best
// first, plus the table of old and variant kanji forms. Generated at build
// time (tools/kanji_lexicon_generate.cpp) into kanji_names.dat beside the
// executables, and read in place: loading maps the file and checks its
// header and sizes, and look-ups are binary searches over its bytes that
// check every record they read, so a damaged file raises an error naming
// it, at loading or at the look-up that meets the damage, and is never read
// out of range.
//
// File layout (all integers little-endian):
//   bytes 0-7    "SORKANJ1"
//   bytes 8-11   V, number of variant pairs, uint32
//   bytes 12-15  C, number of characters, uint32, at most 65,535
//   bytes 16-19  K, number of keys, uint32, below 2^24
//   bytes 20-23  R, number of readings, uint32, below 2^24
//   bytes 24-27  T, size of the key text in bytes, uint32, below 2^24
//   bytes 28-31  A, size of the kana text in bytes, uint32, at most 2 MiB
//   V variant pairs, 8 bytes each, in strictly ascending order of the first:
//     uint32 code point of an old or variant form, uint32 its standard form
//   C characters, 8 bytes each: every character of the keys, in strictly
//     ascending order of code point; a character's code is its index here.
//     uint32 code point, uint32 index of the first key that begins with it
//     (the keys up to the next character's index, or to K for the last,
//     begin with it; the indices never descend)
//   K + 1 key records, 6 bytes each:
//     uint24 where the key's text starts in the key text, uint24 index of
//     its first reading. Both never descend, the reading index strictly
//     (every key has a reading); record K holds T and R, the ends of the
//     last key.
//   R reading records, uint32 each; a key's readings are grouped by kind
//   (family, given, full name) and best first within a kind:
//     bits 0-20   where the reading starts in the kana text
//     bits 21-25  its length in bytes, minus 1 (1 to 32 bytes)
//     bits 26-27  kind: 1 family name, 2 given name, 3 full name
//     bits 28-31  strength, 0-15: how much evidence the best readings of
//                 different keys have, to weigh the splits of a name
//   key text: for each key, the codes of its characters after the first
//     (the first is given by the run it is in), 2 bytes each, big-endian, so
//     that the keys of a run ascend strictly in byte order. Keys are spelt
//     as kanji::FoldKey spells them (standard forms, 々).
//   kana text: one byte a kana, its code point minus U+3040 (ぁ 0x01 to
//     ゖ 0x56); 0x7F marks where a piece of the reading begins with a vowel
//     (清浦: きよ|うら), 0x7E the boundary between family and given name in a
//     full name. Readings may share bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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
  static constexpr std::size_t kMaxReadingBytes = 32;
  static constexpr unsigned kMaxStrength = 15;
  // In a decoded reading: where a piece begins, and the name boundary.
  static constexpr char32_t kPieceMark = U'|';
  static constexpr char32_t kNameMark = U' ';
  // The marks as the kana text writes them.
  static constexpr char kEncodedNameMark = '\x7E';
  static constexpr char kEncodedPieceMark = '\x7F';

  enum class Kind : std::uint8_t { kFamily = 1, kGiven = 2, kFullName = 3 };

  struct Reading {
    Kind kind;
    unsigned strength;      // 0 to kMaxStrength
    std::string_view kana;  // encoded, see DecodeKana
  };

  // A key's readings, a view into the lexicon.
  class Readings {
   public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Raises Error naming the file when the record is damaged.
    Reading operator[](std::size_t i) const;
    // The kind of reading `i` alone, for searching a key's groups.
    Kind KindAt(std::size_t i) const;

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
    unsigned strength;  // 0 to kMaxStrength
  };

  KanjiLexicon() = default;

  // The lexicon in the file at `path`, mapped. Raises FileOpenError,
  // FileNotRegularError or FileTooLargeError when it cannot be read, and
  // Error naming the file when its header or sizes are not a lexicon's.
  static KanjiLexicon LoadFile(const std::filesystem::path& path);
  // The lexicon in `bytes` (where files cannot be mapped, as in a browser);
  // `name` names it in errors.
  static KanjiLexicon FromBytes(std::string bytes, const std::string& name);

  // The readings filed under `key` (already folded), or none. Raises Error
  // naming the file when a record it reads is damaged.
  Readings Find(std::u32string_view key) const;
  char32_t StandardForm(char32_t c) const override;
  std::size_t key_count() const { return key_count_; }
  std::size_t reading_count() const { return reading_count_; }
  std::size_t byte_size() const { return bytes_.size(); }

  // Encoded kana as hiragana with kPieceMark and kNameMark. Raises Error
  // naming the file on a byte that is none of them.
  std::u32string DecodeKana(std::string_view encoded) const;
  // The same without the piece marks: the kana appended to `kana`, where
  // each piece starts (an index into `kana`) to `piece_starts`.
  void DecodeKana(std::string_view encoded, std::u32string& kana,
                  std::vector<std::size_t>& piece_starts) const;

  // The file bytes for `entries` (any order; a key's readings of one kind
  // keep the order they come in) and `variants`. Raises Error on an entry
  // the layout cannot hold.
  static std::string Encode(const std::vector<Entry>& entries,
                            const std::vector<std::pair<char32_t, char32_t>>& variants);

 private:
  static KanjiLexicon Open(std::shared_ptr<const void> owner, std::string_view bytes,
                           const std::string& name);
  [[noreturn]] void Damaged(const std::string& why) const;
  std::uint32_t U32(std::size_t at) const;
  std::uint32_t U24(std::size_t at) const;
  // The index of `c` in the character table, or nothing.
  std::optional<std::size_t> CharacterIndex(char32_t c) const;
  std::size_t FirstKeyOf(std::size_t character) const;
  // How key `i`'s text (its characters after the first) compares with
  // `rest`: below 0, 0 or above 0.
  int CompareKey(std::size_t i, std::string_view rest) const;
  std::size_t FirstReading(std::size_t key) const;

  // The CJK unified ideographs block, where nearly every key's characters
  // lie: their codes and whether they have a standard form, built at
  // loading from the two small tables, so the look-ups of a name search
  // only its keys.
  static constexpr char32_t kBlockFirst = 0x4E00, kBlockLast = 0x9FFF;
  static constexpr std::uint16_t kNoCode = 0xFFFF;
  struct Block {
    std::vector<std::uint16_t> codes;
    std::vector<bool> has_variant;
  };

  std::shared_ptr<const void> owner_;  // what holds the bytes: a mapping or a string
  std::shared_ptr<const Block> block_;
  std::string_view bytes_;
  std::string name_;
  std::size_t variant_count_ = 0, character_count_ = 0, key_count_ = 0, reading_count_ = 0;
  std::size_t variants_at_ = 0, characters_at_ = 0, keys_at_ = 0, readings_at_ = 0,
              key_text_at_ = 0, kana_text_at_ = 0;
};

}  // namespace sorane
