// Converts arbitrary names with arbitrary dictionaries, in both spellings.
// The input is the dictionary text (code page 932), a NUL byte, then the name
// (UTF-8, possibly ill-formed). Besides the sanitizers' checks: a name either
// raises Error and leaves no result, or gives at most a code per character
// and names what it dropped in well-formed UTF-8 with nothing invisible left
// raw; the same name converts the same way twice; the reading shown while
// typing never raises.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/io/error.h"
#include "core/kana/name_conversion.h"
#include "core/text/shown_text.h"
#include "core/text/utf8_text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool ShowsNothingInvisible(std::string_view shown) {
  if (!sorane::utf8::IsValid(shown)) return false;
  for (std::size_t at = 0; at < shown.size();) {
    if (sorane::IsInvisible(sorane::utf8::Next(shown, at))) return false;
  }
  return true;
}

void Convert(std::string_view name, const sorane::KanaDictionary& dictionary, bool official) {
  sorane::NameConversion first;
  try {
    sorane::ConvertName(name, dictionary, {official, nullptr}, first);
  } catch (const sorane::Error&) {
    Check(first.codes.empty() && first.dropped.empty());
    return;
  }
  Check(first.codes.size() <= sorane::utf8::Decode(name).size());
  for (const std::string& dropped : first.dropped) Check(ShowsNothingInvisible(dropped));
  const sorane::NameConversion second = sorane::ConvertName(name, dictionary, {official, nullptr});
  Check(second.codes == first.codes && second.dropped == first.dropped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view table = split == std::string_view::npos ? "" : input.substr(0, split);
  const std::string_view name = split == std::string_view::npos ? input : input.substr(split + 1);

  sorane::KanaDictionary dictionary;
  try {
    dictionary.LoadText(table);
  } catch (const sorane::Error&) {
    // A damaged line: convert with the rows it left.
  }
  Convert(name, dictionary, false);
  Convert(name, dictionary, true);
  Check(sorane::utf8::IsValid(sorane::ReadingOf(name)));
  return 0;
}
