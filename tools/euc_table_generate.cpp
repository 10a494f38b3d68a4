// euc-table-generate: writes euc2uni.dll, the EUC-KR code table the program
// reads beside itself, from ICU's EUC-KR converter (KS X 1001 in its EUC
// form). Nothing is typed in by hand: the converter is the one source.
//
// Input: every two-byte code with lead and trail byte in A1–FE, in that
// order. A code becomes a record when ICU decodes it to exactly one UTF-16
// unit outside the private use area (U+E000–U+F8FF, where ICU puts the
// user-defined rows) and encodes that unit back to the same two bytes, so
// one-way fallbacks are left out. That gives all of KS X 1001: symbols,
// compatibility jamo, the 2,350 precomposed syllables and the Hanja.
//
// Output layout, all little-endian:
//   offset 0        record count, signed 32-bit
//   offset 4 + 4i   EUC-KR code of record i, 16-bit (lead byte in the high 8 bits,
//                   so it is stored trail byte first: 가 B0 A1 → A1 B0)
//   offset 6 + 4i   UTF-16 value of record i, 16-bit (가 U+AC00 → 00 AC)
// Records are in EUC-KR code order; no code or value repeats.
//
// Usage: euc-table-generate OUTPUT.dll
#include <unicode/ucnv.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hangul/hangul.h"
#include "core/io/little_endian.h"

namespace {

constexpr unsigned kFirstByte = 0xA1;
constexpr unsigned kLastByte = 0xFE;
constexpr char16_t kFirstPrivateUse = 0xE000;
constexpr char16_t kLastPrivateUse = 0xF8FF;
// KS X 1001 holds this many precomposed syllables; anything else means the
// converter is not the one this file is meant to come from.
constexpr int kKsX1001Syllables = 2350;

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

struct Pair {
  std::uint16_t euc;
  char16_t uni;
};

ConverterPtr OpenStrictConverter() {
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr converter(ucnv_open("EUC-KR", &status));
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
  if (U_FAILURE(status)) return nullptr;
  return converter;
}

// The UTF-16 value of the two bytes when they map both ways, else nothing.
std::optional<char16_t> RoundTrip(UConverter& converter, unsigned lead, unsigned trail) {
  const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  UChar units[4];
  UErrorCode status = U_ZERO_ERROR;
  ucnv_resetToUnicode(&converter);
  const int32_t length = ucnv_toUChars(&converter, units, 4, bytes, 2, &status);
  if (U_FAILURE(status) || length != 1) return std::nullopt;
  if (units[0] >= kFirstPrivateUse && units[0] <= kLastPrivateUse) return std::nullopt;
  char back[4];
  ucnv_resetFromUnicode(&converter);
  const int32_t back_length = ucnv_fromUChars(&converter, back, 4, units, 1, &status);
  if (U_FAILURE(status) || back_length != 2 || back[0] != bytes[0] || back[1] != bytes[1]) {
    return std::nullopt;
  }
  return units[0];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: euc-table-generate OUTPUT.dll\n";
    return 2;
  }
  const ConverterPtr converter = OpenStrictConverter();
  if (!converter) {
    std::cerr << "ICU has no EUC-KR converter\n";
    return 1;
  }
  std::vector<Pair> pairs;
  int syllables = 0;
  for (unsigned lead = kFirstByte; lead <= kLastByte; ++lead) {
    for (unsigned trail = kFirstByte; trail <= kLastByte; ++trail) {
      const std::optional<char16_t> uni = RoundTrip(*converter, lead, trail);
      if (!uni) continue;
      pairs.push_back({static_cast<std::uint16_t>((lead << 8) | trail), *uni});
      if (sorane::hangul::IsSyllable(*uni)) ++syllables;
    }
  }
  if (syllables != kKsX1001Syllables) {
    std::cerr << "expected " << kKsX1001Syllables << " syllables from the converter, got "
              << syllables << "\n";
    return 1;
  }

  std::string output;
  sorane::le::AppendU32(output, static_cast<std::uint32_t>(pairs.size()));
  for (const Pair& pair : pairs) {
    sorane::le::AppendU16(output, pair.euc);
    sorane::le::AppendU16(output, pair.uni);
  }
  std::ofstream target(argv[1], std::ios::binary | std::ios::trunc);
  target << output;
  if (!target.flush()) {
    std::cerr << argv[1] << ": cannot write\n";
    return 1;
  }
  return 0;
}
