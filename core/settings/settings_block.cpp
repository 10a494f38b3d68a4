#include "core/settings/settings_block.h"

#include "core/io/little_endian.h"

namespace sorane {
namespace {

constexpr std::size_t kWords = kSettingsBlockSize / 4;

std::array<std::int32_t, kWords> Words(const SettingsBlock& block) {
  const PatternSettings& p = block.patterns;
  return {block.reserved1, p.copy_pattern,   p.clear_on_copy,
          p.paste_pattern, p.clear_on_paste, block.reserved2};
}

}  // namespace

SettingsBytes ToFileBytes(const SettingsBlock& block) {
  SettingsBytes bytes{};
  const auto words = Words(block);
  for (std::size_t w = 0; w < kWords; ++w)
    le::PutU32(bytes, 4 * w, static_cast<std::uint32_t>(words[w]));
  return bytes;
}

SettingsBlock FromFileBytes(const SettingsBytes& bytes) {
  std::array<std::int32_t, kWords> words{};
  for (std::size_t w = 0; w < kWords; ++w) words[w] = le::I32(bytes, 4 * w);
  SettingsBlock block;
  block.reserved1 = words[0];
  block.patterns = {words[1], words[2], words[3], words[4]};
  block.reserved2 = words[5];
  return block;
}

}  // namespace sorane
