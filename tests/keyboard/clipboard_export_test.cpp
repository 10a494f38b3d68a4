// Copy: the four encoders byte for byte, and the copy sequence over the
// in-memory clipboard — what is placed for each pattern, when the buffer is
// cleared, and what is left when the clipboard or the memory fails.
#include "keyboard/clipboard_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <new>

#include "framework/memory_clipboard.h"

// Allocation failure on demand: the n-th allocation from now fails, once.
namespace {
std::atomic<long> g_allocations_before_failure{-1};

void* Allocate(std::size_t size) {
  const long left = g_allocations_before_failure.load();
  if (left == 0) {
    g_allocations_before_failure = -1;
    throw std::bad_alloc();
  }
  if (left > 0) g_allocations_before_failure = left - 1;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace sorane {
namespace {

using Format = MemoryClipboard::Format;
using ::testing::ElementsAre;

ClipboardBlock Bytes(std::string_view text) { return ClipboardBlock(text.begin(), text.end()); }

// The KS X 1001 table the build generates.
const TUni2Euc& KsTable() {
  static const TUni2Euc* table = [] {
    auto* loaded = new TUni2Euc;
    loaded->LoadTable(SORANE_EUC_TABLE);
    return loaded;
  }();
  return *table;
}

TEST(ClipboardEncoders, WriteEachCodeAsThePatternSays) {
  const struct {
    const char* what;
    CodeList snapshot;  // as GetCodes gives it, ending with 0
    std::string euc_kr;
    std::string unicode_block;
    std::string decimal;
    std::string hex;
  } cases[] = {
      {"한단",
       {0xD55C, 0xB2E8, 0},
       "\xC7\xD1\xB4\xDC",
       {"\x5C\xD5\xE8\xB2\0\0\0\0", 8},
       "&#54620;&#45800;",
       "&#xd55c;&#xb2e8;"},
      {"다 나",
       {0xB2E4, 32, 0xB098, 0},
       "\xB4\xD9 \xB3\xAA",
       {"\xE4\xB2\x20\0\x98\xB0\0\0\0\0", 10},
       "&#45796; &#45208;",
       "&#xb2e4; &#xb098;"},
      {"empty buffer", {0}, "", {"\0\0\0\0", 4}, "", ""},
      {"갂, outside KS X 1001: its own bytes",
       {0xAC02, 0},
       "\xAC\x02",
       {"\x02\xAC\0\0\0\0", 6},
       "&#44034;",
       "&#xac02;"},
      {"꼀: a zero low byte is left out",
       {0xAF00, 0},
       "\xAF",
       {"\x00\xAF\0\0\0\0", 6},
       "&#44800;",
       "&#xaf00;"},
      {"a 0 inside writes nothing",
       {0xD55C, 0, 0xB2E8, 0},
       "\xC7\xD1\xB4\xDC",
       {"\x5C\xD5\xE8\xB2\0\0\0\0\0\0", 10},
       "&#54620;&#45800;",
       "&#xd55c;&#xb2e8;"},
      {"beyond 16 bits: EUC-KR and UTF-16 use the low 16, references the whole value",
       {0x1D55C, 0x10020, 0},
       "\xC7\xD1 ",
       {"\x5C\xD5\x20\0\0\0\0\0", 8},
       "&#120156;&#65568;",
       "&#x1d55c;&#x10020;"},
      {"negative and extreme values",
       {-1, INT32_MIN, INT32_MAX, 0},
       "\xFF\xFF\xFF\xFF",
       {"\xFF\xFF\xFF\xFF\0\0\0\0\0\0", 10},
       "&#-1;&#-2147483648;&#2147483647;",
       "&#xffffffff;&#x80000000;&#x7fffffff;"},
      {"low 16 bits 0 cannot end the Unicode text early",
       {0x10000, 0xD55C, 0},
       "\xC7\xD1",
       {"\x5C\xD5\0\0\0\0\0\0", 8},
       "&#65536;&#54620;",
       "&#x10000;&#xd55c;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopyAsEucKr(c.snapshot, KsTable()), c.euc_kr) << c.what;
    EXPECT_EQ(CopyAsUnicode(c.snapshot), Bytes(c.unicode_block)) << c.what;
    EXPECT_EQ(CopyAsDecimalRef(c.snapshot), c.decimal) << c.what;
    EXPECT_EQ(CopyAsHexRef(c.snapshot), c.hex) << c.what;
  }
}

TEST(ClipboardEncoders, WithoutATableEucKrIsEachCodesOwnBytes) {
  const TUni2Euc no_table;
  EXPECT_EQ(CopyAsEucKr({0xD55C, 0xB2E8, 32, 0}, no_table), "\xD5\x5C\xB2\xE8 ");
}

TEST(ClipboardEncoders, ReferencesGrowWithTheirLongestValues) {
  const CodeList snapshot(1000, INT32_MIN);
  EXPECT_EQ(CopyAsDecimalRef(snapshot).size(), 1000 * std::string("&#-2147483648;").size());
  EXPECT_EQ(CopyAsHexRef(snapshot).size(), 1000 * std::string("&#x80000000;").size());
}

class CopyBufferTest : public ::testing::Test {
 protected:
  CopyBufferTest() {
    system_.Open();
    system_.Place(kFormerContent.format, kFormerContent.bytes);
    system_.Close();
    buffer_.CommittedCodes = {0xD55C, 0xB2E8};  // 한단
  }

  void Copy(std::int32_t pattern, std::int32_t clear_on_copy = 0) {
    const TPatternSettings settings{pattern, clear_on_copy, tpUnicode, 0};
    CopyBuffer(buffer_, settings, KsTable(), clipboard_, [this] {
      ++clears_;
      buffer_.Clear();
    });
  }

  const Format kFormerContent{CF_TEXT, Bytes({"old\0", 4})};
  MemoryClipboard system_;
  TClipboard clipboard_{system_};
  TKeyboard buffer_;
  int clears_ = 0;
};

const Format kHanDanEucKr{CF_TEXT, Bytes({"\xC7\xD1\xB4\xDC\0", 5})};

// What a copy of 한단 leaves on the clipboard, in the order placed.
std::vector<Format> HanDanFormats(std::int32_t pattern) {
  switch (pattern) {
    case tpUnicode:
      return {kHanDanEucKr, {CF_UNICODETEXT, Bytes({"\x5C\xD5\xE8\xB2\0\0\0\0", 8})}};
    case tpEucKr:
      return {kHanDanEucKr};
    case tpDecimalRef:
      return {{CF_TEXT, Bytes({"&#54620;&#45800;\0", 17})}};
    case tpHexRef:
      return {{CF_TEXT, Bytes({"&#xd55c;&#xb2e8;\0", 17})}};
  }
  return {};
}

constexpr std::int32_t kPatterns[] = {tpUnicode, tpEucKr, tpDecimalRef, tpHexRef};

TEST_F(CopyBufferTest, PlacesThePatternsFormatsInOneOpening) {
  for (const std::int32_t pattern : kPatterns) {
    Copy(pattern);
    EXPECT_EQ(system_.Formats(), HanDanFormats(pattern)) << "pattern " << pattern;
    EXPECT_FALSE(system_.IsOpen());
  }
  EXPECT_EQ(clears_, 0);
  EXPECT_EQ(buffer_.CommittedCodes, CodeList({0xD55C, 0xB2E8}));
}

TEST_F(CopyBufferTest, AnEmptyBufferPlacesEmptyText) {
  buffer_.Clear();
  Copy(tpUnicode);
  EXPECT_THAT(system_.Formats(),
              ElementsAre(Format{CF_TEXT, {0}}, Format{CF_UNICODETEXT, {0, 0, 0, 0}}));
}

TEST_F(CopyBufferTest, ClearsOnlyForClearOnCopyExactlyOne) {
  for (const std::int32_t clear_on_copy : {0, 2, -1}) {
    Copy(tpEucKr, clear_on_copy);
    Copy(tpEucKr, clear_on_copy);
    EXPECT_THAT(system_.Formats(), ElementsAre(kHanDanEucKr)) << clear_on_copy;
  }
  EXPECT_EQ(clears_, 0);

  Copy(tpEucKr, 1);
  EXPECT_THAT(system_.Formats(), ElementsAre(kHanDanEucKr)) << "cleared after copying";
  EXPECT_EQ(clears_, 1);
  Copy(tpEucKr, 1);
  EXPECT_THAT(system_.Formats(), ElementsAre(Format{CF_TEXT, {0}}));
}

TEST_F(CopyBufferTest, AnUnknownPatternLeavesTheClipboardAloneButStillClears) {
  system_.SetHeldElsewhere(true);  // so opening it would raise
  for (const std::int32_t pattern : {4, -1}) {
    Copy(pattern, 0);
    EXPECT_THAT(system_.Formats(), ElementsAre(kFormerContent));
    EXPECT_EQ(clears_, 0);
  }
  Copy(4, 1);
  EXPECT_EQ(clears_, 1);
  EXPECT_THAT(system_.Formats(), ElementsAre(kFormerContent));
}

TEST_F(CopyBufferTest, AClipboardHeldElsewhereStopsTheCopyBeforeTheClear) {
  system_.SetHeldElsewhere(true);
  for (const std::int32_t pattern : kPatterns) {
    EXPECT_THROW(Copy(pattern, 1), ClipboardOpenError) << pattern;
  }
  EXPECT_THAT(system_.Formats(), ElementsAre(kFormerContent));
  EXPECT_FALSE(clipboard_.IsOpen());
  EXPECT_EQ(clears_, 0);
  EXPECT_EQ(buffer_.CommittedCodes, CodeList({0xD55C, 0xB2E8}));
}

// Every allocation of a copy is made to fail in turn: each failure is
// reported, places nothing and leaves the clipboard closed, until the copy
// has no allocation left to fail and succeeds.
TEST_F(CopyBufferTest, AFailedAllocationPlacesNothingAndLeavesTheClipboardClosed) {
  const TUni2Euc& table = KsTable();
  for (const std::int32_t pattern : kPatterns) {
    long failures = 0;
    for (long n = 0;; ++n) {
      MemoryClipboard system;
      system.Open();
      system.Place(kFormerContent.format, kFormerContent.bytes);
      system.Close();
      TClipboard clipboard(system);
      bool cleared = false;
      const std::function<void()> clear = [&cleared] { cleared = true; };
      const TPatternSettings settings{pattern, 1, tpUnicode, 0};

      g_allocations_before_failure = n;
      try {
        CopyBuffer(buffer_, settings, table, clipboard, clear);
        g_allocations_before_failure = -1;
        EXPECT_EQ(system.Formats(), HanDanFormats(pattern));
        EXPECT_TRUE(cleared);
        break;
      } catch (const ClipboardMemoryError& error) {
        g_allocations_before_failure = -1;
        ++failures;
        EXPECT_STREQ(error.what(), "クリップボード用のメモリを確保できません");
        EXPECT_THAT(system.Formats(), ElementsAre(kFormerContent)) << "allocation " << n;
        EXPECT_FALSE(system.IsOpen()) << "allocation " << n;
        EXPECT_FALSE(clipboard.IsOpen()) << "allocation " << n;
        EXPECT_FALSE(cleared);
      }
    }
    EXPECT_GT(failures, 0) << "pattern " << pattern << ": no allocation was made to fail";
  }
}

}  // namespace
}  // namespace sorane
