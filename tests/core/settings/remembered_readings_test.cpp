// The readings the user chose, kept in readings.txt: they come back in the
// next run, lines that are not readings are skipped, and nothing that is
// not a reading in hiragana is kept.
#include "core/settings/remembered_readings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/io/error.h"
#include "scratch_dir.h"

namespace sorane {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RememberedReadings, KeptForTheNextRunInTheSettingsFolder) {
  testing::ScratchDir scratch;
  // The folder is made on the way, as for hansok.dat.
  const fs::path path = scratch.path() / "config" / "sorane" / RememberedReadings::kFileName;
  {
    RememberedReadings first(path);
    first.Load();  // no file yet: nothing
    EXPECT_EQ(first.size(), 0u);
    first.Remember(U"汰門", U"たもん");
    first.Remember(U"山田", U"やまた");
    first.Remember(U"山田", U"やまだ");  // chosen again: the later one
  }
  EXPECT_EQ(Read(path), "山田\tやまだ\n汰門\tたもん\n");
  RememberedReadings second(path);
  second.Load();
  EXPECT_EQ(second.Find(U"汰門"), U"たもん");
  EXPECT_EQ(second.Find(U"山田"), U"やまだ");
  EXPECT_FALSE(second.Find(U"太郎"));
}

TEST(RememberedReadings, OnlyReadingsInHiraganaAreKept) {
  testing::ScratchDir scratch;
  const fs::path path = scratch.path() / RememberedReadings::kFileName;
  std::ofstream(path, std::ios::binary)
      << "汰門\tたもん\r\nno tab\n空\t\n\tからの名\n太郎\tTaro\n花子\tはなこ";
  RememberedReadings readings(path);
  readings.Load();
  EXPECT_EQ(readings.size(), 2u);
  EXPECT_EQ(readings.Find(U"花子"), U"はなこ");
  for (const std::u32string_view bad : {U"Taro", U"", U"た\tろう", U"タロウ"})
    EXPECT_THROW(readings.Remember(U"太郎", bad), Error);
  EXPECT_FALSE(readings.Find(U"太郎"));
}

// Two windows open at once: each keeps the other's readings. A file that
// could not be read is never overwritten by what one run chose.
TEST(RememberedReadings, ASaveKeepsWhatTheFileHolds) {
  testing::ScratchDir scratch;
  const fs::path path = scratch.path() / RememberedReadings::kFileName;
  RememberedReadings first(path), second(path);
  first.Load();
  second.Load();
  first.Remember(U"汰門", U"たもん");
  second.Remember(U"拳士", U"けんし");
  first.Remember(U"山田", U"やまだ");
  EXPECT_EQ(Read(path), "山田\tやまだ\n拳士\tけんし\n汰門\tたもん\n");
  EXPECT_EQ(first.Find(U"拳士"), U"けんし");

  const std::string too_large(RememberedReadings::kMaxFileSize + 1, 'x');
  std::ofstream(path, std::ios::binary) << too_large;
  RememberedReadings third(path);
  EXPECT_THROW(third.Load(), FileTooLargeError);
  EXPECT_THROW(third.Remember(U"花子", U"はなこ"), FileTooLargeError);
  EXPECT_EQ(third.Find(U"花子"), U"はなこ");  // for this run
  EXPECT_EQ(Read(path), too_large);
}

}  // namespace
}  // namespace sorane
