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

CodeList ConvertName(std::string_view name, const KanaDictionary& dictionary) {
  StringList units;
  SplitKana(name, units);

  CodeList codes;
  bool word_start = true;
  for (const std::string& unit : units) {
    if (word_start && (unit == kana::kN || unit == kana::kSmallTsu)) continue;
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
    }
  }
  return codes;
}

}  // namespace sorane
