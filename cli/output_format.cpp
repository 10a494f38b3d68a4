#include "cli/output_format.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <charconv>

#include "core/copy/copy_encoders.h"
#include "core/settings/settings_block.h"
#include "core/text/utf8_text.h"

namespace sorane::cli {
namespace {

// The Unicode text Copy places for `codes`, as UTF-8:
// the low 16 bits of each code as a UTF-16 unit, codes whose low 16 bits are
// 0 left out; a surrogate without its partner
// becomes U+FFFD.
void AppendUnicodeText(const CodeList& codes, std::string& out) {
  const auto unit = [&codes](std::size_t i) {
    return static_cast<char16_t>(static_cast<std::uint32_t>(codes[i]) & 0xFFFF);
  };
  // Room for the longest text first, written in place and cut to size after:
  // an append per character cost a library copy call each.
  const std::size_t start = out.size();
  out.resize(start + codes.size() * U8_MAX_LENGTH);
  std::size_t end = start;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    char16_t lead = unit(i);
    if (lead == 0) continue;
    UChar32 c = lead;
    if (U16_IS_SURROGATE(lead)) {
      // The partner is the next unit the text holds, past any left out.
      std::size_t next = i + 1;
      while (next < codes.size() && unit(next) == 0) ++next;
      if (U16_IS_SURROGATE_LEAD(lead) && next < codes.size() && U16_IS_TRAIL(unit(next))) {
        c = U16_GET_SUPPLEMENTARY(lead, unit(next));
        i = next;
      } else {
        c = 0xFFFD;
      }
    }
    end += utf8::Write(static_cast<char32_t>(c), out.data() + end);
  }
  out.resize(end);
}

void AppendDecimalCodes(const CodeList& codes, std::string& out) {
  char digits[16];
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) out += ' ';
    const auto result = std::to_chars(digits, digits + sizeof digits, codes[i]);
    out.append(digits, result.ptr);
  }
}

// The 8-bit text Copy places in `pattern`.
void AppendCopiedText(const CodeList& codes, TextPattern pattern, const EucKrTable& table,
                      std::string& out) {
  const std::optional<CopyContent> content = EncodeForCopy(codes, pattern, table);
  if (content) out += content->text;
}

}  // namespace

std::optional<OutputFormat> ParseOutputFormat(std::string_view name) {
  if (name == "unicode") return OutputFormat::kUnicode;
  if (name == "codes") return OutputFormat::kCodes;
  if (name == "euckr") return OutputFormat::kEucKr;
  if (name == "dec") return OutputFormat::kDecimalRef;
  if (name == "hex") return OutputFormat::kHexRef;
  return std::nullopt;
}

void AppendFormatted(const CodeList& codes, OutputFormat format, const EucKrTable& table,
                     std::string& out) {
  switch (format) {
    case OutputFormat::kUnicode:
      // Only the Unicode text of that pattern: its EUC-KR text is not wanted.
      AppendUnicodeText(codes, out);
      break;
    case OutputFormat::kCodes:
      AppendDecimalCodes(codes, out);
      break;
    case OutputFormat::kEucKr:
      AppendCopiedText(codes, kEucKrText, table, out);
      break;
    case OutputFormat::kDecimalRef:
      AppendCopiedText(codes, kDecimalReferences, table, out);
      break;
    case OutputFormat::kHexRef:
      AppendCopiedText(codes, kHexReferences, table, out);
      break;
  }
}

}  // namespace sorane::cli
