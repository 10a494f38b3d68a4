#include "app/name_conversion.h"

#include "app/kana_splitter.h"
#include "app/kana_units.h"

namespace sorane {
namespace {

// Plain 32-bit addition that wraps, as the codes are arbitrary integers from
// the dictionary: never signed-overflow.
std::int32_t WrappingAdd(std::int32_t code, std::int32_t addend) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(code) +
                                   static_cast<std::uint32_t>(addend));
}

}  // namespace

CodeList ConvertName(std::string_view name, const KanaDictionary& dictionary,
                     DroppedText* dropped) {
  StringList units;
  units.Reserve(name.size() / 2 + 1);  // at most one unit per two bytes, spaces aside
  std::vector<SplitDrop> split_drops;
  SplitKana(name, units, dropped ? &split_drops : nullptr);
  const auto drop = [dropped](const std::string& unit) {
    if (dropped) dropped->push_back(unit);
  };
  // Reports the characters the splitter dropped before unit `index`, so that
  // everything dropped is told in the order of the name.
  auto next_split_drop = split_drops.begin();
  const auto drop_split_before = [&](int index) {
    for (; next_split_drop != split_drops.end() && next_split_drop->units_before <= index;
         ++next_split_drop) {
      drop(next_split_drop->character);
    }
  };

  CodeList codes;
  codes.reserve(static_cast<std::size_t>(units.Count()));
  bool word_start = true;
  for (int index = 0; index < units.Count(); ++index) {
    drop_split_before(index);
    const std::string& unit = units[index];
    if (word_start && (unit == kana::kN || unit == kana::kSmallTsu)) {
      drop(unit);
      continue;
    }
    const int row = dictionary.Find(unit);
    if (row >= 0) {
      if (word_start) {
        codes.push_back(dictionary.lsInitial[row]);
        word_start = false;
      } else {
        codes.push_back(dictionary.lsMedial[row]);
      }
    } else if (unit == kana::kN) {
      // The flag is clear here, so a code is there to take the final.
      codes.back() = WrappingAdd(codes.back(), kFinalN);
    } else if (unit == kana::kSmallTsu) {
      codes.back() = WrappingAdd(codes.back(), kFinalS);
    } else if (unit == kana::kFullWidthSpace) {
      codes.push_back(kSpaceCode);
      word_start = true;
    } else {
      drop(unit);
    }
  }
  drop_split_before(units.Count());
  return codes;
}

}  // namespace sorane
