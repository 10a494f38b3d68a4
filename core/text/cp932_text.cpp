#include "core/text/cp932_text.h"

#include "core/text/cp932.h"
#include "core/text/cp932_keys.h"
#include "core/text/unicode_tables.h"
#include "core/text/utf8_text.h"

namespace sorane::cp932 {

std::string FromUtf8(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::uint16_t code = CodeOf(utf8::Next(utf8, at));
    if (code == 0) {
      bytes += '?';
    } else {
      AppendCode(code, bytes);
    }
  }
  return bytes;
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    char32_t c = 0;
    if (CharLength(text, pos) == 1) {
      c = kSingleByteCharacters[lead];
      ++pos;
    } else {
      c = kDoubleByteCharacters[LeadIndex(lead)][static_cast<unsigned char>(text[pos + 1])];
      pos += 2;
    }
    utf8::Append(c != 0 || lead == 0 ? c : utf8::kReplacementCharacter, utf8);
  }
  return utf8;
}

std::u32string CaselessKey(std::string_view text) {
  std::u32string key;
  CaselessKey(text, key);
  return key;
}

void CaselessKey(std::string_view text, std::u32string& key) {
  key.clear();
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (CharLength(text, pos) == 1) {
      key.push_back(kSingleByteKeys[lead]);
      ++pos;
      continue;
    }
    const auto trail = static_cast<unsigned char>(text[pos + 1]);
    const std::uint16_t folded = kDoubleByteKeys[LeadIndex(lead)][trail];
    key.push_back(folded != 0 ? folded : kUndecodable + (static_cast<char32_t>(lead) << 8 | trail));
    pos += 2;
  }
}

}  // namespace sorane::cp932
