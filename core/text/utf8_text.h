// UTF-8 read and written a code point at a time, for the stages that work on
// whole characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sorane::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at `at` in `text`, moving `at` past it. An
// ill-formed sequence gives U+FFFD and moves past its maximal part that
// could begin a well-formed one (as the Unicode standard recommends), so a
// walk never loses the characters that follow.
char32_t NextSlow(std::string_view text, std::size_t& at);
inline char32_t Next(std::string_view text, std::size_t& at) {
  // ASCII and the three-byte characters kana and kanji are written in take
  // the short way; everything else the careful one.
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  if (lead > 0xE0 && lead < 0xF0 && lead != 0xED && at + 2 < text.size() &&
      (byte(at + 1) & 0xC0) == 0x80 && (byte(at + 2) & 0xC0) == 0x80) {
    const char32_t c = static_cast<char32_t>((lead & 0x0F) << 12 | (byte(at + 1) & 0x3F) << 6 |
                                             (byte(at + 2) & 0x3F));
    at += 3;
    return c;
  }
  return NextSlow(text, at);
}

// True when `text` is well-formed UTF-8.
bool IsValid(std::string_view text);

// Decodes `text`; an ill-formed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);

// Writes `character` at `out`, which has room for 4 bytes; returns the
// number of bytes written.
inline std::size_t Write(char32_t character, char* out) {
  const auto c = static_cast<std::uint32_t>(character);
  const auto put = [&out](std::size_t i, std::uint32_t value) {
    out[i] = static_cast<char>(static_cast<std::uint8_t>(value));
  };
  if (c < 0x80) {
    put(0, c);
    return 1;
  }
  if (c < 0x800) {
    put(0, 0xC0 | c >> 6);
    put(1, 0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    put(0, 0xE0 | c >> 12);
    put(1, 0x80 | (c >> 6 & 0x3F));
    put(2, 0x80 | (c & 0x3F));
    return 3;
  }
  put(0, 0xF0 | c >> 18);
  put(1, 0x80 | (c >> 12 & 0x3F));
  put(2, 0x80 | (c >> 6 & 0x3F));
  put(3, 0x80 | (c & 0x3F));
  return 4;
}

inline void Append(char32_t character, std::string& out) {
  char bytes[4];
  out.append(bytes, Write(character, bytes));
}

// Appends `text` to `out`, encoded.
void Append(std::u32string_view text, std::string& out);

std::string Encode(std::u32string_view text);

}  // namespace sorane::utf8
