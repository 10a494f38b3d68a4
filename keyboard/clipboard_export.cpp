#include "keyboard/clipboard_export.h"

#include <charconv>
#include <new>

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

std::string CopyAsEucKr(const CodeList& codes, const TUni2Euc& table) {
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

ClipboardBlock CopyAsUnicode(const CodeList& codes) {
  ClipboardBlock block(2 * (codes.size() + 1), 0);
  std::size_t at = 0;
  for (const std::int32_t code : codes) {
    const std::uint16_t unit = Low16(code);
    if (unit == 0) continue;
    block[at++] = static_cast<std::uint8_t>(unit & 0xFF);
    block[at++] = static_cast<std::uint8_t>(unit >> 8);
  }
  return block;
}

std::string CopyAsDecimalRef(const CodeList& codes) {
  return References<std::int32_t>(codes, "&#", 10);
}

std::string CopyAsHexRef(const CodeList& codes) {
  return References<std::uint32_t>(codes, "&#x", 16);
}

std::optional<CopyContent> EncodeForCopy(const CodeList& snapshot, std::int32_t pattern,
                                         const TUni2Euc& table) {
  switch (pattern) {
    case tpUnicode:
      return CopyContent{CopyAsEucKr(snapshot, table), CopyAsUnicode(snapshot)};
    case tpEucKr:
      return CopyContent{CopyAsEucKr(snapshot, table), std::nullopt};
    case tpDecimalRef:
      return CopyContent{CopyAsDecimalRef(snapshot), std::nullopt};
    case tpHexRef:
      return CopyContent{CopyAsHexRef(snapshot), std::nullopt};
    default:
      return std::nullopt;
  }
}

void PlaceOnClipboard(TClipboard& clipboard, CopyContent content) {
  const ClipboardOpening opening(clipboard);
  clipboard.SetTextBuf(content.text.c_str());
  if (content.unicode) clipboard.SetAsHandle(CF_UNICODETEXT, std::move(*content.unicode));
}

void CopyBuffer(const TKeyboard& buffer, const TPatternSettings& settings, const TUni2Euc& table,
                TClipboard& clipboard, const std::function<void()>& clear_buffer) {
  try {
    CodeList snapshot;
    buffer.GetCodes(snapshot);
    std::optional<CopyContent> content = EncodeForCopy(snapshot, settings.CopyPattern, table);
    if (content) PlaceOnClipboard(clipboard, std::move(*content));
  } catch (const std::bad_alloc&) {
    throw ClipboardMemoryError();
  }
  if (settings.ClearOnCopy == 1) clear_buffer();
}

}  // namespace sorane
