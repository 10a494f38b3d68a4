#include "core/copy/copy_encoders.h"

#include <charconv>

#include "core/settings/settings_block.h"

namespace sorane {
namespace {

constexpr std::int32_t kNoCharacter = 0;
constexpr std::int32_t kSpace = 32;
// Enough for the 16-bit codes names are made of ("&#54620;"); longer
// references just grow the text.
constexpr std::size_t kTypicalReferenceLength = 8;

std::uint16_t Low16(std::int32_t value) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFF);
}

// "&#" prefix, the value in `base`, ";" — or a space for 32, nothing for 0.
template <typename Value>
std::string References(const CodeList& codes, std::string_view prefix, int base) {
  std::string text;
  text.reserve(codes.size() * kTypicalReferenceLength);
  char digits[16];
  for (const std::int32_t code : codes) {
    if (code == kNoCharacter) continue;
    if (code == kSpace) {
      text += ' ';
      continue;
    }
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<Value>(code), base).ptr;
    text += prefix;
    text.append(digits, end);
    text += ';';
  }
  return text;
}

}  // namespace

std::string CopyAsEucKr(const CodeList& codes, const EucKrTable& table) {
  CodeList converted;
  table.UniListToEuc(codes, converted);
  std::string text;
  text.reserve(2 * converted.size());
  for (const std::int32_t value : converted) {
    if (value == kSpace) {
      text += ' ';
      continue;
    }
    const auto high = static_cast<char>(value >> 8);
    const auto low = static_cast<char>(value & 0xFF);
    if (high == 0) continue;
    text += high;
    if (low != 0) text += low;
  }
  return text;
}

std::u16string CopyAsUnicode(const CodeList& codes) {
  std::u16string text;
  text.reserve(codes.size());
  for (const std::int32_t code : codes)
    if (const std::uint16_t unit = Low16(code); unit != 0) text += static_cast<char16_t>(unit);
  return text;
}

std::string CopyAsDecimalRef(const CodeList& codes) {
  return References<std::int32_t>(codes, "&#", 10);
}

std::string CopyAsHexRef(const CodeList& codes) {
  return References<std::uint32_t>(codes, "&#x", 16);
}

std::optional<CopyContent> EncodeForCopy(const CodeList& codes, std::int32_t pattern,
                                         const EucKrTable& table) {
  switch (pattern) {
    case kUnicodeText:
      return CopyContent{CopyAsEucKr(codes, table), CopyAsUnicode(codes)};
    case kEucKrText:
      return CopyContent{CopyAsEucKr(codes, table), std::nullopt};
    case kDecimalReferences:
      return CopyContent{CopyAsDecimalRef(codes), std::nullopt};
    case kHexReferences:
      return CopyContent{CopyAsHexRef(codes), std::nullopt};
    default:
      return std::nullopt;
  }
}

}  // namespace sorane
