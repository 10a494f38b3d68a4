// The multi-byte character rules of code page 932 (Shift-JIS): which bytes
// begin a double-byte character, and how a byte string is walked one
// character at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace sorane::cp932 {

// Bytes 0x81–0x9F and 0xE0–0xFC begin a double-byte character.
constexpr bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Length of the character that starts at `pos`: 2 for a lead byte with a
// following byte, otherwise 1. A lead byte that is the last byte of the text
// stands alone, so a walk never steps past the end.
constexpr std::size_t CharLength(std::string_view text, std::size_t pos) {
  return IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

}  // namespace sorane::cp932
