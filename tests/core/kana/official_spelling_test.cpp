// The official Korean spelling from kana, katakana and romaji, with the
// lexicon and the kana dictionary the build ships, and with small fixtures
// where a case needs the lexicon to say something the real one does not.
#include "core/kana/official_spelling.h"

#include <gtest/gtest.h>

#include "core/io/error.h"
#include "core/kana/kana_dictionary.h"
#include "core/kana/name_conversion.h"
#include "core/text/cp932_text.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

const KanaDictionary& ShippedDictionary() {
  static const KanaDictionary dictionary = [] {
    KanaDictionary loaded;
    loaded.LoadFile(std::string(SORANE_APP_DIR) + "/" + KanaDictionary::kFileName);
    return loaded;
  }();
  return dictionary;
}

const NameLexicon& ShippedLexicon() {
  static const NameLexicon lexicon = [] {
    NameLexicon loaded;
    loaded.LoadFile(std::string(SORANE_APP_DIR) + "/" + NameLexicon::kFileName);
    return loaded;
  }();
  return lexicon;
}

// The Hangul the unchanged conversion makes of `kana` (UTF-8).
std::string Hangul(const std::string& kana) {
  std::u32string text;
  for (const std::int32_t code : ConvertName(cp932::FromUtf8(kana), ShippedDictionary()))
    text += static_cast<char32_t>(code);
  return utf8::Encode(text);
}

std::string Official(const std::string& name, const NameLexicon& lexicon = ShippedLexicon()) {
  return Hangul(OfficialKana(name, lexicon));
}

TEST(OfficialSpelling, ShippedDataIsThere) {
  ASSERT_GT(ShippedDictionary().Keys().Count(), 100);
  ASSERT_GT(ShippedLexicon().size(), 15000u);
}

// Long vowels left out, vowels that only look long kept: names of public
// figures as Korean newspapers write them.
TEST(OfficialSpelling, NamesKnownToTheLexicon) {
  const struct {
    const char* kana;
    const char* hangul;
  } cases[] = {
      {"さとう たろう", "사토 다로"},
      {"おおの こうへい", "오노 고헤이"},
      {"おおくぼ としみち", "오쿠보 도시미치"},
      {"かとう ゆうじ", "가토 유지"},
      {"いとう ひろぶみ", "이토 히로부미"},
      {"あべ しんぞう", "아베 신조"},
      {"おおたに しょうへい", "오타니 쇼헤이"},
      {"こいずみ じゅんいちろう", "고이즈미 준이치로"},
      {"えんどう しゅうさく", "엔도 슈사쿠"},
      {"おおえ けんざぶろう", "오에 겐자부로"},
      {"とうごう へいはちろう", "도고 헤이하치로"},
      {"しょうとく たいし", "쇼토쿠 다이시"},
      // Look-alikes: the vowel starts a part of the name of its own.
      {"かわうち ようすい", "가와우치 요스이"},
      {"かつうら", "가쓰우라"},
      {"まつうら", "마쓰우라"},
      {"ふじい そうた", "후지이 소타"},
      {"いしい", "이시이"},
      {"いのうえ たけひこ", "이노우에 다케히코"},
      {"やまのうち", "야마노우치"},
      {"もりおか", "모리오카"},
      {"おおうち よしたか", "오우치 요시타카"},  // 大内: one long, one not
      // ei stays 에이; ん, っ and つ as the conversion writes them.
      {"ほんだ けいすけ", "혼다 게이스케"},
      {"はっとり えいた", "핫토리 에이타"},
      {"むらかみ れいこ", "무라카미 레이코"},
  };
  for (const auto& c : cases) EXPECT_EQ(Official(c.kana), c.hangul) << c.kana;
}

// Given names the lexicon lacks go by the rules.
TEST(OfficialSpelling, NamesTheLexiconLacks) {
  const struct {
    const char* kana;
    const char* hangul;
  } cases[] = {
      {"ゆうと", "유토"},   {"ゆうせい", "유세이"}, {"ゆうま", "유마"}, {"りょうが", "료가"},
      {"しょうま", "쇼마"}, {"こうだい", "고다이"}, {"ふうか", "후카"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ShippedLexicon().Find(utf8::Decode(c.kana))) << c.kana << " is in the lexicon";
    EXPECT_EQ(Official(c.kana), c.hangul) << c.kana;
  }
}

// One name in every way of writing it gives one spelling.
TEST(OfficialSpelling, KatakanaAndRomajiVariantsAgree) {
  const struct {
    const char* hangul;
    std::vector<const char*> spellings;
  } cases[] = {
      {"오노 고헤이",
       {"おおの こうへい", "オオノ コウヘイ", "オーノ コーヘイ", "ｵｵﾉ ｺｳﾍｲ", "ｵｰﾉ ｺｰﾍｲ",
        "Ōno Kōhei", "ōno kōhei", "ÔNO KÔHEI", "Ohno Kohei", "OHNO KOHEI", "Oono Kouhei",
        "Ono Kohei", "Ｏｈｎｏ　Ｋｏｈｅｉ", "O\u0304no Ko\u0304hei"}},
      {"이토 히로부미", {"イトウ ヒロブミ", "Itō Hirobumi", "Itoh Hirobumi", "Itou Hirobumi"}},
      {"오쿠보 도시미치", {"Ōkubo Toshimichi", "Ohkubo Toshimichi", "オオクボ トシミチ"}},
      {"가토 유지", {"Katō Yūji", "Katoh Yuuji", "カトー ユージ", "ｶﾄｳ ﾕｳｼﾞ"}},
      {"준이치로", {"Jun'ichirō", "jun'ichiro", "ジュンイチロウ"}},
      {"오우치", {"Ōuchi", "Oouchi", "オオウチ", "オーウチ"}},
      {"가와우치", {"Kawauchi", "カワウチ"}},
  };
  for (const auto& c : cases)
    for (const char* spelling : c.spellings) EXPECT_EQ(Official(spelling), c.hangul) << spelling;
}

