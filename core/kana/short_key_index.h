// A front for the kana dictionary's look-up: the answer for each short key
// exactly as it is spelled in the dictionary, found by its bytes alone. A
// kana unit is almost always such a key (two to six bytes), so a name is
// looked up without decoding or case-folding anything; what it does not
// know goes to the caseless look-up behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sorane {

class ShortKeyIndex {
 public:
  // Keys of up to this many bytes are held.
  static constexpr std::size_t kMaxKeyBytes = 7;

  // Records `row` as the answer for the bytes of `key` unless they have one;
  // a longer key is not held.
  void Add(std::string_view key, int row);

  // The answer recorded for exactly these bytes, or nothing.
  std::optional<int> Find(std::string_view key) const;

 private:
  struct Slot {
    std::uint64_t key;  // the bytes, and their count in the top byte; 0: empty
    std::int32_t row;
  };

  static constexpr std::int32_t kNoAnswer = -1;

  static std::uint64_t Packed(std::string_view key);
  static std::size_t TwoByteIndex(std::string_view key);
  std::size_t SlotOf(std::uint64_t packed) const;
  void Rehash(std::size_t slot_count);

  // Keys of one double-byte character, most kana units, answered by their
  // two bytes as an index (kNoAnswer: none); made with the first such key.
  std::vector<std::int32_t> two_byte_;
  // Other short keys, in an open-addressing table kept at most half full.
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace sorane
