#include "core/kana/name_conversion.h"

#include "core/kana/kana_splitter.h"
#include "core/kana/kana_units.h"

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
  CodeList codes;
  ConvertName(name, dictionary, codes, dropped);
  return codes;
}

void ConvertName(std::string_view name, const KanaDictionary& dictionary, CodeList& codes,
                 DroppedText* dropped) {
  codes.clear();
  const auto drop = [dropped](std::string_view lost) {
    if (dropped) dropped->emplace_back(lost);
  };
  bool word_start = true;
  std::string unit_buffer;  // a unit of a few bytes needs no allocation
  const auto take = [&](std::string_view unit) {
    if (word_start && (unit == kana::kN || unit == kana::kSmallTsu)) {
      drop(unit);
      return;
    }
    const int row = dictionary.Find(unit);
    if (row >= 0) {
      // A row that a malformed line left without this code stops the
      // conversion with the list's error for it.
      const std::vector<std::int32_t>& column =
          word_start ? dictionary.InitialCodes() : dictionary.MedialCodes();
      const auto at = static_cast<std::size_t>(row);
      if (at >= column.size()) throw ListIndexError(row);
      codes.push_back(column[at]);
      word_start = false;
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
  };
  try {
    ForEachKanaUnit(name, unit_buffer, take, drop);
  } catch (...) {
    codes.clear();
    throw;
  }
}

}  // namespace sorane
