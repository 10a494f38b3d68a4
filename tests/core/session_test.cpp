// The session the windows and sorane-cli share: its data loaded from one
// folder, conversion in both spellings, the content of a copy, and the
// settings it reads and writes back.
#include "core/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/io/error.h"
#include "scratch_dir.h"

namespace sorane {
namespace {

namespace fs = std::filesystem;

class SessionTest : public ::testing::Test {
 protected:
  // A data folder holding the built program's data files.
  void SetUp() override {
    for (const char* name : {"sok.dll", "euc2uni.dll", "names.dat", "kanji_names.dat"}) {
      fs::copy_file(fs::path(SORANE_APP_DIR) / name, data_ / name);
    }
  }

  std::string ReadSettings() const {
    std::ifstream in(settings_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  sorane::testing::ScratchDir scratch_;
  const fs::path data_ = scratch_.path();
  // In a folder that does not exist yet, as a user's first run finds it.
  const fs::path settings_ = scratch_.path() / "config" / "sorane" / "hansok.dat";
};

TEST_F(SessionTest, ConvertsInTheDefaultAndTheOfficialSpelling) {
  Session session(data_, settings_);
  session.LoadDictionary();
  session.LoadLexicon();
  const CodeList sato_taro = {0xC0AC, 0xD1A0, 32, 0xB2E4, 0xB85C};
  EXPECT_EQ(session.Convert("さとう たろう"),
            (CodeList{0xC0AC, 0xD1A0, 0xC6B0, 32, 0xB2E4, 0xB85C, 0xC6B0}));
  session.SetOfficialSpelling(true);
  EXPECT_EQ(session.Convert("Satō Tarō"), sato_taro);
  EXPECT_EQ(session.Convert("サトウ タロウ"), sato_taro);

  session.SetOfficialSpelling(false);
  const NameConversion star = session.ConvertName("☆さと");
  EXPECT_EQ(star.codes, (CodeList{0xC0AC, 0xD1A0}));
  EXPECT_EQ(star.dropped, std::vector<std::string>{"☆"});
  EXPECT_THROW(session.Convert("ゃま"), Error);
  EXPECT_EQ(Session::Reading("yamada tarou"), "やまだ たろう");
}

// A name in kanji is read with the kanji lexicon, loaded at the first such
// name; its pieces keep the official spelling's vowels apart, a part no
// source knows is left out, and a reading the user chose wins, also in the
// next session.
TEST_F(SessionTest, NamesInKanji) {
  Session session(data_, settings_);
  session.LoadDictionary();
  session.LoadLexicon();
  EXPECT_EQ(session.Convert("山田 太郎"), session.Convert("やまだ たろう"));
  session.SetOfficialSpelling(true);
  // 清浦: きよ|うら, no long vowel across the pieces (the kana alone lose it).
  EXPECT_EQ(session.Convert("清浦 奎吾"),
            (CodeList{0xAE30, 0xC694, 0xC6B0, 0xB77C, 32, 0xAC8C, 0xC774, 0xACE0}));
  EXPECT_EQ(session.Convert("きようら けいご"),
            (CodeList{0xAE30, 0xC694, 0xB77C, 32, 0xAC8C, 0xC774, 0xACE0}));
  session.SetOfficialSpelling(false);

  const NameConversion unknown = session.ConvertName("堀内 汰門");
  EXPECT_EQ(unknown.unknown, std::vector<std::string>{"汰門"});
  EXPECT_EQ(unknown.codes, session.Convert("ほりうち "));
  EXPECT_EQ(unknown.read_as, "ほりうち ");  // what was converted, the unknown part left out
  NameConversion reused = session.ConvertName("山田 太郎");
  session.ConvertName("やまだ", reused);
  EXPECT_EQ(reused.read_as, "");  // a name without kanji is read as it stands
  session.RememberReading(U"汰門", U"たもん");
  EXPECT_TRUE(session.ConvertName("堀内 汰門").unknown.empty());

  Session next(data_, settings_);
  next.LoadDictionary();
  next.LoadRememberedReadings();
  EXPECT_EQ(next.Convert("堀内汰門"), next.Convert("ほりうち たもん"));
  EXPECT_EQ(next.ReadingsOf("堀内 汰門").Candidates(1)[0].Utf8(), "ほりうち たもん");
}

TEST_F(SessionTest, AKanjiLexiconThatCannotBeReadIsReportedForNamesThatNeedIt) {
  fs::remove(data_ / "kanji_names.dat");
  Session session(data_, settings_);
  session.LoadDictionary();
  EXPECT_EQ(session.Convert("やまだ"), (CodeList{0xC57C, 0xB9C8, 0xB2E4}));
  try {
    session.Convert("山田");
    ADD_FAILURE();
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()),
              "ファイル " + (data_ / "kanji_names.dat").string() + " が見つかりません");
  }
}

// A missing dictionary is reported (nothing could be converted without it);
// a missing code table or lexicon leaves its part empty.
TEST_F(SessionTest, NothingIsReadBeforeItsLoadAndAMissingFileLeavesItsPartEmpty) {
  Session unloaded(data_, settings_);
  EXPECT_EQ(unloaded.Convert("やまだ"), CodeList{});
  EXPECT_FALSE(unloaded.CodeTable().HasTable());
  EXPECT_EQ(unloaded.Lexicon().size(), 0u);

  Session empty(scratch_.path() / "nowhere", settings_);
  EXPECT_THROW(empty.LoadDictionary(), FileMissingError);
  empty.LoadCodeTable();
  empty.LoadLexicon();
  EXPECT_EQ(empty.Convert("やまだ"), CodeList{});
  EXPECT_FALSE(empty.CodeTable().HasTable());
}

TEST_F(SessionTest, CopiesTheResultInTheChosenPattern) {
  Session session(data_, settings_);
  session.LoadCodeTable();
  session.ShowResult({0xD55C, 32, 0xB2E8});
  const struct {
    std::int32_t pattern;
    std::string text;
    bool unicode;
  } cases[] = {
      {kUnicodeText, "\xC7\xD1 \xB4\xDC", true},
      {kEucKrText, "\xC7\xD1 \xB4\xDC", false},
      {kDecimalReferences, "&#54620; &#45800;", false},
      {kHexReferences, "&#xd55c; &#xb2e8;", false},
  };
  for (const auto& c : cases) {
    session.SetPatterns({c.pattern, 0, 0, 0});
    const auto content = session.ContentToCopy();
    ASSERT_TRUE(content) << c.pattern;
    EXPECT_EQ(content->text, c.text) << c.pattern;
    EXPECT_EQ(content->unicode.has_value(), c.unicode) << c.pattern;
  }
  session.SetPatterns({4, 2, 0, 0});
  EXPECT_FALSE(session.ContentToCopy());
  EXPECT_FALSE(session.ClearsOnCopy());
  session.SetPatterns({4, 1, 0, 0});
  EXPECT_TRUE(session.ClearsOnCopy());
}

TEST_F(SessionTest, SavesTheSettingsItLoadedAndKeepsAFileItCouldNotRead) {
  Session first(data_, settings_);
  EXPECT_FALSE(first.SaveSettings());  // nothing loaded yet: nothing written
  first.LoadSettings();
  first.SetPatterns({kHexReferences, 0, 0, 0});
  EXPECT_TRUE(first.SaveSettings());  // the folder is made on the way
  EXPECT_EQ(ReadSettings(), std::string(4, '\0') + '\3' + std::string(19, '\0'));

  Session second(data_, settings_);
  second.LoadSettings();
  EXPECT_EQ(second.Patterns().copy_pattern, kHexReferences);

  fs::remove(settings_);
  fs::create_symlink("/dev/zero", settings_);
  Session unreadable(data_, settings_);
  EXPECT_THROW(unreadable.LoadSettings(), FileNotRegularError);
  EXPECT_FALSE(unreadable.SaveSettings());
  EXPECT_TRUE(fs::is_symlink(settings_));
}

}  // namespace
}  // namespace sorane
