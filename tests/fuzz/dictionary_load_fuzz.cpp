// Feeds arbitrary bytes to the dictionary loader, then checks that the lists
// keep the shapes a load can leave and that the indexed lookup answers as a
// linear search from the first row would.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/io/error.h"
#include "core/kana/kana_dictionary.h"
#include "core/text/cp932_text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

int LinearFind(const sorane::KanaDictionary& dictionary, std::string_view unit) {
  const std::u32string key = sorane::cp932::CaselessKey(unit);
  for (int i = 0; i < dictionary.Keys().Count(); ++i) {
    if (sorane::cp932::CaselessKey(dictionary.Keys()[i]) == key) return i;
  }
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  sorane::KanaDictionary dictionary;
  try {
    dictionary.LoadText(text);
  } catch (const sorane::Error& error) {
    Check(std::string_view(error.what()).find(" 行目") != std::string_view::npos);
  }
  const int keys = dictionary.Keys().Count();
  const auto initials = static_cast<int>(dictionary.InitialCodes().size());
  const auto medials = static_cast<int>(dictionary.MedialCodes().size());
  Check(keys >= initials && initials >= medials && keys - medials <= 1);

  for (int i = 0; i < keys; ++i) {
    Check(dictionary.Find(dictionary.Keys()[i]) == LinearFind(dictionary, dictionary.Keys()[i]));
  }
  // Units that may or may not be keys: slices of the input itself.
  for (std::size_t length = 1; length <= 6 && length <= size; ++length) {
    const std::string_view unit = text.substr(size - length);
    Check(dictionary.Find(unit) == LinearFind(dictionary, unit));
  }
  return 0;
}
