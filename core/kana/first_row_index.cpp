#include "core/kana/first_row_index.h"

#include <algorithm>

#include "core/text/cp932_text.h"

namespace sorane {
namespace {

constexpr std::size_t kMinSlots = 64;

// FNV-1a over the key's characters.
std::uint32_t HashOf(const std::u32string& folded) {
  std::uint32_t hash = 2166136261u;
  for (const char32_t c : folded) hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
  return hash;
}

}  // namespace

int FirstRowIndex::Add(std::string_view key, int row, const PackedStrings& keys) {
  if ((used_ + 1) * 2 > slots_.size()) Rehash(std::max(kMinSlots, slots_.size() * 2));
  cp932::CaselessKey(key, folded_);
  const std::uint32_t hash = HashOf(folded_);
  Slot& slot = slots_[SlotOf(key, folded_, hash, keys, scratch_)];
  if (slot.row != kEmpty) return slot.row;  // an earlier row has this key
  slot = {hash, row};
  ++used_;
  return row;
}

int FirstRowIndex::Find(std::string_view key, const PackedStrings& keys) const {
  if (slots_.empty()) return -1;
  std::u32string folded, scratch;
  cp932::CaselessKey(key, folded);
  return slots_[SlotOf(key, folded, HashOf(folded), keys, scratch)].row;
}

std::size_t FirstRowIndex::SlotOf(std::string_view key, const std::u32string& folded,
                                  std::uint32_t hash, const PackedStrings& keys,
                                  std::u32string& scratch) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.row == kEmpty) return at;
    if (slot.hash != hash) continue;
    // The same bytes are the same key; only a different spelling needs folding.
    if (keys[slot.row] == key) return at;
    cp932::CaselessKey(keys[slot.row], scratch);
    if (scratch == folded) return at;
  }
}

void FirstRowIndex::Rehash(std::size_t slot_count) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slot_count, Slot{0, kEmpty});
  const std::size_t mask = slot_count - 1;
  for (const Slot& slot : old) {
    if (slot.row == kEmpty) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].row != kEmpty) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace sorane
