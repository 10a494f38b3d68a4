// The kanji name lexicon's file: what Encode writes reads back, files that
// cannot be read are refused with the file errors, and a damaged file gives
// the error naming it — at loading, or at the look-up that meets the damage
// — and is never read out of range.
#include "core/kanji/kanji_lexicon.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "core/io/error.h"
#include "core/io/little_endian.h"
#include "core/kanji/kanji_name_reader.h"
#include "fixture_lexicon.h"
#include "scratch_dir.h"

namespace {

using sorane::KanjiLexicon;

std::vector<std::u32string> ReadingsOf(const KanjiLexicon& lexicon, std::u32string_view key) {
  std::vector<std::u32string> out;
  const auto found = lexicon.Find(key);
  for (std::size_t i = 0; i < found.size(); ++i) out.push_back(lexicon.DecodeKana(found[i].kana));
  return out;
}

TEST(KanjiLexicon, EncodedEntriesReadBackInTheirOrder) {
  const auto lexicon = sorane::testing::FixtureLexicon();
  EXPECT_EQ(ReadingsOf(lexicon, U"山田"), (std::vector<std::u32string>{U"やまだ", U"やまた"}));
  EXPECT_EQ(ReadingsOf(lexicon, U"清浦"), (std::vector<std::u32string>{U"きよ|うら"}));
  // Family readings before the full name's, whatever order they came in.
  EXPECT_EQ(ReadingsOf(lexicon, U"小沢"), (std::vector<std::u32string>{U"おざわ", U"こざわ"}));
  EXPECT_EQ(ReadingsOf(lexicon, U"小沢征悦"), (std::vector<std::u32string>{U"おざわ ゆきよし"}));
  const auto found = lexicon.Find(U"山田");
  EXPECT_EQ(found[0].kind, KanjiLexicon::Kind::kFamily);
  EXPECT_EQ(found[0].strength, 12U);
  EXPECT_TRUE(lexicon.Find(U"山").empty());
  EXPECT_TRUE(lexicon.Find(U"").empty());
  EXPECT_EQ(lexicon.StandardForm(U'澤'), U'沢');
  EXPECT_EQ(lexicon.StandardForm(U'﨑'), U'崎');
  EXPECT_EQ(lexicon.StandardForm(U'沢'), U'沢');
  EXPECT_EQ(lexicon.StandardForm(U'\U00020BB7'), U'\U00020BB7');

  sorane::testing::ScratchDir dir;
  const auto path = dir.Write("kanji_names.dat", sorane::testing::FixtureLexiconBytes());
  const auto mapped = KanjiLexicon::LoadFile(path);
  EXPECT_EQ(ReadingsOf(mapped, U"佐々木"), (std::vector<std::u32string>{U"ささき"}));
  EXPECT_EQ(mapped.key_count(), lexicon.key_count());
}

TEST(KanjiLexicon, EncodeRefusesWhatTheLayoutCannotHold) {
  using Kind = KanjiLexicon::Kind;
  const auto encode = [](const KanjiLexicon::Entry& entry) {
    return KanjiLexicon::Encode({entry}, {});
  };
  EXPECT_THROW(encode({U"", Kind::kFamily, U"や", 1}), sorane::Error);
  EXPECT_THROW(encode({U"山", Kind::kFamily, U"ヤマ", 1}), sorane::Error);  // not hiragana
  EXPECT_THROW(encode({U"山", Kind::kFamily, std::u32string(33, U'や'), 1}), sorane::Error);
  EXPECT_THROW(encode({U"山", Kind::kFamily, U"やま", 16}), sorane::Error);
  EXPECT_THROW(KanjiLexicon::Encode({}, {{U'澤', U'沢'}, {U'澤', U'沢'}}), sorane::Error);
  EXPECT_NO_THROW(encode({U"山", Kind::kFamily, std::u32string(32, U'や'), 15}));
}

TEST(KanjiLexicon, FilesThatCannotBeReadAreRefused) {
  sorane::testing::ScratchDir dir;
  EXPECT_THROW(KanjiLexicon::LoadFile(dir / "none.dat"), sorane::FileOpenError);
  EXPECT_THROW(KanjiLexicon::LoadFile(dir.path()), sorane::Error);
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_THROW(KanjiLexicon::LoadFile(dir / "fifo"), sorane::FileNotRegularError);
  EXPECT_THROW(KanjiLexicon::LoadFile(dir.Write("empty.dat", "")), sorane::Error);
}

// Where the parts of the fixture file start, from its header.
struct Layout {
  std::size_t characters, keys, readings, key_text, kana_text;
};

Layout LayoutOf(const std::string& bytes) {
  const auto u32 = [&](std::size_t at) { return sorane::le::U32(sorane::le::Bytes(bytes), at); };
  Layout layout{};
  layout.characters = 32 + std::size_t{u32(8)} * 8;
  layout.keys = layout.characters + std::size_t{u32(12)} * 8;
  layout.readings = layout.keys + (std::size_t{u32(16)} + 1) * 6;
  layout.key_text = layout.readings + std::size_t{u32(20)} * 4;
  layout.kana_text = layout.key_text + u32(24);
  return layout;
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  sorane::le::PutU32({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}, at, value);
}

TEST(KanjiLexicon, DamagedFilesNameThemselvesAndAreNeverReadOutOfRange) {
  const std::string good = sorane::testing::FixtureLexiconBytes();
  const Layout at = LayoutOf(good);
  struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    const char* why;
  };
  const Damage damages[] = {
      {"magic", [](std::string& b) { b[0] = 'X'; }, "先頭が違います"},
      {"cut short", [](std::string& b) { b.pop_back(); }, "大きさが見出しと合いません"},
      {"only a header", [](std::string& b) { b.resize(20); }, "先頭が違います"},
      {"key count", [](std::string& b) { PutU32(b, 16, 0xFFFFFFFF); },
       "大きさが見出しと合いません"},
      {"last key record", [&](std::string& b) { b[at.readings - 1] ^= 1; },
       "見出しの範囲が違います"},
      // Meets the damage at the look-up: every character's run set past the
      // keys, every key offset past the text, …
      {"character runs",
       [&](std::string& b) {
         for (std::size_t c = at.characters + 4; c < at.keys; c += 8) PutU32(b, c, 0xFFFFFFFF);
       },
       "見出しの範囲が違います"},
      {"key offsets",
       [&](std::string& b) {
         for (std::size_t k = at.keys + 6; k + 6 < at.readings; k += 6) {
           b[k] = b[k + 1] = b[k + 2] = '\xFF';
         }
       },
       "見出しの範囲が違います"},
      {"reading offsets",
       [&](std::string& b) {
         for (std::size_t r = at.readings; r < at.key_text; r += 4) PutU32(b, r, 0x001FFFFF);
       },
       "読みの範囲が違います"},
      {"reading kinds",
       [&](std::string& b) {
         for (std::size_t r = at.readings + 3; r < at.key_text; r += 4)
           b[r] = static_cast<char>(b[r] & 0xF3);
       },
       "読みの種類が違います"},
      {"kana bytes",
       [&](std::string& b) {
         for (std::size_t k = at.kana_text; k < b.size(); ++k) b[k] = 0;
       },
       "読みにかなでない文字があります"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    std::string bytes = good;
    damage.apply(bytes);
    try {
      const auto lexicon = KanjiLexicon::FromBytes(bytes, "/data/kanji_names.dat");
      for (const char* name : {"山田 太郎", "清浦奎吾", "小澤征悦", "佐藤花子"})
        sorane::ReadKanjiName(lexicon, name);
      ADD_FAILURE() << "no error";
    } catch (const sorane::Error& error) {
      EXPECT_EQ(
          std::string(error.what()),
          std::string("ファイル /data/kanji_names.dat の形式が正しくありません: ") + damage.why);
    }
  }
}

}  // namespace
