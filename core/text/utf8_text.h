// UTF-8 read and written a code point at a time, for the stages that work on
// whole characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sorane::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at `at` in `text`, moving `at` past it. An
// ill-formed sequence gives U+FFFD and moves past its maximal part that
// could begin a well-formed one (as the Unicode standard recommends), so a
// walk never loses the characters that follow.
char32_t Next(std::string_view text, std::size_t& at);

// True when `text` is well-formed UTF-8.
bool IsValid(std::string_view text);

// Decodes `text`; an ill-formed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);

void Append(char32_t character, std::string& out);
// Writes `character` at `out`, which has room for 4 bytes; returns the
// number of bytes written.
std::size_t Write(char32_t character, char* out);
std::string Encode(std::u32string_view text);

}  // namespace sorane::utf8
