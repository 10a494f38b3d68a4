// A name in kanji made ready for the conversion, over the fixture lexicon:
// which reading is used, what the user is told, what is left out, and how
// the user's own readings win.
#include "core/kanji/name_in_kanji.h"

#include <gtest/gtest.h>

#include "fixture_lexicon.h"

namespace sorane {
namespace {

const KanjiLexicon& Lexicon() {
  static const KanjiLexicon lexicon = testing::FixtureLexicon();
  return lexicon;
}

KanjiNameText Text(std::string_view name, const RememberedReadings& remembered = {}) {
  return KanjiNameToText(ReadNameInKanji(Lexicon(), remembered, name));
}

TEST(NameInKanji, TheBestReadingAndWhatTheUserHears) {
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> notes;
    std::vector<std::string> unknown;
  } cases[] = {
      {"佐藤 花子", "さとう はなこ", {}, {}},
      {"山田太郎", "やまだ たろう", {}, {}},  // a well-known name, split by it
      {"山田 花子", "やまだ はなこ", {"「山田」を「やまだ」と読みました (ほかの読み: やまた)"}, {}},
      {"田中 さくら", "たなか さくら", {}, {}},  // a part in kana as it is
      {"田中 Sakura", "たなか Sakura", {}, {}},  // or in romaji, read later
      {"佐藤 汰門", "さとう ", {}, {"汰門"}},    // never guessed
      {"佐々木 一郎", "ささき いちろう", {}, {}},
      {"佐佐木 一郎", "ささき いちろう", {}, {}},  // 佐佐 is 佐々
      // 澤 is 沢; the known person's reading is used, and the part's own
      // reading is offered beside it.
      {"小澤征悦",
       "おざわ ゆきよし",
       {"「征悦」を「ゆきよし」と読みました (ほかの読み: せいえつ)"},
       {}},
  };
  for (const auto& c : cases) {
    const KanjiNameText text = Text(c.name);
    EXPECT_EQ(text.text, c.text) << c.name;
    EXPECT_EQ(text.notes, c.notes) << c.name;
    EXPECT_EQ(text.unknown, c.unknown) << c.name;
  }
}

// Where a reading from kanji has pieces, the first kana of each is marked,
// so the official spelling never joins two vowels across them.
TEST(NameInKanji, PiecesOfAReadingAreMarked) {
  const KanjiNameText text = Text("清浦 奎吾");
  EXPECT_EQ(text.text, "きようら けいご");
  EXPECT_EQ(text.piece_starts, (std::vector<std::uint32_t>{6}));  // う, after きよ
}

TEST(NameInKanji, TheUsersReadingWins) {
  RememberedReadings remembered;
  remembered.Remember(U"山田", U"やまた");
  remembered.Remember(U"汰門", U"たもん");
  remembered.Remember(U"太郎", U"たいろう");
  EXPECT_EQ(Text("山田 汰門", remembered).text, "やまた たもん");
  EXPECT_TRUE(Text("山田 汰門", remembered).notes.empty());
  // It outranks even a well-known name's reading.
  const KanjiNameReading reading = ReadNameInKanji(Lexicon(), remembered, "山田太郎");
  ASSERT_FALSE(reading.Candidates(1).empty());
  EXPECT_EQ(reading.Candidates(1)[0].Utf8(), "やまた たいろう");
  EXPECT_EQ(reading.parts[0].certainty, PartCertainty::kCertain);
}

TEST(NameInKanji, NamesThatNeedTheLexicon) {
  EXPECT_TRUE(NameHasKanji("山田 たろう"));
  EXPECT_TRUE(NameHasKanji("佐々木"));
  EXPECT_FALSE(NameHasKanji("やまだ タロウ yamada ﾀﾛｳ"));
  EXPECT_FALSE(NameHasKanji(""));
}

}  // namespace
}  // namespace sorane
