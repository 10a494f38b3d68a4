// Conversions between Unicode text (UTF-8) and code page 932 bytes, through
// ICU's Windows-31J converter, and the caseless comparison key of a code page
// 932 string.
#pragma once

#include <string>
#include <string_view>

namespace sorane::cp932 {

// UTF-8 → code page 932. A character the code page lacks (and any malformed
// UTF-8) becomes the single byte '?', never a double-byte substitute, so it
// drops out of a name like any other single-byte character.
std::string FromUtf8(std::string_view utf8);

// The same into `bytes`, whose content it replaces and whose storage it
// reuses.
void FromUtf8(std::string_view utf8, std::string& bytes);

// Code page 932 → UTF-8, for showing keys and messages. Bytes that form no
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
