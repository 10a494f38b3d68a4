#include "core/text/utf8_text.h"

#include <unicode/utf8.h>

namespace sorane::utf8 {

std::u32string Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT_OR_FFFD(bytes, i, length, c);
    out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

std::size_t Write(char32_t character, char* out) {
  std::int32_t length = 0;
  const auto c = static_cast<std::uint32_t>(character);
  U8_APPEND_UNSAFE(reinterpret_cast<std::uint8_t*>(out), length, c);
  return static_cast<std::size_t>(length);
}

void Append(char32_t character, std::string& out) {
  char bytes[U8_MAX_LENGTH];
  out.append(bytes, Write(character, bytes));
}

std::string Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char32_t c : text) Append(c, out);
  return out;
}

}  // namespace sorane::utf8
