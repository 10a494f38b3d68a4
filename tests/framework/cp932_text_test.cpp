#include "framework/cp932_text.h"

#include <gtest/gtest.h>

namespace sorane::cp932 {
namespace {

TEST(Cp932FromUtf8, KanaAndSpacesMapAndMissingCharactersBecomeOneQuestionMark) {
  EXPECT_EQ(FromUtf8("やまだ たろう"), "\x82\xe2\x82\xdc\x82\xbe \x82\xbd\x82\xeb\x82\xa4");
  EXPECT_EQ(FromUtf8("　"), "\x81\x40");
  EXPECT_EQ(FromUtf8("ｱ"), "\xb1");     // half-width katakana stays single-byte
  EXPECT_EQ(FromUtf8("한ゔ😀"), "???");  // not in code page 932: one '?' each
  EXPECT_EQ(FromUtf8("\xff"
                     "a"),
            "?a");  // malformed UTF-8
  EXPECT_EQ(FromUtf8(""), "");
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
}

}  // namespace
}  // namespace sorane::cp932
