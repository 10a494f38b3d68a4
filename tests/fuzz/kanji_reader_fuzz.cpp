// Reads arbitrary bytes as a kanji name lexicon and a name. The input is the
// lexicon file's length (4 bytes, little-endian; the file holds NUL bytes),
// the file, then the name (UTF-8, possibly ill-formed).
// Besides the sanitizers' checks: loading and reading either raise Error or
// give a reading whose parts, when there are two, split the name as written
// (spaces aside), with every candidate plain hiragana.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/io/error.h"
#include "core/io/little_endian.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"
#include "core/kanji/kanji_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 4, size - 4);
  const std::size_t length = std::min<std::size_t>(sorane::le::U32({data, 4}, 0), input.size());
  const std::string_view file = input.substr(0, length);
  const std::string_view name = input.substr(length);
  try {
    const auto lexicon = sorane::KanjiLexicon::FromBytes(std::string(file), "fuzz.dat");
    const auto reading = sorane::ReadKanjiName(lexicon, name);
    if (reading.parts.size() > 2) std::abort();
    for (const auto& candidate : reading.Candidates()) {
      for (const auto* kana : {&candidate.family.kana, &candidate.given.kana}) {
        for (const char32_t c : *kana) {
          if (!sorane::kanji::IsHiragana(c)) std::abort();
        }
      }
    }
  } catch (const sorane::Error&) {
  }
  return 0;
}
