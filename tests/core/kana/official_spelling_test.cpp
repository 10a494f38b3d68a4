// The official Korean spelling from kana, katakana and romaji, with the
// lexicon and the kana dictionary the build ships, and with small fixtures
// where a case needs the lexicon to say something the real one does not.
#include "core/kana/official_spelling.h"

#include <gtest/gtest.h>

#include "core/io/error.h"
#include "core/kana/kana_dictionary.h"
#include "core/kana/name_conversion.h"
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

std::string Hangul(const CodeList& codes) {
  std::u32string text;
  for (const std::int32_t code : codes) text += static_cast<char32_t>(code);
  return utf8::Encode(text);
}

std::string Official(const std::string& name, const NameLexicon& lexicon = ShippedLexicon()) {
  return Hangul(ConvertName(name, ShippedDictionary(), {true, &lexicon}).codes);
}

std::string Default(const std::string& name) {
  return Hangul(ConvertName(name, ShippedDictionary()).codes);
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
      {U"さい", 0b10},  // rules: nothing long
  }));
  EXPECT_EQ(OfficialKana("こうち さい こうだ", lexicon), "こうち さ こだ");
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

// Romaji read into kana, and which kana the input itself marks long.
TEST(OfficialSpelling, RomajiReadings) {
  const struct {
    const char* romaji;
    const char* kana;
  } cases[] = {
      {"Shimbashi", "しんばし"}, {"Homma", "ほんま"},      {"Sampei", "さんぺい"},
      {"Shin'ya", "しんや"},     {"Shinya", "しにゃ"},     {"Jun'ichi", "じゅんいち"},
      {"Kanno", "かんの"},       {"Hattori", "はっとり"},  {"Matcha", "まっちゃ"},
      {"Tsutsui", "つつい"},     {"Fujiwara", "ふじわら"}, {"Chūjō", "ちゅじょ"},
      {"Kyōko", "きょこ"},       {"Ohno", "おの"},         {"Itoh", "いと"},
      {"Ohashi", "おはし"},      {"sinzi", "しんじ"},      {"Tyuuzi", "ちゅじ"},
      {"Vuitton", "ぶいっとん"}, {"Kenichi", "けにち"},
  };
  for (const auto& c : cases) EXPECT_EQ(OfficialKana(c.romaji, NameLexicon()), c.kana) << c.romaji;
  // ー is marked long, and so left out whatever the lexicon says.
  EXPECT_EQ(OfficialKana("ケーコ", NameLexicon()), "けこ");
  EXPECT_EQ(OfficialKana("サトー", NameLexicon()), "さと");
}

// Loanword kana: a kana with a small vowel is one syllable (ディ → 디), which
// the default spelling writes as the table's two units.
TEST(OfficialSpelling, LoanwordSyllables) {
  const struct {
    const char* name;
    const char* official;
    const char* by_default;
  } cases[] = {
      {"ディグダ", "디구다", "데이구다"},
      {"ガーディ", "가디", "가아데이"},
      {"ディーブイディー", "디부이디", "데이이부이데이이"},
      {"ティム", "디무", "데이무"},
      {"ファン フィ フェ フォ", "판 피 페 포", "후안 후이 후에 후오"},
      {"ウィ ウェ ウォ", "위 웨 워", "우이 우에 우오"},
      {"シェ ジェ チェ イェ", "셰 제 제 예", "시에 지에 지에 이에"},
      {"トゥ ドゥ", "두 두", "도우 도우"},
      {"ヴァイオリン", "바이오린", "바이오린"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Official(c.name), c.official) << c.name;
    EXPECT_EQ(Default(c.name), c.by_default) << c.name;
  }
}

// Separators and iteration marks read the same in both spellings.
TEST(OfficialSpelling, SeparatorsAndIterationMarks) {
  const struct {
    const char* name;
    const char* official;
    const char* by_default;
  } cases[] = {
      {"オノ・ヨーコ", "오노 요코", "오노 요우코"},
      {"ジョン＝レノン", "존 레논", "존 레논"},
      {"ジョン゠レノン", "존 레논", "존 레논"},
      {"ｵﾉ･ﾖｰｺ", "오노 요코", "오노 요우코"},
      {"さゝき", "사사키", "사사키"},
      {"いすゞ", "이스즈", "이스즈"},
      {"バナヽ", "바나나", "바나나"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Official(c.name), c.official) << c.name;
    EXPECT_EQ(Default(c.name), c.by_default) << c.name;
  }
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