TEST(OfficialSpelling, SpacesAndSeveralNamesKeepTheirPlaces) {
  EXPECT_EQ(OfficialKana("さとう　たろう", ShippedLexicon()), "さと　たろ");
  EXPECT_EQ(OfficialKana(" さとう  たろう ", ShippedLexicon()), " さと  たろ ");
  EXPECT_EQ(Official("さとう たろう かとう ゆうじ"), "사토 다로 가토 유지");
  EXPECT_EQ(OfficialKana("", ShippedLexicon()), "");
}

// The lexicon decides before the rules, both ways.
TEST(OfficialSpelling, LexiconOverridesTheRules) {
  NameLexicon lexicon;
  lexicon.LoadBytes(NameLexicon::Encode({
      {U"こうち", 0},   // rules: こち
      {U"ゆみ", 0b10},  // rules: nothing long
  }));
  EXPECT_EQ(OfficialKana("こうち ゆみ こうだ", lexicon), "こうち ゆ こだ");
}

// With no lexicon at all the rules decide every word.
TEST(OfficialSpelling, FallbackRules) {
  const NameLexicon empty;
  const struct {
    const char* kana;
    const char* official;
  } cases[] = {
      {"さとう", "さと"},       {"しゅうじ", "しゅじ"}, {"ゆうと", "ゆと"},
      {"おおの", "おの"},       {"とおる", "とる"},     {"もりおか", "もりおか"},
      {"ひろおみ", "ひろおみ"}, {"いいだ", "いだ"},     {"にいがき", "にがき"},
      {"ふじい", "ふじい"},     {"あらい", "あらい"},   {"えいた", "えいた"},
      {"けいこ", "けいこ"},     {"おおおか", "おおか"}, {"ありさ", "ありさ"},
  };
  for (const auto& c : cases) EXPECT_EQ(OfficialKana(c.kana, empty), c.official) << c.kana;
}

TEST(ReadNameWord, Romaji) {
  const struct {
    const char* romaji;
    const char* kana;
    std::vector<bool> marked;  // empty: nothing marked long
  } cases[] = {
      {"Shimbashi", "しんばし", {}},
      {"Homma", "ほんま", {}},
      {"Sampei", "さんぺい", {}},
      {"Shin'ya", "しんや", {}},
      {"Shinya", "しにゃ", {}},
      {"Jun'ichi", "じゅんいち", {}},
      {"Kanno", "かんの", {}},
      {"Hattori", "はっとり", {}},
      {"Matcha", "まっちゃ", {}},
      {"Tsutsui", "つつい", {}},
      {"Fujiwara", "ふじわら", {}},
      {"Chūjō", "ちゅうじょう", {false, false, true, false, false, true}},
      {"Kyōko", "きょうこ", {false, false, true, false}},
      {"Ohno", "おうの", {false, true, false}},
      {"Itoh", "いとう", {false, false, true}},
      {"Ohashi", "おはし", {}},
      {"sinzi", "しんじ", {}},
      {"Tyuuzi", "ちゅうじ", {}},
      {"Vuitton", "ぶいっとん", {}},
      {"Kenichi", "けにち", {}},
  };
  for (const auto& c : cases) {
    const KanaWord word = ReadNameWord(utf8::Decode(c.romaji));
    EXPECT_EQ(utf8::Encode(word.kana), c.kana) << c.romaji;
    const std::vector<bool> marked =
        c.marked.empty() ? std::vector<bool>(word.kana.size()) : c.marked;
    EXPECT_EQ(word.marked_long, marked) << c.romaji;
  }
}

TEST(ReadNameWord, Katakana) {
  const struct {
    const char* text;
    const char* kana;
  } cases[] = {
      {"サトウ", "さとう"}, {"サトー", "さとう"},
      {"ケーコ", "けいこ"}, {"ヴァイオリン", "ばいおりん"},
      {"ヴ", "ぶ"},         {"ゔぃ", "び"},
      {"ヴュ", "びゅ"},     {"ーサ", "さ"},
      {"ンー", "ん"},       {"ヶ", "け"},
      {"山田", "山田"},     {"やマだ", "やまだ"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(utf8::Encode(ReadNameWord(utf8::Decode(c.text)).kana), c.kana) << c.text;
  // ー is marked long, and so left out whatever the lexicon says.
  const KanaWord bar = ReadNameWord(U"サトー");
  EXPECT_EQ(bar.marked_long, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(OfficialKana("ケーコ", NameLexicon()), "けこ");
}

TEST(OfficialSpelling, UnreadableRomajiIsAnError) {
  for (const char* name : {"qx", "Sato Lisa", "Kyx", "xyz"}) {
    EXPECT_THROW(
        {
          try {
            OfficialKana(name, ShippedLexicon());
          } catch (const Error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("ローマ字として読めません: "))
                << error.what();
            throw;
          }
        },
        Error)
        << name;
  }
}

}  // namespace
}  // namespace sorane
