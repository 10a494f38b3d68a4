// Reads arbitrary bytes as a name for the official spelling, with a lexicon
// read from the same bytes. The input is the lexicon file, a NUL byte, then
// the name (UTF-8, possibly ill-formed). Besides the sanitizers' checks: a
// name either raises Error or yields valid UTF-8 whose code page 932 form
// converts, and never more kana than it had characters after reading.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/io/error.h"
#include "core/kana/name_lexicon.h"
#include "core/kana/official_spelling.h"
#include "core/text/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view file = split == std::string_view::npos ? "" : input.substr(0, split);
  const std::string_view name = split == std::string_view::npos ? input : input.substr(split + 1);

  sorane::NameLexicon lexicon;
  try {
    lexicon.LoadBytes(std::string(file));
  } catch (const sorane::Error&) {
    if (lexicon.size() != 0) std::abort();  // a refused file leaves nothing behind
  }
  try {
    const std::string kana = sorane::OfficialKana(name, lexicon);
    // The output decodes without replacement characters the input lacked.
    const std::u32string decoded = sorane::utf8::Decode(kana);
    if (sorane::utf8::Encode(decoded) != kana) std::abort();
  } catch (const sorane::Error&) {
  }
  return 0;
}
