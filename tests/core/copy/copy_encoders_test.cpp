// Copy: the four encoders byte for byte, and what each pattern places.
#include "core/copy/copy_encoders.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/settings/settings_block.h"

namespace sorane {
namespace {

// The KS X 1001 table the build generates.
const EucKrTable& KsTable() {
  static const EucKrTable* table = [] {
    auto* loaded = new EucKrTable;
    loaded->LoadTable(SORANE_EUC_TABLE);
    return loaded;
  }();
  return *table;
}

TEST(ClipboardEncoders, WriteEachCodeAsThePatternSays) {
  const struct {
    const char* what;
    CodeList codes;
    std::string euc_kr;
    std::u16string unicode;
    std::string decimal;
    std::string hex;
  } cases[] = {
      {"한단",
       {0xD55C, 0xB2E8, 0},
       "\xC7\xD1\xB4\xDC",
       u"한단",
       "&#54620;&#45800;",
       "&#xd55c;&#xb2e8;"},
      {"다 나",
       {0xB2E4, 32, 0xB098, 0},
       "\xB4\xD9 \xB3\xAA",
       u"다 나",
       "&#45796; &#45208;",
       "&#xb2e4; &#xb098;"},
      {"empty buffer", {0}, "", u"", "", ""},
      {"갂, outside KS X 1001: its own bytes",
       {0xAC02, 0},
       "\xAC\x02",
       u"\xAC02",
       "&#44034;",
       "&#xac02;"},
      {"꼀: a zero low byte is left out", {0xAF00, 0}, "\xAF", u"\xAF00", "&#44800;", "&#xaf00;"},
      {"a 0 inside writes nothing",
       {0xD55C, 0, 0xB2E8, 0},
       "\xC7\xD1\xB4\xDC",
       u"한단",
       "&#54620;&#45800;",
       "&#xd55c;&#xb2e8;"},
      {"beyond 16 bits: EUC-KR and UTF-16 use the low 16, references the whole value",
       {0x1D55C, 0x10020, 0},
       "\xC7\xD1 ",
       u"한 ",
       "&#120156;&#65568;",
       "&#x1d55c;&#x10020;"},
      {"negative and extreme values",
       {-1, INT32_MIN, INT32_MAX, 0},
       "\xFF\xFF\xFF\xFF",
       u"\xFFFF\xFFFF",
       "&#-1;&#-2147483648;&#2147483647;",
       "&#xffffffff;&#x80000000;&#x7fffffff;"},
      {"low 16 bits 0 cannot end the Unicode text early",
       {0x10000, 0xD55C, 0},
       "\xC7\xD1",
       u"한",
       "&#65536;&#54620;",
       "&#x10000;&#xd55c;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopyAsEucKr(c.codes, KsTable()), c.euc_kr) << c.what;
    EXPECT_EQ(CopyAsUnicode(c.codes), c.unicode) << c.what;
    EXPECT_EQ(CopyAsDecimalRef(c.codes), c.decimal) << c.what;
    EXPECT_EQ(CopyAsHexRef(c.codes), c.hex) << c.what;
  }
}

TEST(ClipboardEncoders, WithoutATableEucKrIsEachCodesOwnBytes) {
  const EucKrTable no_table;
  EXPECT_EQ(CopyAsEucKr({0xD55C, 0xB2E8, 32, 0}, no_table), "\xD5\x5C\xB2\xE8 ");
}

TEST(ClipboardEncoders, ReferencesGrowWithTheirLongestValues) {
  const CodeList codes(1000, INT32_MIN);
  EXPECT_EQ(CopyAsDecimalRef(codes).size(), 1000 * std::string("&#-2147483648;").size());
  EXPECT_EQ(CopyAsHexRef(codes).size(), 1000 * std::string("&#x80000000;").size());
}

TEST(EncodeForCopy, EachPatternPlacesItsTexts) {
  const CodeList han_dan{0xD55C, 0xB2E8};
  const std::string euc_kr = "\xC7\xD1\xB4\xDC";
  EXPECT_EQ(EncodeForCopy(han_dan, kUnicodeText, KsTable()), (CopyContent{euc_kr, u"한단"}));
  EXPECT_EQ(EncodeForCopy(han_dan, kEucKrText, KsTable()), (CopyContent{euc_kr, std::nullopt}));
  EXPECT_EQ(EncodeForCopy(han_dan, kDecimalReferences, KsTable()),
            (CopyContent{"&#54620;&#45800;", std::nullopt}));
  EXPECT_EQ(EncodeForCopy(han_dan, kHexReferences, KsTable()),
            (CopyContent{"&#xd55c;&#xb2e8;", std::nullopt}));
  for (const std::int32_t unknown : {4, -1, INT32_MAX})
    EXPECT_EQ(EncodeForCopy(han_dan, unknown, KsTable()), std::nullopt) << unknown;
}

}  // namespace
}  // namespace sorane
