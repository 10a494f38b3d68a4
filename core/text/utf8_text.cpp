#include "core/text/utf8_text.h"

#include <algorithm>
#include <cstdint>

namespace sorane::utf8 {
namespace {

bool IsTrail(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t NextSlow(std::string_view text, std::size_t& at) {
  const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at++);
  if (lead < 0x80) return lead;
  int trail_count = 0;
  char32_t c = 0;
  // The range the first trail byte may take, which rules out overlong
  // forms, surrogates and values beyond U+10FFFF.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail_count = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail_count = 2;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail_count = 3;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacementCharacter;
  }
  for (int i = 0; i < trail_count; ++i) {
    if (at >= text.size()) return kReplacementCharacter;
    const std::uint8_t next = byte(at);
    if (i == 0 ? (next < low || next > high) : !IsTrail(next)) return kReplacementCharacter;
    c = c << 6 | (next & 0x3F);
    ++at;
  }
  return c;
}

bool IsValid(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    if (Next(text, at) == kReplacementCharacter &&
        text.substr(start, at - start) != "\xEF\xBF\xBD") {
      return false;
    }
  }
  return true;
}

std::u32string Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) out.push_back(Next(text, at));
  return out;
}

void Append(std::u32string_view text, std::string& out) {
  // Encoded on the stack and appended in one go: the texts are short.
  char buffer[256];
  while (!text.empty()) {
    const std::size_t chunk = std::min(text.size(), sizeof buffer / 4);
    std::size_t size = 0;
    for (const char32_t c : text.substr(0, chunk)) size += Write(c, buffer + size);
    out.append(buffer, size);
    text.remove_prefix(chunk);
  }
}

std::string Encode(std::u32string_view text) {
  std::string out;
  Append(text, out);
  return out;
}

}  // namespace sorane::utf8
