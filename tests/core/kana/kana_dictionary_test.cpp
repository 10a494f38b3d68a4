#include "core/kana/kana_dictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/io/error.h"
#include "core/text/cp932_text.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace sorane {
namespace {

std::string Sjis(const char* utf8) { return cp932::FromUtf8(utf8); }

struct Loaded {
  KanaDictionary dictionary;
  std::optional<std::string> error;  // the message, if loading raised one
};

Loaded Load(const std::string& text) {
  Loaded loaded;
  try {
    loaded.dictionary.LoadText(text, "sok.dll");
  } catch (const Error& error) {
    loaded.error = error.what();
  }
  return loaded;
}

TEST(KanaDictionaryLoad, WellFormedAndMalformedLinesLeaveTheirStates) {
  const struct {
    const char* name;
    std::string text;
    int keys, initials, medials;
    std::optional<std::string> error;
  } cases[] = {
      {"empty file", "", 0, 0, 0, {}},
      {"three rows, CR LF", Sjis("か,1,2\r\nき,3,4\r\nく,5,6\r\n"), 3, 3, 3, {}},
      {"lone LF and lone CR", Sjis("か,1,2\nき,3,4\rく,5,6"), 3, 3, 3, {}},
      {"empty line in the middle", Sjis("か,1,2\r\n\r\nく,5,6\r\n"), 1, 1, 1,
       "ファイル sok.dll の 2 行目が空です (かなと2つのコードが要ります)"},
      {"blank line", Sjis("か,1,2\r\n \t\r\nく,5,6\r\n"), 1, 1, 1,
       "ファイル sok.dll の 2 行目が空です (かなと2つのコードが要ります)"},
      {"two line ends at the end", Sjis("か,1,2\r\nき,3,4\r\n\r\n"), 2, 2, 2,
       "ファイル sok.dll の 3 行目が空です (かなと2つのコードが要ります)"},
      {"one field", Sjis("か,1,2\r\nき\r\nく,5,6\r\n"), 2, 1, 1,
       "ファイル sok.dll の 2 行目 「き」に語頭と語中のコードがありません"},
      {"two fields", Sjis("か,1,2\r\nき,3\r\nく,5,6\r\n"), 2, 2, 1,
       "ファイル sok.dll の 2 行目 「き」に語中のコードがありません"},
      {"a control in the key is named", "\x7f[2J\r\n", 1, 0, 0,
       "ファイル sok.dll の 1 行目 「U+001A[2J」に語頭と語中のコードがありません"},
  };
  for (const auto& c : cases) {
    const Loaded loaded = Load(c.text);
    EXPECT_EQ(loaded.dictionary.Keys().Count(), c.keys) << c.name;
    EXPECT_EQ(static_cast<int>(loaded.dictionary.InitialCodes().size()), c.initials) << c.name;
    EXPECT_EQ(static_cast<int>(loaded.dictionary.MedialCodes().size()), c.medials) << c.name;
    EXPECT_EQ(loaded.error, c.error) << c.name;
  }
}

TEST(KanaDictionaryLoad, FieldsAndNumbers) {
  const Loaded loaded =
      Load(Sjis("か 44032 52852\r\n"              // spaces instead of commas
                "\"き ゃ\" , $AE30 , 0xD0A4\r\n"  // quoted key with a space, blanks around commas
                "く,44396,\r\n"                   // trailing comma: medial 0
                "け,12ab,x\r\n"                   // not numbers: 0
                "こ,1,2,3,4\r\n"));               // fields after the third are ignored
  ASSERT_FALSE(loaded.error);
  const KanaDictionary& d = loaded.dictionary;
  const std::vector<std::string> keys = {Sjis("か"), Sjis("き ゃ"), Sjis("く"), Sjis("け"),
                                         Sjis("こ")};
  EXPECT_EQ(d.Keys().Items(), keys);
  EXPECT_EQ(d.InitialCodes(), (std::vector<std::int32_t>{44032, 0xAE30, 44396, 0, 1}));
  EXPECT_EQ(d.MedialCodes(), (std::vector<std::int32_t>{52852, 0xD0A4, 0, 0, 2}));
}

TEST(KanaDictionaryLoad, ByteOrderMarkBecomesPartOfTheFirstKey) {
  const Loaded loaded = Load("\xef\xbb\xbf" + Sjis("あ,1,1\r\nい,2,2\r\n"));
  EXPECT_EQ(loaded.dictionary.Find(Sjis("あ")), -1);
  EXPECT_EQ(loaded.dictionary.Find("\xef\xbb\xbf" + Sjis("あ")), 0);
  EXPECT_EQ(loaded.dictionary.Find(Sjis("い")), 1);
}

TEST(KanaDictionaryFind, FirstRowWinsAndOnlyLetterCaseIsIgnored) {
  const Loaded loaded = Load(
      Sjis("つ,1,1\r\nか,2,2\r\nか,3,3\r\nAbc,4,4\r\nＸｙ,5,5\r\nカ,6,6\r\nや,7,7\r\nabc,8,8\r\n"));
  const KanaDictionary& d = loaded.dictionary;
  const struct {
    const char* unit;
    int row;
  } cases[] = {
      {"か", 1},  {"カ", 5},  {"abc", 3}, {"ABC", 3}, {"ｘＹ", 4}, {"つ", 0},
      {"っ", -1}, {"ゃ", -1}, {"ん", -1}, {"ｶ", -1},  {"xy", -1},  {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(d.Find(Sjis(c.unit)), c.row) << c.unit;
}

class KanaDictionaryFile : public ::testing::Test {
 protected:
  sorane::testing::ScratchDir scratch_;
  const std::filesystem::path dir_ = scratch_.path();
};

// Without the dictionary no kana can be written: a missing one is said so.
TEST_F(KanaDictionaryFile, MissingFileOrDirectoryIsReported) {
  const std::string message = "ファイル " + (dir_ / "sok.dll").string() + " が見つかりません";
  KanaDictionary missing;
  try {
    missing.LoadFile(dir_ / "sok.dll");
    ADD_FAILURE();
  } catch (const FileMissingError& error) {
    EXPECT_EQ(error.what(), message);
  }
  EXPECT_EQ(missing.Keys().Count(), 0);

  std::filesystem::create_directory(dir_ / "sok.dll");
  KanaDictionary directory;
  EXPECT_THROW(directory.LoadFile(dir_ / "sok.dll"), FileMissingError);
  EXPECT_EQ(directory.Keys().Count(), 0);
}

TEST_F(KanaDictionaryFile, ReadsTheFileAndReportsOneThatCannotBeOpened) {
  std::ofstream(dir_ / "sok.dll", std::ios::binary) << Sjis("か,44032,52852\r\n");
  KanaDictionary loaded;
  loaded.LoadFile(dir_ / "sok.dll");
  EXPECT_EQ(loaded.Find(Sjis("か")), 0);

  testing::BindUnixSocket(dir_ / "socket");
  KanaDictionary unopenable;
  try {
    unopenable.LoadFile(dir_ / "socket");
    FAIL();
  } catch (const FileOpenError& error) {
    EXPECT_EQ(std::string(error.what()),
              "ファイル " + (dir_ / "socket").string() + " は開けません");
  }
  EXPECT_EQ(unopenable.Keys().Count(), 0);
}

// A dictionary that never ends, or is beyond any sound size, loads nothing
// instead of exhausting memory.
TEST_F(KanaDictionaryFile, RefusesEndlessAndOversizedFiles) {
  std::filesystem::create_symlink("/dev/zero", dir_ / "zero");
  KanaDictionary endless;
  EXPECT_THROW(endless.LoadFile(dir_ / "zero"), FileNotRegularError);
  EXPECT_EQ(endless.Keys().Count(), 0);

  const std::filesystem::path oversized = dir_ / "sok.dll";
  std::ofstream(oversized, std::ios::binary) << Sjis("か,44032,52852\r\n");
  std::filesystem::resize_file(oversized, KanaDictionary::kMaxFileSize + 1);  // sparse
  KanaDictionary large;
  EXPECT_THROW(large.LoadFile(oversized), FileTooLargeError);
  EXPECT_EQ(large.Keys().Count(), 0);
}

}  // namespace
}  // namespace sorane
