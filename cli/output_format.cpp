#include "cli/output_format.h"

#include <unicode/ustring.h>

#include <charconv>

#include "keyboard/clipboard_export.h"

namespace sorane::cli {
namespace {

// The CF_UNICODETEXT block (UTF-16LE, ended by a 0 unit) as UTF-8. A
// surrogate without its partner becomes U+FFFD.
void AppendUnicodeBlock(const ClipboardBlock& block, std::string& out) {
  const std::u16string units = UnicodeBlockText(block);
  const std::size_t start = out.size();
  out.resize(start + 3 * units.size());
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data() + start, static_cast<int32_t>(out.size() - start), &length,
                     reinterpret_cast<const UChar*>(units.data()),
                     static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &status);
  out.resize(U_FAILURE(status) ? start : start + static_cast<std::size_t>(length));
}

void AppendDecimalCodes(const CodeList& codes, std::string& out) {
  char digits[16];
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) out += ' ';
    const auto result = std::to_chars(digits, digits + sizeof digits, codes[i]);
    out.append(digits, result.ptr);
  }
}

// The CF_TEXT bytes Copy places in `pattern`, without their terminating zero.
void AppendCopiedText(const CodeList& codes, TTextPattern pattern, const TUni2Euc& table,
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

void AppendFormatted(const CodeList& codes, OutputFormat format, const TUni2Euc& table,
                     std::string& out) {
  switch (format) {
    case OutputFormat::kUnicode:
      // Only the Unicode text of that pattern: its EUC-KR text is not wanted.
      AppendUnicodeBlock(CopyAsUnicode(codes), out);
      break;
    case OutputFormat::kCodes:
      AppendDecimalCodes(codes, out);
      break;
    case OutputFormat::kEucKr:
      AppendCopiedText(codes, tpEucKr, table, out);
      break;
    case OutputFormat::kDecimalRef:
      AppendCopiedText(codes, tpDecimalRef, table, out);
      break;
    case OutputFormat::kHexRef:
      AppendCopiedText(codes, tpHexRef, table, out);
      break;
  }
}

}  // namespace sorane::cli
