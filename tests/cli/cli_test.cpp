// sorane-cli driven as a user would: the real binary, its real sok.dll, and a
// relocated copy with a dictionary of our own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "relocated_program.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;
using sorane::testing::RunProcess;

namespace {

const std::string kCli = SORANE_CLI;

TEST(CliConvert, NamesGivenAsArgumentsPrintOneLineEach) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"やまだ たろう"}, "야마다 다로우\n"},
      {{"かんだ　ゆうこ", "さっぽろ"}, "간다 유우코\n삿포로\n"},
      {{"きょうこ", "さっぽろ"}, "교우코\n삿포로\n"},
      {{""}, "\n"},  // nothing to convert: an empty line
      {{"--format", "codes", "かんだ ゆうこ"}, "44036 45796 32 50976 50864 53076\n"},
  };
  for (const Case& c : cases) {
    const auto result = RunProcess(kCli, c.args);
    EXPECT_EQ(result.out, c.out) << c.args.back();
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_code, 0);
  }
}

TEST(CliConvert, BatchFromStdinKeepsLinesAndReportsFailuresByLineNumber) {
  const auto result = RunProcess(kCli, {}, "やまだ\r\nゃまだ\n\nすずき はなこ");
  EXPECT_EQ(result.out, "야마다\n\n\n스즈키 하나코\n");
  EXPECT_EQ(result.err, "sorane-cli: 2行目: 名前の初めに小さい「ゃ」は置けません\n");
  EXPECT_EQ(result.exit_code, 1);
}

// Standard input takes the line ends of every platform, as sok.dll does.
TEST(CliConvert, BatchAcceptsCrLfLfAndLoneCrLineEnds) {
  for (const std::string input :
       {"やまだ たろう\rすずき はなこ\r", "やまだ たろう\r\nすずき はなこ",
        "やまだ たろう\nすずき はなこ\n"}) {
    const auto result = RunProcess(kCli, {}, input);
    EXPECT_EQ(result.out, "야마다 다로우\n스즈키 하나코\n") << input;
    EXPECT_EQ(result.exit_code, 0);
  }
  // A CR LF split across the blocks the input is read in is still one end.
  const std::string block_edge = std::string(64 * 1024 - 1, ' ') + "\r\nやまだ\r\r\n";
  EXPECT_EQ(RunProcess(kCli, {}, block_edge).out, std::string(64 * 1024 - 1, ' ') + "\n야마다\n\n");
}

// Whatever a name loses besides spaces is named on standard error: the
// converted line is still written, and the exit status says not all went
// well. Malformed UTF-8 is told about once per line; invisible characters
// are named by code point.
TEST(CliConvert, WarnsAboutDroppedCharactersAndMalformedUtf8) {
  const struct {
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"やまだ たろう\n", "야마다 다로우\n", ""},
      {"山田 たろう\n", " 다로우\n",
       "sorane-cli: 1行目: 変換できない文字を省きました: 「山」「田」\n"},
      {"んじろう\n", "지로우\n", "sorane-cli: 1行目: 変換できない文字を省きました: 「ん」\n"},
      {"ーたろう\n", "다로우\n", "sorane-cli: 1行目: 変換できない文字を省きました: 「ー」\n"},
      {"ゔ? や\n", "부 야\n", "sorane-cli: 1行目: 変換できない文字を省きました: 「?」\n"},
      {"や\xFFま\n", "야마\n",
       "sorane-cli: 1行目: UTF-8 として正しくないバイトを無視しました\n"
       "sorane-cli: 1行目: 変換できない文字を省きました: 「U+FFFD」\n"},
      // Invisible characters anywhere in the line.
      {"た\u200bろ\u200dう\u00ad\n", "다로우\n",
       "sorane-cli: 1行目: 変換できない文字を省きました: 「U+200B」「U+200D」「U+00AD」\n"},
      {"\ufeffやま\ufe0fだ\u202e\n", "야마다\n",
       "sorane-cli: 1行目: 変換できない文字を省きました: 「U+FEFF」「U+FE0F」「U+202E」\n"},
  };
  for (const auto& c : cases) {
    const auto result = RunProcess(kCli, {}, c.input);
    EXPECT_EQ(result.out, c.out) << c.input;
    EXPECT_EQ(result.err, c.err) << c.input;
    EXPECT_EQ(result.exit_code, c.err.empty() ? 0 : 1) << c.input;
  }
}

