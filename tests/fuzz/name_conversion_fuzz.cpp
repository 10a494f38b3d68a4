// Converts arbitrary names with arbitrary dictionaries. The input is the
// dictionary text, a NUL byte, then the name (both code page 932 bytes).
// Besides the sanitizers' checks: a conversion either raises the list's index
// error or yields at most one code per unit.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/kana_splitter.h"
#include "app/name_conversion.h"
#include "framework/error.h"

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
  try {
    const sorane::CodeList codes = sorane::ConvertName(name, dictionary);
    sorane::StringList units;
    sorane::SplitKana(name, units);
    if (codes.size() > static_cast<std::size_t>(units.Count())) std::abort();
  } catch (const sorane::ListIndexError&) {
  }
  return 0;
}
