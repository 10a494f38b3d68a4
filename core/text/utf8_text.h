// UTF-8 to and from code points, for the stages that work on whole
// characters.
#pragma once

#include <string>
#include <string_view>

namespace sorane::utf8 {

// Decodes `text`; an ill-formed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);

void Append(char32_t character, std::string& out);
// Writes `character` at `out`, which has room for 4 bytes; returns the
// number of bytes written.
std::size_t Write(char32_t character, char* out);
std::string Encode(std::u32string_view text);

}  // namespace sorane::utf8
