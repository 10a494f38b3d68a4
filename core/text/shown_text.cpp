#include "core/text/shown_text.h"

#include <algorithm>
#include <cstdio>

#include "core/text/unicode_tables.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

// Appends `text`, each invisible character or malformed byte as its code
// point between `open` and `close`.
std::string Shown(std::string_view text, std::string_view open, std::string_view close) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = utf8::Next(text, at);
    const std::string_view bytes = text.substr(start, at - start);
    const bool malformed = c == utf8::kReplacementCharacter && bytes != "\xEF\xBF\xBD";
    if (malformed || IsInvisible(c)) {
      out += open;
      out += CodePointName(c);
      out += close;
    } else {
      out += bytes;
    }
  }
  return out;
}

}  // namespace

namespace {

// The first range of `ranges` that ends at or after `c`.
std::span<const unicode::Range>::iterator RangeFrom(std::span<const unicode::Range> ranges,
                                                    char32_t c) {
  return std::lower_bound(
      ranges.begin(), ranges.end(), c,
      [](const unicode::Range& range, char32_t wanted) { return range.last < wanted; });
}

// The stretch around `c` (itself visible) that holds no invisible
// character, both ends included.
unicode::Range VisibleAround(char32_t c) {
  const auto& ranges = unicode::kInvisibleRanges;
  const auto after = RangeFrom(ranges, c);
  return {after == ranges.begin() ? 0 : (after - 1)->last + 1,
          after == ranges.end() ? 0x10FFFF : after->first - 1};
}

}  // namespace

bool IsInvisible(char32_t c) {
  // Most characters of a name are kanji or hiragana: a comparison or two
  // for them.
  static const unicode::Range kanji = VisibleAround(U'一'), hiragana = VisibleAround(U'あ');
  if ((c >= kanji.first && c <= kanji.last) || (c >= hiragana.first && c <= hiragana.last))
    return false;
  const auto& ranges = unicode::kInvisibleRanges;
  const auto range = RangeFrom(ranges, c);
  return range != ranges.end() && c >= range->first;
}

std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

std::string ShownCharacters(std::string_view characters) { return Shown(characters, "", ""); }

std::string ShownText(std::string_view text) { return Shown(text, "<", ">"); }

}  // namespace sorane
