#include "core/kana/short_key_index.h"

#include <algorithm>
#include <cstring>

namespace sorane {
namespace {

constexpr std::size_t kMinSlots = 64;

// A 64-bit mixer (the finaliser of MurmurHash3): nearby keys land far apart.
std::uint64_t Mixed(std::uint64_t key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  key *= 0xc4ceb9fe1a85ec53ULL;
  return key ^ (key >> 33);
}

}  // namespace

std::uint64_t ShortKeyIndex::Packed(std::string_view key) {
  // The bytes in the low seven bytes of the word (in the machine's order:
  // only this index ever reads them), their count in the top one.
  std::uint64_t packed = 0;
  std::memcpy(&packed, key.data(), key.size());
  return packed | static_cast<std::uint64_t>(key.size())
                      << 56;  // never 0 for the keys held, which are not empty
}

std::size_t ShortKeyIndex::TwoByteIndex(std::string_view key) {
  return static_cast<std::size_t>(static_cast<unsigned char>(key[0])) << 8 |
         static_cast<unsigned char>(key[1]);
}

void ShortKeyIndex::Add(std::string_view key, int row) {
  if (key.empty() || key.size() > kMaxKeyBytes) return;
  if (key.size() == 2) {
    if (two_byte_.empty()) two_byte_.assign(0x10000, kNoAnswer);
    std::int32_t& answer = two_byte_[TwoByteIndex(key)];
    if (answer == kNoAnswer) answer = row;
    return;
  }
  if ((used_ + 1) * 2 > slots_.size()) Rehash(std::max(kMinSlots, slots_.size() * 2));
  const std::uint64_t packed = Packed(key);
  Slot& slot = slots_[SlotOf(packed)];
  if (slot.key == packed) return;
  slot = {packed, row};
  ++used_;
}

std::optional<int> ShortKeyIndex::Find(std::string_view key) const {
  if (key.size() == 2) {
    if (two_byte_.empty()) return std::nullopt;
    const std::int32_t answer = two_byte_[TwoByteIndex(key)];
    return answer == kNoAnswer ? std::nullopt : std::optional<int>(answer);
  }
  if (slots_.empty() || key.empty() || key.size() > kMaxKeyBytes) return std::nullopt;
  const std::uint64_t packed = Packed(key);
  const Slot& slot = slots_[SlotOf(packed)];
  if (slot.key != packed) return std::nullopt;
  return slot.row;
}

std::size_t ShortKeyIndex::SlotOf(std::uint64_t packed) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Mixed(packed) & mask;; at = (at + 1) & mask) {
    if (slots_[at].key == packed || slots_[at].key == 0) return at;
  }
}

void ShortKeyIndex::Rehash(std::size_t slot_count) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slot_count, Slot{0, 0});
  for (const Slot& slot : old) {
    if (slot.key != 0) slots_[SlotOf(slot.key)] = slot;
  }
}

}  // namespace sorane
