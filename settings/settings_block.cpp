/*
 * Converts the settings record to and from its 24-byte file form: six 32-bit words, each at byte
 * offset 4 × its index, in member order.
 */
#include "settings/settings_block.h"

#include "framework/little_endian.h"

namespace sorane {
namespace {

constexpr std::size_t kWords = kSettingsBlockSize / 4;

// Lists the members in file order, for example word 1 (bytes 4–7) is CopyPattern. FromFileBytes
// must unpack the words in this same order.
std::array<std::int32_t, kWords> Words(const TSettingsBlock& block) {
  const TPatternSettings& p = block.Patterns;
  return {block.Reserved1, p.CopyPattern,  p.ClearOnCopy,
          p.PastePattern,  p.ClearOnPaste, block.Reserved2};
}

}  // namespace

SettingsBytes ToFileBytes(const TSettingsBlock& block) {
  SettingsBytes bytes{};
  const auto words = Words(block);
  for (std::size_t w = 0; w < kWords; ++w)
    le::PutU32(bytes, 4 * w, static_cast<std::uint32_t>(words[w]));
  return bytes;
}

TSettingsBlock FromFileBytes(const SettingsBytes& bytes) {
  std::array<std::int32_t, kWords> words{};
  for (std::size_t w = 0; w < kWords; ++w) words[w] = le::I32(bytes, 4 * w);
  TSettingsBlock block;
  block.Reserved1 = words[0];
  block.Patterns = {words[1], words[2], words[3], words[4]};
  block.Reserved2 = words[5];
  return block;
}

}  // namespace sorane
