#include "cli/output_format.h"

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
  constexpr std::size_t kMaxUtf8Length = 4;
  const auto is_lead = [](char16_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  const auto is_trail = [](char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  out.resize(start + codes.size() * kMaxUtf8Length);
  std::size_t end = start;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char16_t lead = unit(i);
    if (lead == 0) continue;
    char32_t c = lead;
    if (is_lead(lead) || is_trail(lead)) {
      // The partner is the next unit the text holds, past any left out.
      std::size_t next = i + 1;
      while (next < codes.size() && unit(next) == 0) ++next;
      if (is_lead(lead) && next < codes.size() && is_trail(unit(next))) {
        c = 0x10000 + ((static_cast<char32_t>(lead) - 0xD800) << 10) +
            (static_cast<char32_t>(unit(next)) - 0xDC00);
        i = next;
      } else {
        c = utf8::kReplacementCharacter;
      }
    }
    end += utf8::Write(c, out.data() + end);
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
