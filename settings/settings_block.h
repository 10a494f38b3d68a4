// The settings record: which text pattern Copy and paste use and whether each
// empties the Hangul buffer, inside the 24-byte block kept in hansok.dat.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sorane {

// Values of CopyPattern and PastePattern. A file written by other means may
// hold any other value; it is kept, and Copy places nothing for it.
enum TTextPattern : std::int32_t {
  tpUnicode = 0,     // UTF-16 text, with the EUC-KR text beside it
  tpEucKr = 1,       // EUC-KR text alone
  tpDecimalRef = 2,  // "&#54620;&#45800;"
  tpHexRef = 3,      // "&#xd55c;&#xb2e8;"
};

struct TPatternSettings {
  std::int32_t CopyPattern = tpUnicode;
  // Copy empties the buffer only for exactly 1; the dialog shows any
  // non-zero value as ticked.
  std::int32_t ClearOnCopy = 0;
  std::int32_t PastePattern = tpUnicode;
  std::int32_t ClearOnPaste = 0;
  bool operator==(const TPatternSettings&) const = default;
};

// The block as the keyboard window holds it. Nothing reads or sets the
// reserved words; they go back to the file as they were read.
struct TSettingsBlock {
  std::int32_t Reserved1 = 0;
  TPatternSettings Patterns;
  std::int32_t Reserved2 = 0;
  bool operator==(const TSettingsBlock&) const = default;
};

inline constexpr std::size_t kSettingsBlockSize = 24;
static_assert(sizeof(TSettingsBlock) == kSettingsBlockSize);

// The block as it lies in the file: six 32-bit integers, little-endian
// whatever the host, in the order of the members above.
using SettingsBytes = std::array<std::uint8_t, kSettingsBlockSize>;

SettingsBytes ToFileBytes(const TSettingsBlock& block);
TSettingsBlock FromFileBytes(const SettingsBytes& bytes);

}  // namespace sorane
