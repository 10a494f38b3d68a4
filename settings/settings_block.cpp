#include "settings/settings_block.h"

namespace sorane {
namespace {

constexpr std::size_t kWords = kSettingsBlockSize / 4;

std::array<std::int32_t, kWords> Words(const TSettingsBlock& block) {
  const TPatternSettings& p = block.Patterns;
  return {block.Reserved1, p.CopyPattern,  p.ClearOnCopy,
          p.PastePattern,  p.ClearOnPaste, block.Reserved2};
}

}  // namespace

SettingsBytes ToFileBytes(const TSettingsBlock& block) {
  SettingsBytes bytes{};
  const auto words = Words(block);
  for (std::size_t w = 0; w < kWords; ++w) {
    const auto bits = static_cast<std::uint32_t>(words[w]);
    for (std::size_t b = 0; b < 4; ++b)
      bytes[4 * w + b] = static_cast<std::uint8_t>(bits >> (8 * b));
  }
  return bytes;
}

TSettingsBlock FromFileBytes(const SettingsBytes& bytes) {
  std::array<std::int32_t, kWords> words{};
  for (std::size_t w = 0; w < kWords; ++w) {
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b)
      bits |= static_cast<std::uint32_t>(bytes[4 * w + b]) << (8 * b);
    words[w] = static_cast<std::int32_t>(bits);
  }
  TSettingsBlock block;
  block.Reserved1 = words[0];
  block.Patterns = {words[1], words[2], words[3], words[4]};
  block.Reserved2 = words[5];
  return block;
}

}  // namespace sorane
