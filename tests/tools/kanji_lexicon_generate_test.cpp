// kanji-lexicon-generate on small EUC-JP fixtures in the layouts of the IPA
// dictionary, ENAMDICT and KANJIDIC: which entries count, how readings are
// ranked, where full names split, variant forms and piece boundaries.
#include <gtest/gtest.h>

#include "core/kanji/kanji_lexicon.h"
#include "core/text/utf8_text.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace {

using sorane::KanjiLexicon;
using sorane::testing::RunProcess;

const std::string kGenerator = SORANE_KANJI_LEXICON_GENERATE;
const std::string kData = std::string(SORANE_TEST_DATA) + "/kanji/";

// "kind:reading" for each reading of `key`, in the file's order.
std::vector<std::string> Readings(const KanjiLexicon& lexicon, std::u32string_view key) {
  std::vector<std::string> out;
  const auto found = lexicon.Find(key);
  for (std::size_t i = 0; i < found.size(); ++i) {
    std::string text = std::to_string(static_cast<int>(found[i].kind)) + ":";
    text += sorane::utf8::Encode(lexicon.DecodeKana(found[i].kana));
    out.push_back(text);
  }
  return out;
}

TEST(KanjiLexiconGenerate, FixturesGiveRankedReadingsFullNamesAndVariants) {
  sorane::testing::ScratchDir dir;
  const std::string out = (dir / "kanji_names.dat").string();
  const auto result =
      RunProcess(kGenerator, {kData + "Noun.name.csv", kData + "enamdict", kData + "kanjidic",
                              kData + "kanji_variants.tsv", out});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const auto lexicon = KanjiLexicon::LoadFile(out);

  using V = std::vector<std::string>;
  // The IPA dictionary's common reading, also in ENAMDICT, first; its rare
  // one next; ENAMDICT's alone last. The 一般 section and place names stay
  // out; a given name a well-known person bears ranks by that.
  EXPECT_EQ(Readings(lexicon, U"山田"), (V{"1:やまだ", "1:やまた", "1:よまだ", "2:やまだ"}));
  EXPECT_EQ(Readings(lexicon, U"太郎"), (V{"2:たろう", "2:たろ"}));
  EXPECT_TRUE(lexicon.Find(U"金潤万").empty());
  EXPECT_TRUE(lexicon.Find(U"東京").empty());
  // Full names, romaji family name first or given name first (Hanyu drops
  // the long vowel of はにゅう, Yuzuru spells づ as zu).
  EXPECT_EQ(Readings(lexicon, U"清浦奎吾"), (V{"3:きよ|うら けいご"}));
  EXPECT_EQ(Readings(lexicon, U"羽生結弦"), (V{"3:はにゅう ゆづる"}));
  EXPECT_EQ(Readings(lexicon, U"結弦"), (V{"2:ゆづる"}));
  EXPECT_EQ(Readings(lexicon, U"ルイ山田"), (V{"3:るい やまだ"}));
  // 澤 has no grade and its variant 沢 has one: filed under 沢; 﨑 from the
  // extra table.
  EXPECT_EQ(Readings(lexicon, U"沢田"), (V{"1:さわだ"}));
  EXPECT_EQ(lexicon.StandardForm(U'澤'), U'沢');
  EXPECT_EQ(lexicon.StandardForm(U'﨑'), U'崎');
  EXPECT_EQ(lexicon.StandardForm(U'清'), U'清');
}

TEST(KanjiLexiconGenerate, BadInputLeavesNoFile) {
  sorane::testing::ScratchDir dir;
  const std::string out = (dir / "kanji_names.dat").string();
  const auto bad_variants = dir.Write("variants.tsv", "澤\t沢\t!\n");
  auto result = RunProcess(kGenerator, {kData + "Noun.name.csv", kData + "enamdict",
                                        kData + "kanjidic", bad_variants.string(), out});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("bad line in"), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(out));

  const auto not_euc = dir.Write("enamdict", "\xff\xfe [x] /(s) X/\n");
  result = RunProcess(kGenerator, {kData + "Noun.name.csv", not_euc.string(), kData + "kanjidic",
                                   kData + "kanji_variants.tsv", out});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "kanji-lexicon-generate: the input is not EUC-JP\n");
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(RunProcess(kGenerator, {"a", "b"}).exit_code, 2);
}

}  // namespace
