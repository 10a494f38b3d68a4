#include "cli/output_format.h"

#include <charconv>

namespace sorane::cli {
namespace {

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The text the clipboard's Unicode format would hold — each code other than 0
// as one UTF-16 unit of its low 16 bits — as UTF-8. A surrogate without its
// partner becomes U+FFFD.
void AppendUnicode(const CodeList& codes, std::string& out) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char32_t unit = static_cast<std::uint32_t>(codes[i]) & 0xFFFF;
    if (unit == 0) continue;
    if (IsHighSurrogate(unit) && i + 1 < codes.size()) {
      const char32_t next = static_cast<std::uint32_t>(codes[i + 1]) & 0xFFFF;
      if (IsLowSurrogate(next)) {
        AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), out);
        ++i;
        continue;
      }
    }
    AppendUtf8(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? 0xFFFD : unit, out);
  }
}

void AppendDecimalCodes(const CodeList& codes, std::string& out) {
  char digits[16];
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) out += ' ';
    const auto result = std::to_chars(digits, digits + sizeof digits, codes[i]);
    out.append(digits, result.ptr);
  }
}

}  // namespace

std::optional<OutputFormat> ParseOutputFormat(std::string_view name) {
  if (name == "unicode") return OutputFormat::kUnicode;
  if (name == "codes") return OutputFormat::kCodes;
  return std::nullopt;
}

void AppendFormatted(const CodeList& codes, OutputFormat format, std::string& out) {
  switch (format) {
    case OutputFormat::kUnicode:
      AppendUnicode(codes, out);
      break;
    case OutputFormat::kCodes:
      AppendDecimalCodes(codes, out);
      break;
  }
}

}  // namespace sorane::cli