// Katakana (either width), romaji and the separators and iteration marks
// of names read as their hiragana.
TEST(CliConvert, KatakanaRomajiSeparatorsAndIterationMarks) {
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"ヤマダ タロウ", "ｶﾝﾀﾞ ﾕｳｺ", "Yamada Taro"}, "야마다 다로우\n간다 유우코\n야마다 다로\n"},
      {{"オノ・ヨーコ", "ジョン＝レノン"}, "오노 요우코\n존 레논\n"},
      {{"--official", "オノ・ヨーコ", "ジョン゠レノン", "ディグダ"},
       "오노 요코\n존 레논\n디구다\n"},
      {{"さゝき", "いすゞ", "バナヽ"}, "사사키\n이스즈\n바나나\n"},
  };
  for (const auto& c : cases) {
    const auto result = RunProcess(kCli, c.args);
    EXPECT_EQ(result.out, c.out) << c.args.back();
    EXPECT_EQ(result.err, "") << c.args.back();
    EXPECT_EQ(result.exit_code, 0);
  }
}

// After "--" an argument is a name even when it looks like an option.
TEST(CliConvert, AfterTwoDashesEveryArgumentIsAName) {
  const auto result = RunProcess(kCli, {"--", "--ami"});
  EXPECT_EQ(result.out, "아미\n");
  EXPECT_EQ(result.err, "sorane-cli: --ami: 変換できない文字を省きました: 「-」「-」\n");
  EXPECT_EQ(result.exit_code, 1);
}

// A ー with nothing to lengthen is named in both spellings.
TEST(CliConvert, ALongVowelMarkWithNoVowelIsNamed) {
  const struct {
    std::string name;
    std::string named;  // as typed
  } cases[] = {{"ーたろう", "「ー」"}, {"ー ーー", "「ー」「ー」「ー」"}, {"ｰたろう", "「ｰ」"}};
  for (const auto& c : cases) {
    for (const bool official : {false, true}) {
      std::vector<std::string> args{c.name};
      if (official) args.insert(args.begin(), "--official");
      const auto result = RunProcess(kCli, args);
      EXPECT_NE(result.err.find("変換できない文字を省きました: " + c.named + "\n"),
                std::string::npos)
          << c.name << official << result.err;
      EXPECT_EQ(result.exit_code, 1) << c.name << official;
    }
  }
}

// Nothing in a name reaches the terminal as a control: the name echoed in a
// message shows each one by code point.
TEST(CliConvert, ControlCharactersInMessagesAreShownByCodePoint) {
  const auto result = RunProcess(kCli, {"た\x1b[2J\x1b[31mろう山"});
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
  EXPECT_TRUE(result.err.starts_with("sorane-cli: た<U+001B>[2J<U+001B>[31mろう山: "))
      << result.err;
  EXPECT_EQ(result.exit_code, 1);
}

// Where standard error is standard output's file, a warning comes right
// after the line it is about.
TEST(CliConvert, WarningsKeepTheirPlaceAmongTheLines) {
  const auto result =
      RunProcess("/bin/sh", {"-c", "exec \"$0\" 2>&1", kCli}, "やまだ\n山だ\nすずき\n");
  EXPECT_EQ(result.out,
            "야마다\n다\nsorane-cli: 2行目: 変換できない文字を省きました: 「山」\n스즈키\n");
}

