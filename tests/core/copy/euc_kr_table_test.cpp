// The EUC-KR code table: lookups with the first pair winning, loading files
// that do not match their count, and the generated euc2uni.dll against ICU.
#include "core/copy/euc_kr_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/io/error.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace sorane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

struct Record {
  std::uint16_t euc;
  std::uint16_t uni;
};

std::string Int32Bytes(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}

// A table file as the layout has it: the count, then (EUC-KR, UTF-16) pairs
// of little-endian 16-bit values.
std::string TableBytes(std::int32_t count, const std::vector<Record>& records) {
  std::string bytes = Int32Bytes(count);
  for (const Record& r : records) {
    bytes += {static_cast<char>(r.euc), static_cast<char>(r.euc >> 8), static_cast<char>(r.uni),
              static_cast<char>(r.uni >> 8)};
  }
  return bytes;
}

class EucTableFile : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& bytes) const {
    return scratch_.Write(name, bytes);
  }

  sorane::testing::ScratchDir scratch_;
  const std::filesystem::path dir_ = scratch_.path();
};

TEST_F(EucTableFile, LooksUpBothWaysAndTheFirstPairInFileOrderWins) {
  EucKrTable table;
  table.LoadTable(Write("euc2uni.dll", TableBytes(4, {{0xB0A1, 0xAC00},
                                                      {0xC7D1, 0xD55C},
                                                      {0xB4DC, 0xD55C},  // later: never used
                                                      {0xC7D1, 0xB2E8}})));
  EXPECT_TRUE(table.HasTable());
  EXPECT_EQ(table.PairCount(), 4u);

  const struct {
    std::int32_t code;
    std::int32_t euc;
  } to_euc[] = {
      {0xD55C, 0xC7D1},    // the earlier of two pairs for 한
      {0xB2E8, 0xC7D1},    // a repeated EUC-KR code still pairs its own value
      {0xAC01, 0xAC01},    // no pair: the code itself
      {0x1D55C, 0xC7D1},   // only the low 16 bits are looked up
      {0x1AC01, 0x1AC01},  // ... but a miss returns all 32 bits
      {-1, -1},           {0, 0},
  };
  for (const auto& c : to_euc) EXPECT_EQ(table.UniToEuc(c.code), c.euc) << std::hex << c.code;

  EXPECT_EQ(table.EucToUni(0xB0A1), 0xAC00);
  EXPECT_EQ(table.EucToUni(0xC7D1), 0xD55C);  // the earlier of two pairs
  EXPECT_EQ(table.EucToUni(0xB4DC), 0xD55C);
  EXPECT_EQ(table.EucToUni(0xB0A2), 32);  // no pair: a space
}

TEST_F(EucTableFile, UniListToEucAppendsCodesCutTo16Bits) {
  EucKrTable table;
  table.LoadTable(Write("euc2uni.dll", TableBytes(1, {{0xC7D1, 0xD55C}})));
  CodeList destination = {7};
  table.UniListToEuc({0xD55C, 0x1AC01, 0, 32, -1, 0x1D55C}, destination);
  EXPECT_THAT(destination, ElementsAre(7, 0xC7D1, 0xAC01, 0, 32, 0xFFFF, 0xC7D1));
}

TEST_F(EucTableFile, NoFileLeavesAnEmptyTableThatPassesCodesThrough) {
  EucKrTable table;
  table.LoadIfPresent(dir_ / "missing.dll");
  table.LoadIfPresent(dir_);  // a directory counts as no file
  EXPECT_FALSE(table.HasTable());
  EXPECT_EQ(table.UniToEuc(0xD55C), 0xD55C);
  EXPECT_EQ(table.EucToUni(0xC7D1), 32);
  CodeList destination;
  table.UniListToEuc({0xD55C, 0x1B2E8}, destination);
  EXPECT_THAT(destination, ElementsAre(0xD55C, 0xB2E8));
}

TEST_F(EucTableFile, KeepsOnlyTheRecordsTheFileReallyHolds) {
  const std::string two = TableBytes(2, {{0xB0A1, 0xAC00}, {0xC7D1, 0xD55C}}).substr(4);
  const struct {
    const char* what;
    std::string bytes;
    std::size_t pairs;
  } cases[] = {
      {"empty file", "", 0},
      {"shorter than the count", std::string("\x02\x00\x00", 3), 0},
      {"count 0", Int32Bytes(0) + two, 0},
      {"count -1", Int32Bytes(-1) + two, 0},
      {"count beyond the records", Int32Bytes(3) + two, 2},
      {"last record cut short", Int32Bytes(2) + two.substr(0, 6), 1},
      {"huge count", Int32Bytes(0x7FFFFFFF) + two, 2},
      {"bytes after the counted records", Int32Bytes(1) + two, 1},
  };
  for (const auto& c : cases) {
    EucKrTable table;
    table.LoadTable(Write("euc2uni.dll", c.bytes));
    EXPECT_EQ(table.PairCount(), c.pairs) << c.what;
    EXPECT_EQ(table.HasTable(), c.pairs > 0) << c.what;
    EXPECT_EQ(table.UniToEuc(0xAC00), c.pairs >= 1 ? 0xB0A1 : 0xAC00) << c.what;
    EXPECT_EQ(table.UniToEuc(0xD55C), c.pairs >= 2 ? 0xC7D1 : 0xD55C) << c.what;
  }
}

