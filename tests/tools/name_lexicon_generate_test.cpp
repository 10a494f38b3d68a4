// name-lexicon-generate on a small EUC-JP fixture in the IPA dictionary's
// layout: which lines count, how conflicts are settled, and refusing input
// that is not EUC-JP.
#include <gtest/gtest.h>

#include <fstream>

#include "core/kana/name_lexicon.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace {

using sorane::NameLexicon;
using sorane::testing::RunProcess;

const std::string kGenerator = SORANE_NAME_LEXICON_GENERATE;

TEST(NameLexiconGenerate, FixtureGivesTheLongVowelsOfEachReading) {
  sorane::testing::ScratchDir dir;
  const std::string out = (dir / "names.dat").string();
  const auto result = RunProcess(kGenerator, {std::string(SORANE_TEST_DATA) + "/names.csv", out});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out,
            "name-lexicon-generate: 12 lines, 8 used, 5 readings (2 with conflicting "
            "pronunciations); left out: 1 length differs, 1 with ヴ, 1 with ー, 0 too long, "
            "1 malformed\n");

  NameLexicon lexicon;
  lexicon.LoadFile(out);
  const std::vector<std::pair<std::u32string, std::uint32_t>> expected = {
      {U"かわうち", 0},   {U"こうだ", 0},  // one line each way: a tie keeps the kana
      {U"さとう", 0b100}, {U"しづこ", 0},  // ヅ read as ズ is no long vowel
      {U"ゆう", 0b10},                     // two lines of three say long
  };
  std::vector<std::pair<std::u32string, std::uint32_t>> actual;
  for (const auto& entry : lexicon.Entries()) actual.emplace_back(entry.reading, entry.long_vowels);
  EXPECT_EQ(actual, expected);
}

TEST(NameLexiconGenerate, InputThatIsNotEucJpLeavesNoFile) {
  sorane::testing::ScratchDir dir;
  std::ofstream(dir / "bad.csv", std::ios::binary) << "\xff\xfe,1,2\n";
  const std::string out = (dir / "names.dat").string();
  const auto result = RunProcess(kGenerator, {(dir / "bad.csv").string(), out});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "name-lexicon-generate: the input is not EUC-JP\n");
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(RunProcess(kGenerator, {(dir / "none.csv").string(), out}).exit_code, 1);
}

}  // namespace