// Output that cannot be written is an error, reported once.
TEST(CliConvert, AFailedWriteToStandardOutputIsReported) {
  const auto result =
      RunProcess("/bin/sh", {"-c", "exec \"$0\" \"$@\" >/dev/full", kCli, "やまだ", "すずき"});
  EXPECT_EQ(result.err, "sorane-cli: 標準出力に書き込めません\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST(CliConvert, FailingArgumentIsNamedAndOthersStillConvert) {
  const auto result = RunProcess(kCli, {"ゅう", "たなか"});
  EXPECT_EQ(result.out, "\n다나카\n");
  EXPECT_EQ(result.err, "sorane-cli: ゅう: 名前の初めに小さい「ゅ」は置けません\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST(CliUsage, BadOptionsExitWithTwoAndSayWhy) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--bogus", "やまだ"}, "不明なオプションです: --bogus"},
      {{"やまだ", "--bogus"}, "不明なオプションです: --bogus"},
      {{"-x"}, "不明なオプションです: -x"},
      {{"--format", "morse"}, "不明な形式です: morse"},
      {{"--format"}, "--format には形式名が必要です"},
  };
  for (const auto& c : cases) {
    const auto result = RunProcess(kCli, c.args);
    EXPECT_EQ(result.exit_code, 2) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST(CliUsage, HelpDescribesFormatsAndExitsWithZero) {
  const auto result = RunProcess(kCli, {"--help"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_NE(result.out.find("--format unicode"), std::string::npos);
  for (const char* format : {"codes", "euckr", "dec", "hex"}) {
    EXPECT_NE(result.out.find(std::string("--format ") + format), std::string::npos) << format;
  }
}

// A copy of the executable in a folder of its own reads the sok.dll beside
// it, whatever the current directory holds.
class RelocatedCli : public ::testing::Test {
 protected:
  void WriteDictionary(const std::string& bytes) {
    std::ofstream(dir_ / "sok.dll", std::ios::binary) << bytes;
  }
  std::string Cli() const { return program_.Path(); }

  sorane::testing::RelocatedProgram program_{kCli, {}};
  const std::filesystem::path dir_ = program_.Folder();
};

TEST_F(RelocatedCli, MalformedLineIsReportedAndRowsAboveItStillConvert) {
  // か and た load; the line "x" has one field and stops the load there.
  WriteDictionary("\x82\xa9,44032,52852\r\n\x82\xbd,45796,53440\r\nx\r\n\x82\xe2,50556,50556\r\n");
  const auto result = RunProcess(Cli(), {"かた や"});
  EXPECT_EQ(result.out, "가타 \n");
  EXPECT_EQ(result.err, "sorane-cli: ファイル " + (dir_ / "sok.dll").string() +
                            " の 3 行目 「x」に語頭と語中のコードがありません\n"
                            "sorane-cli: かた や: 変換できない文字を省きました: 「や」\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST_F(RelocatedCli, NoDictionaryIsReportedAndLeavesOnlyTheSpace) {
  const auto result = RunProcess(Cli(), {"--format", "codes", "やま たろ"});
  EXPECT_EQ(result.out, "32\n");
  EXPECT_EQ(result.err,
            "sorane-cli: ファイル " + (dir_ / "sok.dll").string() +
                " が見つかりません\n"
                "sorane-cli: やま たろ: 変換できない文字を省きました: 「や」「ま」「た」「ろ」\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST_F(RelocatedCli, UnopenableDictionaryIsReportedWithItsFullPath) {
  // A socket is there but cannot be opened as a file, whoever runs the test.
  sorane::testing::BindUnixSocket(dir_ / "sok.dll");
  const auto result = RunProcess(Cli(), {"やまだ"});
  EXPECT_EQ(result.err,
            "sorane-cli: ファイル " + (dir_ / "sok.dll").string() +
                " は開けません\n"
                "sorane-cli: やまだ: 変換できない文字を省きました: 「や」「ま」「だ」\n");
  EXPECT_EQ(result.out, "\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST_F(RelocatedCli, DirectoryNamedLikeTheDictionaryCountsAsNoFile) {
  fs::create_directory(dir_ / "sok.dll");
  const auto result = RunProcess(Cli(), {"--format", "codes", " "});
  EXPECT_EQ(result.out, "32\n");
  EXPECT_EQ(result.err,
            "sorane-cli: ファイル " + (dir_ / "sok.dll").string() + " が見つかりません\n");
}

}  // namespace