TEST_F(EucTableFile, LoadingReplacesTheTable) {
  EucKrTable table;
  table.LoadTable(Write("first.dll", TableBytes(1, {{0xB0A1, 0xAC00}})));
  table.LoadTable(Write("second.dll", TableBytes(1, {{0xC7D1, 0xD55C}})));
  EXPECT_EQ(table.PairCount(), 1u);
  EXPECT_EQ(table.UniToEuc(0xAC00), 0xAC00);
  EXPECT_EQ(table.UniToEuc(0xD55C), 0xC7D1);
}

TEST_F(EucTableFile, AFileThatCannotBeReadRaisesAndLeavesTheTableEmpty) {
  const fs::path socket = dir_ / "euc2uni.dll";
  sorane::testing::BindUnixSocket(socket);
  EucKrTable table;
  table.LoadTable(Write("good.dll", TableBytes(1, {{0xB0A1, 0xAC00}})));
  try {
    table.LoadIfPresent(socket);
    FAIL() << "no error for a file that cannot be opened";
  } catch (const FileOpenError& error) {
    EXPECT_EQ(std::string(error.what()), "ファイル " + socket.string() + " は開けません");
  }
  EXPECT_FALSE(table.HasTable());

  table.LoadTable(dir_ / "good.dll");
  EXPECT_THROW(table.LoadTable(dir_), FileNotRegularError);
  EXPECT_FALSE(table.HasTable());
  EXPECT_EQ(table.UniToEuc(0xAC00), 0xAC00);
}

// A table that never ends, or is larger than any sound one, is refused
// unread instead of being read without end.
TEST_F(EucTableFile, RefusesEndlessAndOversizedFiles) {
  const fs::path urandom = dir_ / "euc2uni.dll";
  fs::create_symlink("/dev/urandom", urandom);
  EucKrTable table;
  EXPECT_THROW(table.LoadIfPresent(urandom), FileNotRegularError);
  EXPECT_FALSE(table.HasTable());

  const std::string largest = TableBytes(0x10000, std::vector<Record>(0x10000, {0xB0A1, 0xAC00}));
  table.LoadTable(Write("largest.dll", largest));
  EXPECT_EQ(table.PairCount(), 0x10000u);
  EXPECT_THROW(table.LoadTable(Write("larger.dll", largest + '\0')), FileTooLargeError);
  EXPECT_FALSE(table.HasTable());
}

// The generated euc2uni.dll: every syllable as ICU's EUC-KR converter writes
// it, and the rest of KS X 1001 besides.
class GeneratedTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new EucKrTable;
    table_->LoadTable(SORANE_EUC_TABLE);
  }
  static void TearDownTestSuite() { delete table_; }

  // ICU's EUC-KR bytes for one character as a 16-bit code, or nothing.
  static std::optional<std::int32_t> IcuEucKr(char16_t unit) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("EUC-KR", &status);
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    char bytes[4];
    const UChar units[1] = {unit};
    const int32_t length = ucnv_fromUChars(converter, bytes, sizeof bytes, units, 1, &status);
    ucnv_close(converter);
    if (U_FAILURE(status) || length != 2) return std::nullopt;
    return (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
  }

  static EucKrTable* table_;
};

EucKrTable* GeneratedTable::table_ = nullptr;

TEST_F(GeneratedTable, PairsEverySyllableAsTheConverterDoes) {
  int paired = 0;
  for (char16_t syllable = 0xAC00; syllable <= 0xD7A3; ++syllable) {
    const std::optional<std::int32_t> expected = IcuEucKr(syllable);
    ASSERT_EQ(table_->UniToEuc(syllable), expected.value_or(syllable)) << std::hex << +syllable;
    if (expected) {
      ++paired;
      EXPECT_EQ(table_->EucToUni(static_cast<std::uint16_t>(*expected)), syllable);
    }
  }
  EXPECT_EQ(paired, 2350);
  EXPECT_EQ(table_->UniToEuc(u'한'), 0xC7D1);
  EXPECT_EQ(table_->UniToEuc(u'단'), 0xB4DC);
  EXPECT_EQ(table_->UniToEuc(u'갂'), 0xAC02);  // outside KS X 1001
}

TEST_F(GeneratedTable, HoldsSymbolsJamoAndHanjaToo) {
  EXPECT_EQ(table_->PairCount(), 8224u);        // all of KS X 1001
  EXPECT_EQ(table_->EucToUni(0xA1A1), 0x3000);  // ideographic space
  EXPECT_EQ(table_->EucToUni(0xA4A1), 0x3131);  // ㄱ, compatibility jamo
  EXPECT_EQ(table_->EucToUni(0xCAA1), 0x4F3D);  // 伽, the first Hanja
  EXPECT_EQ(table_->EucToUni(0xC9A1), 32);      // user-defined row: no pair
}

TEST_F(GeneratedTable, FileHasTheRecordLayout) {
  std::ifstream in(SORANE_EUC_TABLE, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), 4 + 4 * 8224u);
  EXPECT_EQ(bytes.substr(0, 4), Int32Bytes(8224));
  // 가 (B0 A1, U+AC00) as the four bytes A1 B0 00 AC, on a record boundary.
  const std::size_t ga = bytes.find(std::string("\xA1\xB0\x00\xAC", 4));
  ASSERT_NE(ga, std::string::npos);
  EXPECT_EQ(ga % 4, 0u);
}

}  // namespace
}  // namespace sorane
