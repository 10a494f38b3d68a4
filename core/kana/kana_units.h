// The code page 932 kana units that the splitter and the conversion compare
// byte for byte.
#pragma once

#include <string_view>

namespace sorane::kana {

inline constexpr std::string_view kSmallYa = "\x82\xe1";         // ゃ
inline constexpr std::string_view kSmallYu = "\x82\xe3";         // ゅ
inline constexpr std::string_view kSmallYo = "\x82\xe5";         // ょ
inline constexpr std::string_view kN = "\x82\xf1";               // ん
inline constexpr std::string_view kSmallTsu = "\x82\xc1";        // っ
inline constexpr std::string_view kFullWidthSpace = "\x81\x40";  // "　"

inline bool IsJoiningSmallKana(std::string_view character) {
  return character == kSmallYa || character == kSmallYu || character == kSmallYo;
}

}  // namespace sorane::kana
