// The settings record: which text pattern Copy and paste use and whether each
// empties the Hangul result, inside the 24-byte block kept in hansok.dat.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sorane {

// Values of copy_pattern and paste_pattern. A file written by other means
// may hold any other value; it is kept, and Copy places nothing for it.
enum TextPattern : std::int32_t {
  kUnicodeText = 0,        // Unicode text, with the EUC-KR text beside it
  kEucKrText = 1,          // EUC-KR text alone
  kDecimalReferences = 2,  // "&#54620;&#45800;"
  kHexReferences = 3,      // "&#xd55c;&#xb2e8;"
};

struct PatternSettings {
  std::int32_t copy_pattern = kUnicodeText;
  // Copy empties the result only for exactly 1; the dialog shows any
  // non-zero value as ticked.
  std::int32_t clear_on_copy = 0;
  // Paste belongs to an input surface this program does not offer; the
  // values are kept and shown as they are.
  std::int32_t paste_pattern = kUnicodeText;
  std::int32_t clear_on_paste = 0;
  bool operator==(const PatternSettings&) const = default;
};

// The block as the program holds it. Nothing reads or sets the reserved
// words; they go back to the file as they were read.
struct SettingsBlock {
  std::int32_t reserved1 = 0;
  PatternSettings patterns;
  std::int32_t reserved2 = 0;
  bool operator==(const SettingsBlock&) const = default;
};

inline constexpr std::size_t kSettingsBlockSize = 24;
static_assert(sizeof(SettingsBlock) == kSettingsBlockSize);

// The block as it lies in the file: six 32-bit integers, little-endian
// whatever the host, in the order of the members above.
using SettingsBytes = std::array<std::uint8_t, kSettingsBlockSize>;

SettingsBytes ToFileBytes(const SettingsBlock& block);
SettingsBlock FromFileBytes(const SettingsBytes& bytes);

}  // namespace sorane
