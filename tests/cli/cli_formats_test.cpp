// sorane-cli's copy formats through the real binary: the bytes Copy would
// place, with the generated euc2uni.dll beside it, without it, and with one
// that cannot be opened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "relocated_program.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using sorane::testing::RunProcess;

const std::string kCli = SORANE_CLI;
const fs::path kAppDir = SORANE_APP_DIR;

TEST(CliFormats, WriteWhatCopyPlacesOneLinePerName) {
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"--format", "hex", "かんだ ゆうこ"}, "&#xac04;&#xb2e4; &#xc720;&#xc6b0;&#xcf54;\n"},
      {{"--format", "dec", "かんだ ゆうこ"}, "&#44036;&#45796; &#50976;&#50864;&#53076;\n"},
      {{"--format", "euckr", "かんだ ゆうこ"}, "\xB0\xA3\xB4\xD9\x20\xC0\xAF\xBF\xEC\xC4\xDA\n"},
      {{"--format", "unicode", "かんだ ゆうこ"}, "간다 유우코\n"},
      {{"--format=hex", "はんだ", "", "さっぽろ"},
       "&#xd55c;&#xb2e4;\n\n&#xc0bf;&#xd3ec;&#xb85c;\n"},
      // 한다: 한 is in KS X 1001, so its pair is written, not its own bytes.
      {{"--format", "euckr", "はんだ"}, "\xC7\xD1\xB4\xD9\n"},
  };
  for (const auto& c : cases) {
    const auto result = RunProcess(kCli, c.args);
    EXPECT_EQ(result.out, c.out) << c.args.back();
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_code, 0);
  }
}

TEST(CliFormats, StandardInputGivesOneLinePerInputLine) {
  const auto result = RunProcess(kCli, {"--format", "dec"}, "たなか\r\n\nゆうこ\n");
  EXPECT_EQ(result.out, "&#45796;&#45208;&#52852;\n\n&#50976;&#50864;&#53076;\n");
  EXPECT_EQ(result.exit_code, 0);
}

// A copy of the program in a folder of its own, with the dictionary but a
// code table of the test's choosing.
class CliWithoutTheTable : public ::testing::Test {
 protected:
  std::string Cli() const { return program_.Path(); }

  sorane::testing::RelocatedProgram program_{kCli, kAppDir, {"sok.dll"}};
  const std::filesystem::path dir_ = program_.Folder();
};

// Each code's own two bytes, high byte first: 간 AC 04, 다 B2 E4, 유 C7 20 …
const std::string kOwnBytes = "\xAC\x04\xB2\xE4\x20\xC7\x20\xC6\xB0\xCF\x54\n";

TEST_F(CliWithoutTheTable, EucKrWritesEachCodesOwnBytes) {
  const auto result = RunProcess(Cli(), {"--format", "euckr", "かんだ ゆうこ"});
  EXPECT_EQ(result.out, kOwnBytes);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
}

TEST_F(CliWithoutTheTable, AnUnopenableTableIsReportedAndTheTextWrittenWithoutIt) {
  sorane::testing::BindUnixSocket(dir_ / "euc2uni.dll");
  const auto result = RunProcess(Cli(), {"--format", "euckr", "かんだ ゆうこ"});
  EXPECT_EQ(result.out, kOwnBytes);
  EXPECT_EQ(result.err,
            "sorane-cli: ファイル " + (dir_ / "euc2uni.dll").string() + " は開けません\n");
  EXPECT_EQ(result.exit_code, 0);

  const auto hex = RunProcess(Cli(), {"--format", "hex", "かんだ"});
  EXPECT_EQ(hex.out, "&#xac04;&#xb2e4;\n");
  EXPECT_EQ(hex.err, "") << "only EUC-KR text reads the table";
}

}  // namespace
