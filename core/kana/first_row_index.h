// The kana dictionary's look-up: for each key compared with letter case
// ignored, the first row that has it. An open-addressing table of row
// numbers, each beside its key's hash, kept at most half full: 16 bytes or
// less per distinct key, however many rows a dictionary has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/packed_strings.h"

namespace sorane {

class FirstRowIndex {
 public:
  // Records `row` as the row of `key` unless an earlier row has the same
  // caseless key, and returns the row recorded for it. `keys` holds the keys
  // of all rows recorded so far.
  int Add(std::string_view key, int row, const PackedStrings& keys);

  // The row recorded for the caseless key of `key`, or -1.
  int Find(std::string_view key, const PackedStrings& keys) const;

 private:
  static constexpr std::int32_t kEmpty = -1;
  struct Slot {
    std::uint32_t hash;
    std::int32_t row;
  };

  // The slot that holds the row of `key` (whose caseless key is `folded`),
  // or the empty slot where it belongs.
  std::size_t SlotOf(std::string_view key, const std::u32string& folded, std::uint32_t hash,
                     const PackedStrings& keys, std::u32string& scratch) const;
  void Rehash(std::size_t slot_count);

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  std::u32string folded_, scratch_;  // reused while loading
};

}  // namespace sorane
