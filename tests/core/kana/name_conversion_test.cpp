// The conversion over a small dictionary whose codes tell which row and which
// column they came from: units, finals, spaces, what is dropped and named,
// the errors, and the official spelling's loanword syllables.
#include "core/kana/name_conversion.h"

#include <gtest/gtest.h>

#include "core/io/error.h"
#include "core/text/cp932_text.h"

namespace sorane {
namespace {

// Initial codes 100 + k, medial codes 200 + k, so each code tells which row
// and which column it came from.
constexpr const char* kUnits[] = {"か", "だ",   "ゆ", "う", "こ", "さ",   "ぽ", "ろ",
                                  "じ", "ちゃ", "Ａ", "で", "ぃ", "でぃ", "ぐ", "よ"};
constexpr int I(int k) { return 100 + k; }
constexpr int M(int k) { return 200 + k; }
enum { ka, da, yu, u, ko, sa, po, ro, ji, cha, A, de, small_i, di, gu, yo };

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

CodeList Codes(const char* name, const KanaDictionary& dictionary) {
  return ConvertName(name, dictionary).codes;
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
      {"ーか", {I(ka)}},  // units the dictionary lacks keep the word start
      {"", {}},
      {"か  だ", {I(ka), 32, 32, I(da)}},  // consecutive spaces
      {"かだ", {I(ka), M(da)}},            // no space: one word
      {"ａか", {I(A), M(ka)}},             // a letter with a row of its own
      // Katakana, romaji and separators read as their hiragana.
      {"カンダ・ユウコ", {I(ka) + 4, M(da), 32, I(yu), M(u), M(ko)}},
      {"Kanda Yuuko", {I(ka) + 4, M(da), 32, I(yu), M(u), M(ko)}},
      {"ｻｯﾎﾟﾛ", {I(sa) + 19, M(po), M(ro)}},
      // The default spelling keeps the table's units: で, then ぃ.
      {"ディグダ", {I(de), M(small_i), M(gu), M(da)}},
  };
  for (const auto& c : cases) EXPECT_EQ(Codes(c.name, dictionary), c.codes) << c.name;
}

// Small ゃ, ゅ, ょ join the unit before them, whatever it is and whatever
// was dropped between; a unit the dictionary lacks is named whole.
TEST(ConvertName, UnitsAndWhatIsNamed) {
  const KanaDictionary dictionary = Fixture();
  const struct {
    const char* name;
    CodeList codes;
    std::vector<std::string> dropped;
  } cases[] = {
      {"ちゃ", {I(cha)}, {}},
      {"ち?ゃ", {I(cha)}, {"?"}},  // joins across a dropped character
      {"か山ゃ", {I(ka)}, {"山ゃ"}},
      {" ゃか", {I(ka)}, {" ゃ"}},  // a space unit with a small kana
      {"きゃゃ", {}, {"きゃゃ"}},
      {"山田 かだ", {32, I(ka), M(da)}, {"山", "田"}},
      {"んか っか", {I(ka), 32, I(ka)}, {"ん", "っ"}},
      {"か\u200bだ", {I(ka), M(da)}, {"U+200B"}},
      {"yamada", {I(da)}, {"や", "ま"}},  // kana from romaji named as kana
      {"ヤマダ", {I(da)}, {"ヤ", "マ"}},  // others as typed
      {"か\x1b[1;", {I(ka)}, {"U+001B", "[", "1", ";"}},
  };
  for (const auto& c : cases) {
    const NameConversion conversion = ConvertName(c.name, dictionary);
    EXPECT_EQ(conversion.codes, c.codes) << c.name;
    EXPECT_EQ(conversion.dropped, c.dropped) << c.name;
  }
  EXPECT_EQ(DroppedMessage({"山", "U+200B"}), "変換できない文字を省きました: 「山」「U+200B」");
  EXPECT_EQ(DroppedMessage({}), "");
}

TEST(ConvertName, WithoutDictionaryOnlySpacesRemain) {
  const NameConversion conversion = ConvertName("やまだ たろう", KanaDictionary{});
  EXPECT_EQ(conversion.codes, (CodeList{32}));
  EXPECT_EQ(conversion.dropped.size(), 6u);
}

TEST(ConvertName, FinalsWrapAroundInsteadOfOverflowing) {
  KanaDictionary dictionary;
  dictionary.LoadText(cp932::FromUtf8("か,2147483647,0\r\nき,-1,0\r\n"));
  EXPECT_EQ(Codes("かん", dictionary), (CodeList{INT32_MIN + 3}));
  EXPECT_EQ(Codes("きっ", dictionary), (CodeList{18}));
}

TEST(ConvertName, DictionaryRowsForFinalsAndSpaceTakePrecedenceInsideAWord) {
  // At a word start "ん" is skipped before any lookup; inside a word its row
  // gives a medial code, and a found space neither appends 32 nor starts a
  // new word.
  KanaDictionary dictionary;
  dictionary.LoadText(cp932::FromUtf8("か,1,2\r\nん,3,4\r\n　,5,6\r\n"));
  EXPECT_EQ(Codes("んかん か", dictionary), (CodeList{1, 4, 6, 2}));
}

// Errors say in the user's words what is wrong, and leave no result.
TEST(ConvertName, ErrorsAbandonTheConversion) {
  // "き" has an initial code but no medial one; "く" has neither.
  KanaDictionary dictionary;
  EXPECT_THROW(dictionary.LoadText(cp932::FromUtf8("か,1,2\r\nき,3\r\n"), "/data/sok.dll"), Error);
  EXPECT_THROW(dictionary.LoadText(cp932::FromUtf8("く\r\n"), "/data/sok.dll"), Error);
  EXPECT_EQ(Codes("きか", dictionary), (CodeList{3, 2}));  // the initial is there
  const struct {
    const char* name;
    const char* message;
  } failures[] = {
      {"かき",
       "ファイル /data/sok.dll の 2 行目「き」に語中のコードがないため、この名前は変換できません"},
      {"く",
       "ファイル /data/sok.dll の 3 行目「く」に語頭のコードがないため、この名前は変換できません"},
      {"ゃか", "名前の初めに小さい「ゃ」は置けません"},
      {"?ョか", "名前の初めに小さい「ョ」は置けません"},
      {"ｬ", "名前の初めに小さい「ｬ」は置けません"},
      {"かqx", "ローマ字として読めません: qx"},
  };
  for (const auto& f : failures) {
    NameConversion out;
    try {
      ConvertName(f.name, dictionary, {}, out);
      ADD_FAILURE() << f.name;
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), f.message) << f.name;
    }
    EXPECT_TRUE(out.codes.empty() && out.dropped.empty()) << f.name;
  }
}

// The official spelling joins a kana and a small vowel into one syllable
// where the dictionary has that unit, and leaves long vowels out.
TEST(ConvertName, OfficialSpelling) {
  const KanaDictionary dictionary = Fixture();
  const ConversionOptions official{true, nullptr};
  const auto codes = [&](const char* name) {
    return ConvertName(name, dictionary, official).codes;
  };
  EXPECT_EQ(codes("ディグダ"), (CodeList{I(di), M(gu), M(da)}));
  EXPECT_EQ(codes("でぃ でぃー"), (CodeList{I(di), 32, I(di)}));
  EXPECT_EQ(codes("だぃ"), (CodeList{I(da), M(small_i)}));  // no row for だぃ: two units
  EXPECT_EQ(codes("ゆうこ ヨーコ"), (CodeList{I(yu), M(ko), 32, I(yo), M(ko)}));
}

}  // namespace
}  // namespace sorane
