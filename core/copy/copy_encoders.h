// Copy: a code list put into one of four text patterns. The encoders are
// pure functions from a code list to the text a clipboard holds; the window
// hands their result to the desktop's clipboard. A code of 0 stands for no
// character and produces nothing in any pattern; 32 is a space.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/copy/euc_kr_table.h"
#include "core/hangul/code_list.h"

namespace sorane {

// The EUC-KR text. Each code becomes its pair in `table` (or stays itself),
// cut to 16 bits, and then: 32 gives one space; a value whose high byte is 0
// gives nothing; any other gives its high byte, then its low byte unless
// that is 0. So with no table 한 gives D5 5C.
std::string CopyAsEucKr(const CodeList& codes, const EucKrTable& table);

// The Unicode text: the low 16 bits of each code as one UTF-16 unit; a code
// whose low 16 bits are 0 gives nothing.
std::u16string CopyAsUnicode(const CodeList& codes);

// Decimal references, "&#54620;" for 0xD55C, a plain space for 32. A code
// is written whole, as a signed 32-bit value: -1 gives "&#-1;".
std::string CopyAsDecimalRef(const CodeList& codes);

// Hexadecimal references in lower case, "&#xd55c;" for 0xD55C, a plain
// space for 32. A code is written whole, as an unsigned 32-bit value: -1
// gives "&#xffffffff;".
std::string CopyAsHexRef(const CodeList& codes);

// What Copy places for one pattern.
struct CopyContent {
  // The 8-bit text: the EUC-KR bytes, or the references in ASCII.
  std::string text;
  // The Unicode text, for kUnicodeText only.
  std::optional<std::u16string> unicode;
  bool operator==(const CopyContent&) const = default;
};

// The content for `pattern` (a copy_pattern value), or nothing for a value
// outside kUnicodeText … kHexReferences.
std::optional<CopyContent> EncodeForCopy(const CodeList& codes, std::int32_t pattern,
                                         const EucKrTable& table);

}  // namespace sorane
