#include "cli/name_warnings.h"

#include <unicode/utf8.h>

#include <vector>

#include "core/text/cp932_text.h"

namespace sorane::cli {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// In order, the character of `name` behind each "?" of its code page 932
// text: "?" itself, a character the code page lacks, or U+FFFD for a
// malformed sequence (which the conversion also turns into one "?").
std::vector<std::string> QuestionMarkSources(std::string_view name) {
  std::vector<std::string> sources;
  const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
  const auto length = static_cast<int32_t>(name.size());
  for (int32_t at = 0; at < length;) {
    const int32_t start = at;
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    const std::string_view character =
        name.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start));
    if (c < 0) {
      sources.emplace_back(kReplacementCharacter);
    } else if (c == '?' || (c >= 0x80 && cp932::FromUtf8(character) == "?")) {
      sources.emplace_back(character);
    }
  }
  return sources;
}

}  // namespace

const char* const kInvalidUtf8Warning = "UTF-8 として正しくないバイトを無視しました";

bool IsValidUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string DroppedWarning(std::string_view name, const DroppedText& dropped) {
  if (dropped.empty()) return {};
  std::vector<std::string> sources;
  std::size_t next_source = 0;
  std::string warning = "変換できない文字を省きました: ";
  for (const std::string& item : dropped) {
    std::string shown;
    if (item == "?") {
      if (sources.empty()) sources = QuestionMarkSources(name);
      shown = next_source < sources.size() ? sources[next_source++] : item;
    } else {
      shown = cp932::ToUtf8(item);
    }
    warning += "「" + shown + "」";
  }
  return warning;
}

}  // namespace sorane::cli
