#include "core/kana/kana_splitter.h"

#include <gtest/gtest.h>

#include "core/text/cp932_text.h"

namespace sorane {
namespace {

std::vector<std::string> Split(const std::string& sjis) {
  std::vector<std::string> units;
  SplitKana(sjis, units);
  return units;
}

std::vector<std::string> Sjis(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* text : utf8) out.push_back(cp932::FromUtf8(text));
  return out;
}

TEST(SplitKana, JoinsSmallYaYuYoAndTurnsSpacesIntoFullWidth) {
  const struct {
    const char* text;
    std::vector<std::string> units;
  } cases[] = {
      {"", {}},
      {"きょうこ", Sjis({"きょ", "う", "こ"})},
      {"やまだ たろう", Sjis({"や", "ま", "だ", "　", "た", "ろ", "う"})},
      {"やまだ　たろう", Sjis({"や", "ま", "だ", "　", "た", "ろ", "う"})},
      {"あ  い", Sjis({"あ", "　", "　", "い"})},
      {"yamada ｱｲ1!", Sjis({"　"})},  // single-byte characters drop out
      {"キャ", Sjis({"キ", "ャ"})},   // small katakana never join
      {"きゃゃ", Sjis({"きゃゃ"})},
      {" ゃ", Sjis({"　ゃ"})},
      {"ちぇっぁ", Sjis({"ち", "ぇ", "っ", "ぁ"})},
      {"ー漢ゅ", Sjis({"ー", "漢ゅ"})},
      {"きaゃ", Sjis({"きゃ"})},  // a dropped character between them
      {"きゃbゅcょう", Sjis({"きゃゅょ", "う"})},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(cp932::FromUtf8(c.text)), c.units) << c.text;
}

TEST(SplitKana, LoneLeadByteAtTheEndIsASingleByteCharacter) {
  EXPECT_EQ(Split("\x82\xa0\x82"), Sjis({"あ"}));
}

TEST(SplitKana, SmallKanaWithNothingBeforeItRaisesTheIndexError) {
  for (const char* text : {"ゃまだ", "abcゅ", "ょ"}) {
    std::vector<std::string> units;
    try {
      SplitKana(cp932::FromUtf8(text), units);
      FAIL() << text;
    } catch (const ListIndexError& error) {
      EXPECT_EQ(error.index(), -1);
      EXPECT_STREQ(error.what(), "リストのインデックスが範囲を超えています (-1)");
    }
    EXPECT_TRUE(units.empty());
  }
}

TEST(SplitKana, AppendsToWhatTheListHolds) {
  std::vector<std::string> units;
  units.push_back("x");
  SplitKana(cp932::FromUtf8("ゃ"), units);
  EXPECT_EQ(units, std::vector<std::string>{"x" + cp932::FromUtf8("ゃ")});
}

}  // namespace
}  // namespace sorane
