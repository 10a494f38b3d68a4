// The lexicon of Japanese personal names: for each reading in hiragana,
// which of its kana only lengthen the vowel before them. Generated at build
// time (tools/name_lexicon_generate.cpp) into names.dat beside the
// executables.
//
// File layout (all integers little-endian):
//   bytes 0-7   "SORNAME1"
//   bytes 8-11  number of entries, uint32
//   entries, in strictly ascending byte order of their keys:
//     1 byte      key length in bytes, 1-255
//     key         the reading, UTF-8 hiragana, at most 32 kana
//     4 bytes     uint32 mask: bit i set when kana i of the key is long
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sorane {

class NameLexicon {
 public:
  static constexpr const char* kFileName = "names.dat";
  // Fifty times the generated lexicon: a larger file is refused unread.
  static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;
  static constexpr std::size_t kMaxKana = 32;

  struct Entry {
    std::u32string reading;
    std::uint32_t long_vowels = 0;
  };

  // Loads the file at `path`, replacing what is loaded. No file there
  // leaves the lexicon empty, silently (the rules then decide every word);
  // a file that cannot be opened (a directory among them) raises
  // FileOpenError, one that is not a lexicon raises Error naming the file
  // and what is wrong, and leaves the lexicon empty. A lexicon is refused
  // when an entry breaks the layout: a reading of more than kMaxKana kana,
  // or a mask that marks a kana beyond the reading, its first kana, or a
  // kana that cannot lengthen a vowel (anything but あ, い, う, え, お).
  void LoadFile(const std::filesystem::path& path);
  // The same for a file's bytes in memory; `source` names it in messages.
  void LoadBytes(std::string bytes, std::string_view source = kFileName);

  // The long-vowel mask of `reading`, or nothing when the lexicon lacks it.
  std::optional<std::uint32_t> Find(std::u32string_view reading) const;
  std::size_t size() const { return index_.size(); }
  // Every entry, in key order.
  std::vector<Entry> Entries() const;

  // The file bytes for `entries` (any order; each reading once, 1 to
  // kMaxKana kana, masks as LoadFile accepts them). Raises Error on an entry
  // that breaks the layout.
  static std::string Encode(const std::vector<Entry>& entries);

 private:
  std::string bytes_;
  std::vector<std::pair<std::string_view, std::uint32_t>> index_;  // views into bytes_
};

}  // namespace sorane
