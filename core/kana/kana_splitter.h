// Cutting the typed name into kana units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorane {

// What a conversion leaves out of a name, character by character (or kana
// unit by unit), in code page 932.
using DroppedText = std::vector<std::string>;

// Appends the kana units of `text` (code page 932) to `units`: one unit per
// double-byte character, except that small "ゃ", "ゅ", "ょ" join the unit before
// them; a half-width space becomes the unit "　"; other single-byte characters
// are dropped. A small "ゃ", "ゅ" or "ょ" with no unit before it raises
// ListIndexError (-1), as reaching for the last unit of an empty list does.
// When `dropped` is given, each dropped character is appended to it with
// the number of units made before it, so its place among them is known.
struct SplitDrop {
  int units_before;
  std::string character;
};
void SplitKana(std::string_view text, std::vector<std::string>& units,
               std::vector<SplitDrop>* dropped = nullptr);

// The same units of `text`, handed one by one to `take(std::string_view)`
// as each is complete, and each dropped character to
// `drop(std::string_view)` at its place among them (after the units made
// before it), without a list: `unit` holds the unit being made and is
// reused, so nothing is allocated for a name of short units. A `unit` that
// is not empty on entry is a unit already begun, which a leading small kana
// joins. Raises ListIndexError (-1) for a small "ゃ", "ゅ" or "ょ" with no
// unit before it.
template <typename Take, typename Drop>
void ForEachKanaUnit(std::string_view text, std::string& unit, Take&& take, Drop&& drop);

}  // namespace sorane

#include "core/io/error.h"
#include "core/kana/kana_units.h"
#include "core/text/cp932.h"

namespace sorane {

template <typename Take, typename Drop>
void ForEachKanaUnit(std::string_view text, std::string& unit, Take&& take, Drop&& drop) {
  // Most units are bytes of `text` as they stand (a double-byte character and
  // the small kana right after it) and are handed on as views of it; a unit
  // begun before `text`, a space's "　" that a small kana joins, or a unit
  // whose small kana comes after a dropped character is made in `unit`.
  bool has_unit = !unit.empty();
  bool in_text = false;  // the unit is `viewed`, bytes of `text`; else `unit`
  std::string_view viewed;
  // Characters dropped while a unit may still grow are told after it.
  std::vector<std::string_view> held_drops;
  const auto finish_unit = [&] {
    if (has_unit) take(in_text ? viewed : std::string_view(unit));
    for (const std::string_view character : held_drops) drop(character);
    held_drops.clear();
  };
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = cp932::CharLength(text, pos);
    const std::string_view character = text.substr(pos, length);
    if (length == 2 && kana::IsJoiningSmallKana(character)) {
      if (!has_unit) throw ListIndexError(-1);
      if (in_text && held_drops.empty()) {
        viewed = text.substr(static_cast<std::size_t>(viewed.data() - text.data()),
                             viewed.size() + length);
      } else {
        if (in_text) unit.assign(viewed);
        in_text = false;
        unit.append(character);
      }
    } else if (length == 2) {
      finish_unit();
      viewed = character;
      in_text = has_unit = true;
    } else if (character[0] == ' ') {
      finish_unit();
      unit.assign(kana::kFullWidthSpace);
      in_text = false;
      has_unit = true;
    } else {
      held_drops.push_back(character);
    }
    pos += length;
  }
  finish_unit();
}

}  // namespace sorane
