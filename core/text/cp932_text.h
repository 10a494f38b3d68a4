// Code page 932 (Shift-JIS), the encoding of the kana dictionary sok.dll:
// the code of a Unicode character, UTF-8 text written in it, and the
// caseless comparison key of a code page 932 string. All from tables
// generated at build time (core/text/unicode_tables.h, core/text/cp932_keys.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/unicode_tables.h"

namespace sorane::cp932 {

// The code of `c`: 0 when the code page has no such character, 0x8000 | b
// for the single byte b, lead << 8 | trail for two bytes.
inline std::uint16_t CodeOf(char32_t c) {
  if (c > 0xFFFF) return 0;  // the code page holds BMP characters only
  return unicode::kCp932Pages[unicode::kCp932PageOf[c >> 8]][c & 0xFF];
}

// Appends the bytes of `code` (a non-zero CodeOf) to `out`.
inline void AppendCode(std::uint16_t code, std::string& out) {
  const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  if (code < 0x8100) {
    out.append(bytes + 1, 1);
  } else {
    out.append(bytes, 2);
  }
}

// UTF-8 → code page 932. A character the code page lacks (and any malformed
// UTF-8) becomes the single byte '?'.
std::string FromUtf8(std::string_view utf8);

// Code page 932 → UTF-8, for showing keys in messages. Bytes that form no
// character become U+FFFD.
std::string ToUtf8(std::string_view text);

// The key under which two code page 932 strings compare equal when letter
// case is ignored: each character is decoded and case-folded (so "Ａ" and "ａ",
// "A" and "a" match), while every other difference stays — "っ" ≠ "つ",
// hiragana ≠ katakana, and bytes that form no character match only themselves.
std::u32string CaselessKey(std::string_view text);

// The same key written into `key`, whose storage is reused: no allocation
// once it has grown to the longest text seen.
void CaselessKey(std::string_view text, std::u32string& key);

}  // namespace sorane::cp932
