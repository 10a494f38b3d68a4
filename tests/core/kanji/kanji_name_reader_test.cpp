// Reading names in kanji with the fixture lexicon: splits, certainty,
// kana parts, variant forms and iteration marks, well-known people, and
// the piece boundaries the official spelling needs.
#include "core/kanji/kanji_name_reader.h"

#include <gtest/gtest.h>

#include "core/text/utf8_text.h"
#include "fixture_lexicon.h"

namespace {

using sorane::KanjiNameReading;
using sorane::NameSplit;
using sorane::PartCertainty;
using sorane::ReadKanjiName;

constexpr auto kCertain = PartCertainty::kCertain;
constexpr auto kAmbiguous = PartCertainty::kAmbiguous;
constexpr auto kUnknown = PartCertainty::kUnknown;

const sorane::KanjiLexicon& Lexicon() {
  static const sorane::KanjiLexicon lexicon = sorane::testing::FixtureLexicon();
  return lexicon;
}

std::string Best(const KanjiNameReading& reading) {
  const auto candidates = reading.Candidates(1);
  return candidates.empty() ? "" : candidates[0].Utf8();
}

struct Case {
  const char* name;
  NameSplit split;
  const char* family_written;  // as split
  PartCertainty family, given;
  const char* best;  // "" when a part is unknown
  bool uncertain;
};

TEST(KanjiNameReader, ReadsEachKindOfName) {
  const Case cases[] = {
      // certain: one reading each
      {"佐藤 花子", NameSplit::kSpace, "佐藤", kCertain, kCertain, "さとう はなこ", false},
      {"佐藤\u3000花子", NameSplit::kSpace, "佐藤", kCertain, kCertain, "さとう はなこ", false},
      // ambiguous: the best reading, and the user is told
      {"山田 一郎", NameSplit::kSpace, "山田", kAmbiguous, kCertain, "やまだ いちろう", true},
      // without a space: split where both parts are known
      {"山田一郎", NameSplit::kLexicon, "山田", kAmbiguous, kCertain, "やまだ いちろう", true},
      {"佐藤花子", NameSplit::kLexicon, "佐藤", kCertain, kCertain, "さとう はなこ", false},
      // mixed kanji and kana: the kana part is its own reading
      {"田中 さくら", NameSplit::kSpace, "田中", kCertain, kCertain, "たなか さくら", false},
      {"田中サクラ", NameSplit::kLexicon, "田中", kCertain, kCertain, "たなか さくら", false},
      {"ｻｸﾗ 花子", NameSplit::kSpace, "ｻｸﾗ", kCertain, kCertain, "さくら はなこ", false},
      // letters: read as romaji
      {"田中 Sakura", NameSplit::kSpace, "田中", kCertain, kCertain, "たなか さくら", false},
      {"田中Sakura", NameSplit::kLexicon, "田中", kCertain, kCertain, "たなか さくら", false},
      // old and variant forms, iteration marks written out
      {"澤田 一郎", NameSplit::kSpace, "澤田", kCertain, kCertain, "さわだ いちろう", false},
      {"山﨑 太郎", NameSplit::kSpace, "山﨑", kCertain, kCertain, "やまざき たろう", false},
      {"渡邊花子", NameSplit::kLexicon, "渡邊", kCertain, kCertain, "わたなべ はなこ", false},
      {"佐佐木 太郎", NameSplit::kSpace, "佐佐木", kCertain, kCertain, "ささき たろう", false},
      {"佐々木一郎", NameSplit::kLexicon, "佐々木", kCertain, kCertain, "ささき いちろう", false},
      // a well-known person: the whole name's reading first; certain where
      // it is also the part's own best reading (やまだ), ambiguous where the
      // sources disagree (征悦: せいえつ, but ゆきよし for the person)
      {"山田太郎", NameSplit::kFullName, "山田", kCertain, kCertain, "やまだ たろう", false},
      {"山田 太郎", NameSplit::kSpace, "山田", kCertain, kCertain, "やまだ たろう", false},
      {"小澤征悦", NameSplit::kFullName, "小澤", kCertain, kAmbiguous, "おざわ ゆきよし", true},
      {"小沢 征悦", NameSplit::kSpace, "小沢", kCertain, kAmbiguous, "おざわ ゆきよし", true},
      // unknown parts are never guessed
      {"八嶋 智人", NameSplit::kSpace, "八嶋", kUnknown, kAmbiguous, "", true},
      {"田中奎太", NameSplit::kFallback, "田中", kCertain, kUnknown, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reading = ReadKanjiName(Lexicon(), c.name);
    EXPECT_EQ(reading.split, c.split);
    ASSERT_EQ(reading.parts.size(), 2U);
    EXPECT_EQ(sorane::utf8::Encode(reading.parts[0].written), c.family_written);
    EXPECT_EQ(reading.parts[0].certainty, c.family);
    EXPECT_EQ(reading.parts[1].certainty, c.given);
    EXPECT_EQ(Best(reading), c.best);
    EXPECT_EQ(reading.Uncertain(), c.uncertain);
    EXPECT_EQ(reading.HasUnknownPart(), std::string(c.best).empty());
  }
}

TEST(KanjiNameReader, NameWithNoSplitIsOnePartAndUncertain) {
  const auto unknown = ReadKanjiName(Lexicon(), "謎謎謎");
  EXPECT_EQ(unknown.split, NameSplit::kNone);
  ASSERT_EQ(unknown.parts.size(), 1U);
  EXPECT_EQ(unknown.parts[0].certainty, kUnknown);
  EXPECT_TRUE(unknown.parts[0].readings.empty());
  EXPECT_TRUE(unknown.Candidates().empty());
  EXPECT_TRUE(unknown.Uncertain());

  // A given name alone is known in the other place only: read, but ambiguous.
  const auto given_only = ReadKanjiName(Lexicon(), "花子");
  ASSERT_EQ(given_only.parts.size(), 1U);
  EXPECT_EQ(given_only.parts[0].certainty, kAmbiguous);
  EXPECT_EQ(Best(given_only), "はなこ");
  EXPECT_TRUE(given_only.Uncertain());

  EXPECT_TRUE(ReadKanjiName(Lexicon(), " \u3000 ").parts.empty());
}

TEST(KanjiNameReader, CandidatesComeWholeNamesFirstThenByRank) {
  const auto person = ReadKanjiName(Lexicon(), "小沢 征悦");
  std::vector<std::string> texts;
  for (const auto& candidate : person.Candidates()) texts.push_back(candidate.Utf8());
  EXPECT_EQ(texts, (std::vector<std::string>{"おざわ ゆきよし", "おざわ せいえつ",
                                             "こざわ ゆきよし", "こざわ せいえつ"}));
  EXPECT_TRUE(person.Candidates()[0].whole_name);
  ASSERT_EQ(person.parts[1].readings.size(), 2U);  // the drop-down offers both
  EXPECT_EQ(person.parts[1].readings[0].Utf8(), "ゆきよし");

  const auto ranks = ReadKanjiName(Lexicon(), "山田 智人");
  texts.clear();
  for (const auto& candidate : ranks.Candidates(3)) texts.push_back(candidate.Utf8());
  EXPECT_EQ(texts,
            (std::vector<std::string>{"やまだ ともひと", "やまだ さとと", "やまた ともひと"}));
}

TEST(KanjiNameReader, PieceBoundariesReachTheCaller) {
  const auto reading = ReadKanjiName(Lexicon(), "清浦奎吾");
  EXPECT_EQ(reading.split, NameSplit::kLexicon);
  const auto best = reading.Candidates(1).at(0);
  EXPECT_EQ(best.family.kana, U"きようら");
  EXPECT_EQ(best.family.piece_starts, (std::vector<std::size_t>{2}));
  EXPECT_EQ(best.given.kana, U"けいご");
  EXPECT_TRUE(best.given.piece_starts.empty());
}

}  // namespace
