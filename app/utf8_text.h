// UTF-8 to and from code points, for the stages that work on whole
// characters.
#pragma once

#include <string>
#include <string_view>

namespace sorane::utf8 {

// Decodes `text`; an ill-formed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);

void Append(char32_t character, std::string& out);
std::string Encode(std::u32string_view text);

}  // namespace sorane::utf8
