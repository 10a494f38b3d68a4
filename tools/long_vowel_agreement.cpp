// long-vowel-agreement: measures the fallback rules for long vowels against
// the name lexicon, which they never see while deciding.
//
// Every lexicon reading is decided twice, by the lexicon and by
// FallbackLongVowels, and agrees when both leave out the same kana (after
// the い-after-e exception both share). The readings fall into two halves
// by the CRC-32 of their UTF-8 key: the rules were designed looking at the
// even half only, so the odd half is the held-out measure.
//
// It also measures compound splitting, the alternative for a word the
// lexicon lacks: on the held-out half, each reading that splits into two
// readings the lexicon has (each at least two kana, the longest first part
// first) is decided from its parts, and compared with the rules on the
// same readings.
//
// Usage: long-vowel-agreement names.dat [MIN_HELD_OUT_RATE]
// Prints the figures; with MIN_HELD_OUT_RATE (0-1) exits 1 when the
// held-out agreement falls below it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "core/io/error.h"
#include "core/kana/long_vowel_rules.h"
#include "core/kana/name_lexicon.h"
#include "core/kana/official_spelling.h"
#include "core/text/utf8_text.h"

namespace {

using sorane::NameLexicon;

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return ~crc;
}

std::vector<bool> FromMask(std::uint32_t mask, std::size_t length) {
  std::vector<bool> bits(length);
  for (std::size_t i = 0; i < length; ++i) bits[i] = (mask >> i) & 1U;
  return bits;
}

// The long vowels of `reading` from two lexicon readings it splits into.
std::optional<std::vector<bool>> FromParts(const std::u32string& reading,
                                           const NameLexicon& lexicon) {
  constexpr std::size_t kMinPart = 2;
  if (reading.size() < 2 * kMinPart) return std::nullopt;
  for (std::size_t cut = reading.size() - kMinPart; cut >= kMinPart; --cut) {
    const auto first = lexicon.Find(std::u32string_view(reading).substr(0, cut));
    const auto second = lexicon.Find(std::u32string_view(reading).substr(cut));
    if (!first || !second) continue;
    std::vector<bool> bits = FromMask(*first, cut);
    const std::vector<bool> rest = FromMask(*second, reading.size() - cut);
    bits.insert(bits.end(), rest.begin(), rest.end());
    return bits;
  }
  return std::nullopt;
}

struct Tally {
  long agree = 0, total = 0;
  void Add(bool agrees) {
    agree += agrees;
    ++total;
  }
  double Rate() const {
    return total == 0 ? 0 : static_cast<double>(agree) / static_cast<double>(total);
  }
};

void Print(const char* what, const Tally& tally) {
  std::printf("%-44s %6ld / %6ld  %.2f %%\n", what, tally.agree, tally.total, 100 * tally.Rate());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: long-vowel-agreement names.dat [MIN_HELD_OUT_RATE]\n";
    return 2;
  }
  NameLexicon lexicon;
  try {
    lexicon.LoadFile(argv[1]);
  } catch (const sorane::Error& error) {
    std::cerr << "long-vowel-agreement: " << error.what() << "\n";
    return 2;
  }
  if (lexicon.size() == 0) {
    std::cerr << "long-vowel-agreement: " << argv[1] << ": no entries\n";
    return 2;
  }

  Tally design, held_out, all, split, rules_on_split;
  for (const NameLexicon::Entry& entry : lexicon.Entries()) {
    const auto& reading = entry.reading;
    const auto truth = sorane::OmittedKana(reading, FromMask(entry.long_vowels, reading.size()));
    const bool agrees = sorane::OmittedKana(reading, sorane::FallbackLongVowels(reading)) == truth;
    const bool is_held_out = Crc32(sorane::utf8::Encode(reading)) % 2 == 1;
    (is_held_out ? held_out : design).Add(agrees);
    all.Add(agrees);
    if (!is_held_out) continue;
    if (const auto parts = FromParts(reading, lexicon)) {
      split.Add(sorane::OmittedKana(reading, *parts) == truth);
      rules_on_split.Add(agrees);
    }
  }
  Print("rules, design half (even CRC-32)", design);
  Print("rules, held-out half (odd CRC-32)", held_out);
  Print("rules, whole lexicon", all);
  Print("held-out readings that split: from parts", split);
  Print("held-out readings that split: rules", rules_on_split);

  if (argc == 3 && held_out.Rate() < std::strtod(argv[2], nullptr)) {
    std::cerr << "long-vowel-agreement: held-out agreement " << held_out.Rate() << " is below "
              << argv[2] << "\n";
    return 1;
  }
  return 0;
}
