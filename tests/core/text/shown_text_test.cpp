#include "core/text/shown_text.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include "core/text/unicode_tables.h"

namespace sorane {
namespace {

TEST(ShownText, InvisibleCharactersByCodePoint) {
  EXPECT_EQ(ShownCharacters("山"), "山");
  EXPECT_EQ(ShownCharacters("\u200b"), "U+200B");
  EXPECT_EQ(ShownCharacters("\xF0\x9F"), "U+FFFD");  // malformed
  EXPECT_EQ(ShownCharacters("\U000E0001"), "U+E0001");
  // A name echoed in a message: no control reaches the terminal.
  EXPECT_EQ(ShownText("た\x1b[2J\x1b[31mろう"), "た<U+001B>[2J<U+001B>[31mろう");
  EXPECT_EQ(ShownText("やまだ　たろう"), "やまだ　たろう");
  EXPECT_EQ(ShownText("a\u00a0b\u202ec"), "a<U+00A0>b<U+202E>c");
}

TEST(ShownText, TheGeneratedRangesAgreeWithIcu) {
  for (char32_t c : {U'\t', U'\u0300', U'\u00ad', U'\u200d', U'\u2028', U'\ufe0f', U'\ufeff',
                     U'\u3164', U'\ue000', U'\U000E0100'})
    EXPECT_TRUE(IsInvisible(c)) << static_cast<unsigned>(c);
  for (char32_t c : {U' ', U'\u3000', U'a', U'あ', U'ー', U'・', U'山', U'한', U'\U0001F600'})
    EXPECT_FALSE(IsInvisible(c)) << static_cast<unsigned>(c);
  // Every graphic character that is not a mark or default-ignorable shows.
  for (char32_t c = 0; c < 0x30000; ++c) {
    const auto type = u_charType(static_cast<UChar32>(c));
    const bool letter_like = type == U_UPPERCASE_LETTER || type == U_LOWERCASE_LETTER ||
                             type == U_OTHER_LETTER || type == U_DECIMAL_DIGIT_NUMBER ||
                             type == U_OTHER_SYMBOL || type == U_OTHER_PUNCTUATION;
    if (letter_like &&
        !u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
      ASSERT_FALSE(IsInvisible(c)) << static_cast<unsigned>(c);
    }
  }
}

// The look-up takes short cuts for kanji and kana: every code point still
// gets the answer of the ranges themselves.
TEST(ShownText, EveryCodePointIsJudgedByTheRanges) {
  auto range = unicode::kInvisibleRanges.begin();
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    while (range != unicode::kInvisibleRanges.end() && range->last < c) ++range;
    const bool in_range = range != unicode::kInvisibleRanges.end() && c >= range->first;
    ASSERT_EQ(IsInvisible(c), in_range) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace sorane
