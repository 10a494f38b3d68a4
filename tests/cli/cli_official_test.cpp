// sorane-cli --official: the real binary with the name lexicon beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "relocated_program.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;
using sorane::testing::RunProcess;

namespace {

const std::string kCli = SORANE_CLI;
const fs::path kAppDir = SORANE_APP_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CliOfficial, LeavesLongVowelsOutAndReadsKatakanaAndRomaji) {
  const struct {
    const char* name;
    const char* out;
  } cases[] = {
      {"さとう たろう", "사토 다로\n"},
      {"Ohno Kohei", "오노 고헤이\n"},
      {"かわうち ようすい", "가와우치 요스이\n"},
      {"オオクボ トシミチ", "오쿠보 도시미치\n"},
      {"Katō Yūji", "가토 유지\n"},
  };
  for (const auto& c : cases) {
    const auto result = RunProcess(kCli, {"--official", c.name});
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_code, 0);
  }
  // Without the switch, the table's spelling as before.
  EXPECT_EQ(RunProcess(kCli, {"さとう たろう"}).out, "사토우 다로우\n");
}

// Every format writes the official spelling exactly as it writes the same
// kana typed without the long vowels.
TEST(CliOfficial, EveryFormatAndThePicture) {
  for (const char* format : {"unicode", "euckr", "dec", "hex", "codes"}) {
    const auto official = RunProcess(kCli, {"--official", "--format", format, "サトウ タロウ"});
    const auto plain = RunProcess(kCli, {"--format", format, "さと たろ"});
    EXPECT_EQ(official.out, plain.out) << format;
    EXPECT_EQ(official.exit_code, 0) << format;
  }
  sorane::testing::ScratchDir dir;
  const std::string official_png = (dir / "official.png").string();
  const std::string plain_png = (dir / "plain.png").string();
  ASSERT_EQ(RunProcess(kCli, {"--official", "--png", official_png, "Satō Tarō"}).exit_code, 0);
  ASSERT_EQ(RunProcess(kCli, {"--png", plain_png, "さと たろ"}).exit_code, 0);
  EXPECT_FALSE(ReadFile(official_png).empty());
  EXPECT_EQ(ReadFile(official_png), ReadFile(plain_png));
}

TEST(CliOfficial, BatchReportsUnreadableRomajiByLineAndGoesOn) {
  const auto result = RunProcess(kCli, {"--official"}, "かとう ゆうじ\r\nSato Lx\nｲﾄｳ ﾋﾛﾌﾞﾐ\n");
  EXPECT_EQ(result.out, "가토 유지\n\n이토 히로부미\n");
  EXPECT_EQ(result.err, "sorane-cli: 2行目: ローマ字として読めません: Lx\n");
  EXPECT_EQ(result.exit_code, 1);
}

// A copy of the executable with the kana dictionary beside it and the
// lexicon as each test arranges it.
class RelocatedOfficialCli : public ::testing::Test {
 protected:
  std::string Cli() const { return program_.Path(); }

  sorane::testing::RelocatedProgram program_{kCli, kAppDir, {"sok.dll"}};
  const fs::path dir_ = program_.Folder();
};

TEST_F(RelocatedOfficialCli, WithoutTheLexiconTheRulesDecideSilently) {
  const auto result = RunProcess(Cli(), {"--official", "さとう たろう", "かつうら"});
  EXPECT_EQ(result.out, "사토 다로\n가쓰라\n");  // the look-alike needs the lexicon
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
}

// A damaged lexicon is reported once, with the file named; the rules decide,
// and the exit status says not all went well.
TEST_F(RelocatedOfficialCli, DamagedLexiconIsReportedOnceAndTheRulesDecide) {
  std::ofstream(dir_ / "names.dat", std::ios::binary) << "SORNAME1\x05";
  const auto result = RunProcess(Cli(), {"--official", "さとう", "ゆうこ"});
  EXPECT_EQ(result.out, "사토\n유코\n");
  EXPECT_EQ(result.err, "sorane-cli: ファイル " + (dir_ / "names.dat").string() +
                            " は名前辞書として正しくありません: 先頭が違います\n");
  EXPECT_EQ(result.exit_code, 1);

  // A directory in its place is reported like any file that cannot be read.
  fs::remove(dir_ / "names.dat");
  fs::create_directory(dir_ / "names.dat");
  const auto directory = RunProcess(Cli(), {"--official", "さとう"});
  EXPECT_EQ(directory.err,
            "sorane-cli: ファイル " + (dir_ / "names.dat").string() + " は開けません\n");
  EXPECT_EQ(directory.exit_code, 1);
}

}  // namespace
