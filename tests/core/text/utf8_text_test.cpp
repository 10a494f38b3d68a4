#include "core/text/utf8_text.h"

#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <random>

namespace sorane::utf8 {
namespace {

// ICU's own walk, malformed sequences as U+FFFD.
std::u32string IcuDecode(std::string_view text) {
  std::u32string out;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT_OR_FFFD(bytes, i, length, c);
    out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

TEST(Utf8, DecodesAsIcuDoesAndRoundTrips) {
  const std::string text = "やまだ A \U0001F600 \xEF\xBF\xBD";
  EXPECT_EQ(Decode(text), IcuDecode(text));
  EXPECT_EQ(Encode(Decode(text)), text);
  EXPECT_TRUE(IsValid(text));  // a U+FFFD that is really there is no error

  // Random bytes, mostly from the pieces UTF-8 is made of: overlong forms,
  // surrogates, values beyond U+10FFFF, cut sequences.
  std::mt19937 random(7);
  const unsigned char pieces[] = {0x41, 0x80, 0x9F, 0xBF, 0xC2, 0xC0, 0xC1, 0xE3, 0xE0, 0xED,
                                  0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0x81, 0x82, 0xA0, 0x8F, 0x90};
  for (int round = 0; round < 50000; ++round) {
    std::string bytes;
    const int length = static_cast<int>(random() % 8);
    for (int i = 0; i < length; ++i) bytes += static_cast<char>(pieces[random() % sizeof pieces]);
    const std::u32string icu = IcuDecode(bytes);
    ASSERT_EQ(Decode(bytes), icu) << round;
    const bool icu_valid = icu.find(kReplacementCharacter) == std::u32string::npos;
    ASSERT_EQ(IsValid(bytes), icu_valid) << round;
  }
}

}  // namespace
}  // namespace sorane::utf8
