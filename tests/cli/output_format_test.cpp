// The unicode format writes the Unicode text the Unicode copy pattern
// places, straight from the codes: it must match that text read as UTF-16,
// surrogates and left-out codes included.
#include "cli/output_format.h"

#include <gtest/gtest.h>
#include <unicode/ustring.h>

#include <string>
#include <vector>

#include "core/copy/copy_encoders.h"

namespace sorane::cli {
namespace {

// The copied text as a paste target reads it, in UTF-8.
std::string CopiedText(const CodeList& codes) {
  const std::u16string units = CopyAsUnicode(codes);
  std::string utf8(units.size() * 3 + 1, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(utf8.data(), static_cast<int32_t>(utf8.size()), &length,
                     reinterpret_cast<const UChar*>(units.data()),
                     static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &status);
  utf8.resize(static_cast<std::size_t>(length));
  return utf8;
}

TEST(UnicodeFormat, WritesTheCopiedUnicodeText) {
  const std::vector<CodeList> cases = {
      {0xD55C, 32, 0xB2E8},
      {},
      {0, 0x10000, 0x41, 0},           // codes whose low 16 bits are 0 are left out
      {0xD83D, 0xDE00},                // a surrogate pair
      {0xD83D, 0x20000, 0xDE00},       // still a pair: the code between is left out
      {0xD83D},                        // a lead surrogate at the end
      {0xDE00, 0x41},                  // a trail surrogate alone
      {0xD83D, 0x41, 0xDBFF, 0xDFFF},  // a lead followed by no trail, then a pair
      {-1, 0x7FFFFFFF, static_cast<std::int32_t>(0x8000D55C)},  // only the low 16 bits count
  };
  const EucKrTable no_table;
  for (const CodeList& codes : cases) {
    std::string out;
    AppendFormatted(codes, OutputFormat::kUnicode, no_table, out);
    EXPECT_EQ(out, CopiedText(codes)) << ::testing::PrintToString(codes);
  }
}

}  // namespace
}  // namespace sorane::cli
