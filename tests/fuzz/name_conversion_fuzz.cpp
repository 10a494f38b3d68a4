// Converts arbitrary names with arbitrary dictionaries. The input is the
// dictionary text, a NUL byte, then the name (both code page 932 bytes).
// Besides the sanitizers' checks, the conversion must give exactly what the
// plain reading of the rules gives: the units of SplitKana, each looked up by
// a linear search for the first row equal with letter case ignored, initial
// code at a word's start, medial after it, "ん"/"っ" as finals, a space as
// 32; or the same index error.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "core/io/error.h"
#include "core/kana/kana_splitter.h"
#include "core/kana/kana_units.h"
#include "core/kana/name_conversion.h"
#include "core/text/cp932_text.h"

namespace {

int LinearFind(const sorane::KanaDictionary& dictionary, std::string_view unit) {
  const std::u32string key = sorane::cp932::CaselessKey(unit);
  for (int i = 0; i < dictionary.Keys().Count(); ++i) {
    if (sorane::cp932::CaselessKey(dictionary.Keys()[i]) == key) return i;
  }
  return -1;
}

std::int32_t Plus(std::int32_t code, std::uint32_t addend) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(code) + addend);
}

// The rules read plainly; nothing when they raise the index error.
std::optional<sorane::CodeList> Reference(std::string_view name,
                                          const sorane::KanaDictionary& dictionary) {
  namespace kana = sorane::kana;
  sorane::CodeList codes;
  try {
    std::vector<std::string> units;
    sorane::SplitKana(name, units);
    bool word_start = true;
    for (const std::string& unit : units) {
      if (word_start && (unit == kana::kN || unit == kana::kSmallTsu)) continue;
      const int row = LinearFind(dictionary, unit);
      if (row >= 0) {
        // A row a malformed line left without this code fails the name.
        codes.push_back((word_start ? dictionary.InitialCodes() : dictionary.MedialCodes())
                            .at(static_cast<std::size_t>(row)));
        word_start = false;
      } else if (unit == kana::kN) {
        codes.back() = Plus(codes.back(), 4);
      } else if (unit == kana::kSmallTsu) {
        codes.back() = Plus(codes.back(), 19);
      } else if (unit == kana::kFullWidthSpace) {
        codes.push_back(32);
        word_start = true;
      }
    }
  } catch (const sorane::ListIndexError&) {
    return std::nullopt;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
  return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view table = input.substr(0, split);
  const std::string_view name = split == std::string_view::npos ? input : input.substr(split + 1);

  sorane::KanaDictionary dictionary;
  try {
    dictionary.LoadText(table);
  } catch (const sorane::ListIndexError&) {
    // A malformed line: convert with the rows it left.
  }
  std::optional<sorane::CodeList> codes;
  try {
    codes = sorane::ConvertName(name, dictionary);
  } catch (const sorane::ListIndexError&) {
  }
  if (codes != Reference(name, dictionary)) std::abort();
  return 0;
}
