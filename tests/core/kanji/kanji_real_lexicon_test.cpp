// The generated kanji_names.dat read as the program reads it: common names,
// variant forms, a well-known person and the piece boundary of 清浦.
#include <gtest/gtest.h>

#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"

namespace {

const sorane::KanjiLexicon& Lexicon() {
  static const auto lexicon =
      sorane::KanjiLexicon::LoadFile(std::string(SORANE_APP_DIR) + "/kanji_names.dat");
  return lexicon;
}

TEST(KanjiRealLexicon, ReadsNamesBestFirst) {
  const std::pair<const char*, const char*> cases[] = {
      {"山田 太郎", "やまだ たろう"},   {"鈴木一郎", "すずき いちろう"},
      {"山﨑 賢人", "やまざき けんと"}, {"髙橋 一生", "たかはし いっせい"},
      {"佐佐木 希", "ささき のぞみ"},   {"長澤まさみ", "ながさわ まさみ"},
      {"小澤征悦", "おざわ ゆきよし"},  {"田中　さくら", "たなか さくら"},
  };
  for (const auto& [name, best] : cases) {
    SCOPED_TRACE(name);
    const auto reading = sorane::ReadKanjiName(Lexicon(), name);
    const auto candidates = reading.Candidates(1);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates[0].Utf8(), best);
  }
}

TEST(KanjiRealLexicon, KiyouraKeepsItsPieceBoundary) {
  const auto best = sorane::ReadKanjiName(Lexicon(), "清浦 奎吾").Candidates(1).at(0);
  EXPECT_EQ(best.family.kana, U"きようら");
  EXPECT_EQ(best.family.piece_starts, (std::vector<std::size_t>{2}));
}

}  // namespace
