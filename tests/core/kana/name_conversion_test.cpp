#include "core/kana/name_conversion.h"

#include <gtest/gtest.h>

#include "core/text/cp932_text.h"

namespace sorane {
namespace {

// Initial codes 100 + k, medial codes 200 + k, so each code tells which row
// and which column it came from.
constexpr const char* kUnits[] = {"か", "だ", "ゆ", "う",   "こ", "さ",
                                  "ぽ", "ろ", "じ", "ちゃ", "Ａ"};
constexpr int I(int k) { return 100 + k; }
constexpr int M(int k) { return 200 + k; }
enum { ka, da, yu, u, ko, sa, po, ro, ji, cha, A };

KanaDictionary Fixture() {
  std::string text;
  for (int k = 0; k < static_cast<int>(std::size(kUnits)); ++k) {
    text +=
        std::string(kUnits[k]) + "," + std::to_string(I(k)) + "," + std::to_string(M(k)) + "\r\n";
  }
  KanaDictionary dictionary;
  dictionary.LoadText(cp932::FromUtf8(text));
  return dictionary;
}

CodeList Convert(const char* utf8, const KanaDictionary& dictionary) {
  return ConvertName(cp932::FromUtf8(utf8), dictionary);
}

TEST(ConvertName, WorkedExamples) {
  const KanaDictionary dictionary = Fixture();
  const struct {
    const char* name;
    CodeList codes;
  } cases[] = {
      {"かんだ ゆうこ", {I(ka) + 4, M(da), 32, I(yu), M(u), M(ko)}},
      {"かんだ　ゆうこ", {I(ka) + 4, M(da), 32, I(yu), M(u), M(ko)}},
      {"さっぽろ", {I(sa) + 19, M(po), M(ro)}},
      {"んじろう", {I(ji), M(ro), M(u)}},
      {" っちゃん", {32, I(cha) + 4}},
      {"かんん", {I(ka) + 8}},
      {"かんっ", {I(ka) + 23}},
      {"ーか", {I(ka)}},    // units the dictionary lacks keep the word start
      {"カンか", {I(ka)}},  // katakana ン is no final
      {"yamada", {}},
      {"", {}},
      {"か  だ", {I(ka), 32, 32, I(da)}},  // consecutive spaces
      {"かだ", {I(ka), M(da)}},            // no space: one word
      {"aか", {I(ka)}},                    // half-width letters drop before lookup
      {"ａか", {I(A), M(ka)}},             // full-width letters match either case
      {"かＡ", {I(ka), M(A)}},
  };
  for (const auto& c : cases) EXPECT_EQ(Convert(c.name, dictionary), c.codes) << c.name;
}

TEST(ConvertName, WithoutDictionaryOnlySpacesRemain) {
  EXPECT_EQ(Convert("やまだ たろう", KanaDictionary{}), (CodeList{32}));
}

TEST(ConvertName, FinalsWrapAroundInsteadOfOverflowing) {
  KanaDictionary dictionary;
  dictionary.LoadText(cp932::FromUtf8("か,2147483647,0\r\nき,-1,0\r\n"));
  EXPECT_EQ(Convert("かん", dictionary), (CodeList{INT32_MIN + 3}));
  EXPECT_EQ(Convert("きっ", dictionary), (CodeList{18}));
}

TEST(ConvertName, DictionaryRowsForFinalsAndSpaceTakePrecedenceInsideAWord) {
  // At a word start "ん" is skipped before any lookup; inside a word its row
  // gives a medial code, and a found space neither appends 32 nor starts a
  // new word.
  KanaDictionary dictionary;
  dictionary.LoadText(cp932::FromUtf8("か,1,2\r\nん,3,4\r\n　,5,6\r\n"));
  EXPECT_EQ(Convert("んかん か", dictionary), (CodeList{1, 4, 6, 2}));
}

TEST(ConvertName, ErrorsAbandonTheConversion) {
  // "き" has an initial code but no medial one; "く" has neither.
  KanaDictionary dictionary;
  try {
    dictionary.LoadText(cp932::FromUtf8("か,1,2\r\nき,3\r\n"));
  } catch (const ListIndexError&) {
  }
  try {
    dictionary.LoadText(cp932::FromUtf8("く\r\n"));
  } catch (const ListIndexError&) {
  }
  EXPECT_EQ(Convert("きか", dictionary), (CodeList{3, 2}));  // initial is there
  const struct {
    const char* name;
    long long index;
  } failures[] = {{"かき", 1}, {"く", 2}, {"ゃか", -1}, {"abゅ", -1}};
  for (const auto& f : failures) {
    try {
      Convert(f.name, dictionary);
      FAIL() << f.name;
    } catch (const ListIndexError& error) {
      EXPECT_EQ(error.index(), f.index) << f.name;
    }
  }
}

}  // namespace
}  // namespace sorane
