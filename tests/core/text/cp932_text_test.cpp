#include "core/text/cp932_text.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <random>
#include <string>

#include "core/text/cp932.h"

namespace sorane::cp932 {
namespace {

TEST(Cp932FromUtf8, KanaAndSpacesMapAndMissingCharactersBecomeOneQuestionMark) {
  EXPECT_EQ(FromUtf8("やまだ たろう"), "\x82\xe2\x82\xdc\x82\xbe \x82\xbd\x82\xeb\x82\xa4");
  EXPECT_EQ(FromUtf8("　"), "\x81\x40");
  EXPECT_EQ(FromUtf8("ｱ"), "\xb1");            // half-width katakana stays single-byte
  EXPECT_EQ(FromUtf8("한ゔ😀\u200b"), "????");  // not in code page 932: one '?' each
  EXPECT_EQ(FromUtf8("\xff"
                     "a"),
            "?a");  // malformed UTF-8
  EXPECT_EQ(FromUtf8(""), "");
}

// The converter's own answer for a whole text, a character at a time:
// UTF-8 → UTF-16 (malformed sequences as U+FFFD) → Windows-31J, with "?" for
// a character it lacks or leaves out. FromUtf8 answers from a generated
// table; it must agree byte for byte.
std::string ConverterFromUtf8(std::string_view utf8) {
  std::u16string utf16(utf8.size() + 1, u'\0');
  int32_t units = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()),
                       &units, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                       &status);
  UConverter* converter = ucnv_open("windows-31j", &status);
  ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::string bytes;
  for (int32_t i = 0; i < units;) {
    const int32_t length = U16_IS_LEAD(utf16[static_cast<std::size_t>(i)]) && i + 1 < units ? 2 : 1;
    char encoded[8];
    UErrorCode one = U_ZERO_ERROR;
    ucnv_resetFromUnicode(converter);
    const int32_t written =
        ucnv_fromUChars(converter, encoded, sizeof encoded,
                        reinterpret_cast<const UChar*>(utf16.data()) + i, length, &one);
    bytes += U_SUCCESS(one) && written > 0 ? std::string(encoded, static_cast<std::size_t>(written))
                                           : "?";
    i += length;
  }
  ucnv_close(converter);
  EXPECT_TRUE(U_SUCCESS(status));
  return bytes;
}

TEST(Cp932FromUtf8, AgreesWithTheConverterOnEveryCharacterAndOnMalformedText) {
  std::string all;  // every BMP scalar value, then some beyond it
  for (char32_t c = 1; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::uint8_t bytes[4];
    int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    all.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
  }
  all += "\U0001F600a\U00020000\U000E0001b";  // the last one is default-ignorable
  EXPECT_EQ(cp932::FromUtf8(all), ConverterFromUtf8(all));

  // Random bytes, mostly from the pieces UTF-8 is made of.
  std::mt19937 random(1);
  const unsigned char pieces[] = {0x41, 0x80, 0x9F, 0xBF, 0xC2, 0xC0, 0xE3, 0xE0, 0xED,
                                  0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0x81, 0x82, 0xA0, 0x3F};
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 10);
    for (int i = 0; i < length; ++i) text += static_cast<char>(pieces[random() % sizeof pieces]);
    ASSERT_EQ(cp932::FromUtf8(text), ConverterFromUtf8(text)) << round;
  }
}

TEST(Cp932ToUtf8, RoundTripsTextAndMarksUndecodableBytes) {
  EXPECT_EQ(ToUtf8(FromUtf8("きゃ　キャ ＡＢＣ")), "きゃ　キャ ＡＢＣ");
  EXPECT_EQ(ToUtf8("\x85\x40"), "\xef\xbf\xbd");  // unassigned pair → U+FFFD
}

TEST(CaselessKey, LettersMatchInEitherCaseAndEverythingElseStaysDistinct) {
  const auto same = [](const char* a, const char* b) {
    return CaselessKey(FromUtf8(a)) == CaselessKey(FromUtf8(b));
  };
  EXPECT_TRUE(same("abc", "ABC"));
  EXPECT_TRUE(same("ａｂｃ", "ＡＢＣ"));  // full-width Latin
  EXPECT_TRUE(same("Ωδ", "ωΔ"));          // Greek
  EXPECT_TRUE(same("かな", "かな"));
  const char* const distinct[][2] = {
      {"っ", "つ"}, {"ゃ", "や"}, {"か", "カ"}, {"ん", "む"}, {"ん", "ン"},
      {"a", "ａ"},  {"か", "が"}, {"は", "ぱ"}, {"ｶ", "カ"},  {"　", " "},
  };
  for (const auto& pair : distinct) EXPECT_FALSE(same(pair[0], pair[1])) << pair[0] << pair[1];
  // Bytes that form no character match only themselves.
  EXPECT_EQ(CaselessKey("\x85\x40"), CaselessKey("\x85\x40"));
  EXPECT_NE(CaselessKey("\x85\x40"), CaselessKey("\x85\x41"));
  EXPECT_NE(CaselessKey("\x85\x40"), CaselessKey("\x86\x40"));
  EXPECT_NE(CaselessKey("\x82"), CaselessKey("\x83"));  // lone lead bytes
  // One character under several codes (NEC and IBM extensions) and in two
  // cases: Ⅰ (87 54, FA 4A) and ⅰ (EE EF, FA 40).
  EXPECT_EQ(CaselessKey("\x87\x54"), CaselessKey("\xFA\x4A"));
  EXPECT_EQ(CaselessKey("\x87\x54"), CaselessKey("\xEE\xEF"));
  EXPECT_EQ(CaselessKey("\x87\x54"), CaselessKey("\xFA\x40"));
}

TEST(CaselessKey, AgreesWithTheConverterOnEveryOneAndTwoByteSequence) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open("windows-31j", &status);
  ASSERT_TRUE(U_SUCCESS(status));
  ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  // What the key of `bytes` must be: the one character they decode to, case
  // folded, or a value beyond Unicode of their own.
  const auto expected = [&](const std::string& bytes, char32_t undecodable) {
    UChar units[4];
    UErrorCode decode_status = U_ZERO_ERROR;
    ucnv_resetToUnicode(converter);
    const int32_t length = ucnv_toUChars(converter, units, 4, bytes.data(),
                                         static_cast<int32_t>(bytes.size()), &decode_status);
    if (U_FAILURE(decode_status) || length != 1) return undecodable;
    return static_cast<char32_t>(u_foldCase(units[0], U_FOLD_CASE_DEFAULT));
  };
  for (unsigned first = 0; first < 0x100; ++first) {
    const std::string single(1, static_cast<char>(first));
    ASSERT_EQ(CaselessKey(single), std::u32string(1, expected(single, 0x110000 + first))) << first;
    if (!IsLeadByte(static_cast<unsigned char>(first))) continue;
    for (unsigned second = 0; second < 0x100; ++second) {
      const std::string pair{static_cast<char>(first), static_cast<char>(second)};
      const char32_t undecodable = 0x110000 + (first << 8 | second);
      ASSERT_EQ(CaselessKey(pair),
                std::u32string(1, second == 0 ? undecodable : expected(pair, undecodable)))
          << first << " " << second;
    }
  }
  ucnv_close(converter);
}

}  // namespace
}  // namespace sorane::cp932
