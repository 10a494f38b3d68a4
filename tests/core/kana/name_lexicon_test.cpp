#include "core/kana/name_lexicon.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/io/error.h"
#include "scratch_dir.h"

namespace sorane {
namespace {

const std::vector<NameLexicon::Entry> kEntries = {
    {U"さとう", 0b100}, {U"かわうち", 0}, {U"おおうち", 0b10}, {U"あ", 0}};

TEST(NameLexicon, EncodedEntriesAreFound) {
  NameLexicon lexicon;
  lexicon.LoadBytes(NameLexicon::Encode(kEntries));
  EXPECT_EQ(lexicon.size(), 4u);
  for (const auto& entry : kEntries) EXPECT_EQ(lexicon.Find(entry.reading), entry.long_vowels);
  EXPECT_FALSE(lexicon.Find(U"さと"));
  EXPECT_FALSE(lexicon.Find(U"さとうう"));
  EXPECT_FALSE(lexicon.Find(U""));
  EXPECT_EQ(lexicon.Entries().front().reading, U"あ");  // key order
}

TEST(NameLexicon, EncodeRefusesWhatTheLayoutCannotHold) {
  EXPECT_THROW(NameLexicon::Encode({{U"", 0}}), Error);
  EXPECT_THROW(NameLexicon::Encode({{std::u32string(33, U'あ'), 0}}), Error);
  EXPECT_THROW(NameLexicon::Encode({{U"あ", 0}, {U"あ", 1}}), Error);
}

// A damaged file is refused whole, and leaves the lexicon empty even when
// something was loaded before.
TEST(NameLexicon, DamagedBytesAreRefused) {
  const std::string good = NameLexicon::Encode(kEntries);
  std::string unsorted = NameLexicon::Encode({{U"あ", 0}, {U"い", 0}});
  std::swap(unsorted[15], unsorted[15 + 8]);  // あ and い trade places
  std::string huge_count = good;
  huge_count[11] = '\x7f';
  std::string empty_key = good;
  empty_key[12] = '\0';
  const std::string cases[] = {
      "",
      "SORNAME1",
      "SORNAME2" + good.substr(8),
      good.substr(0, good.size() - 1),
      good + "x",
      unsorted,
      huge_count,
      empty_key,
  };
  for (const std::string& bytes : cases) {
    NameLexicon lexicon;
    lexicon.LoadBytes(good);
    EXPECT_THROW(lexicon.LoadBytes(bytes), Error) << ::testing::PrintToString(bytes);
    EXPECT_EQ(lexicon.size(), 0u);
    EXPECT_FALSE(lexicon.Find(U"さとう"));
  }
}

// The bytes of a one-entry lexicon, whatever the entry holds.
std::string RawLexicon(std::u32string_view reading, std::uint32_t mask) {
  std::string key;
  for (const char32_t c : reading) {  // hiragana: three bytes each
    key += static_cast<char>(0xE0 | c >> 12);
    key += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    key += static_cast<char>(0x80 | (c & 0x3F));
  }
  std::string bytes = "SORNAME1";
  bytes += std::string("\1\0\0\0", 4);
  bytes += static_cast<char>(key.size());
  bytes += key;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(mask >> (8 * i));
  return bytes;
}

// Entries that break the layout are refused with the file named: a reading
// longer than a mask can cover, a mask that marks a kana that cannot be a
// long vowel or lies beyond the reading.
TEST(NameLexicon, EntriesThatBreakTheLayoutAreRefused) {
  EXPECT_NO_THROW(NameLexicon().LoadBytes(RawLexicon(U"さとう", 0b100)));
  // The longest reading the layout allows, its last kana long.
  EXPECT_NO_THROW(NameLexicon().LoadBytes(RawLexicon(std::u32string(32, U'う'), 1U << 31)));
  const struct {
    std::u32string reading;
    std::uint32_t mask;
  } cases[] = {
      {std::u32string(40, U'か'), 0},
      {U"さとう", 0b010},     // と cannot lengthen a vowel
      {U"さとう", 0b001},     // nor can the first kana
      {U"さとう", 1U << 31},  // beyond the reading
  };
  for (const auto& c : cases) {
    NameLexicon lexicon;
    try {
      lexicon.LoadBytes(RawLexicon(c.reading, c.mask), "/usr/lib/sorane/names.dat");
      ADD_FAILURE() << c.mask;
    } catch (const Error& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("ファイル /usr/lib/sorane/names.dat "))
          << error.what();
    }
    EXPECT_EQ(lexicon.size(), 0u);
  }
}

TEST(NameLexicon, Files) {
  testing::ScratchDir dir;
  NameLexicon lexicon;
  lexicon.LoadFile(dir / "none.dat");  // missing: empty, no error
  EXPECT_EQ(lexicon.size(), 0u);
  std::ofstream(dir / "names.dat", std::ios::binary) << NameLexicon::Encode(kEntries);
  lexicon.LoadFile(dir / "names.dat");
  EXPECT_EQ(lexicon.Find(U"さとう"), 0b100u);
  testing::BindUnixSocket(dir / "socket.dat");
  EXPECT_THROW(lexicon.LoadFile(dir / "socket.dat"), FileOpenError);
  std::filesystem::create_directory(dir / "folder.dat");  // reported, not taken for no file
  EXPECT_THROW(lexicon.LoadFile(dir / "folder.dat"), FileOpenError);
}

}  // namespace
}  // namespace sorane
