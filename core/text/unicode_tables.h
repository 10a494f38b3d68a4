// Facts about Unicode characters that the name conversion needs, generated
// at build time by tools/text_tables_generate.cpp from ICU (its Windows-31J
// converter, normalisation and character properties), so that the program
// needs no ICU at run time.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace sorane::unicode {

// Code page 932 codes of the BMP, in pages of 256 characters: the code of c is
// kCp932Pages[kCp932PageOf[c >> 8]][c & 0xFF]. A code is 0 when the code
// page has no such character, 0x8000 | b for the single byte b, and
// lead << 8 | trail for two bytes (a lead byte is 0x81 or more, so the two
// never meet). Page 0 of kCp932Pages is all zero.
extern const std::array<std::uint8_t, 0x100> kCp932PageOf;
extern const std::span<const std::array<std::uint16_t, 0x100>> kCp932Pages;

// Characters that show nothing by themselves, so messages name them by code
// point: controls, format characters, separators other than the space,
// combining marks, default-ignorable, private-use and unassigned code
// points. Sorted, inclusive [first, last] ranges.
struct Range {
  char32_t first;
  char32_t last;
};
extern const std::span<const Range> kInvisibleRanges;

// The full-width katakana or mark of each half-width one, U+FF61 … U+FF9F
// (compatibility decomposition: ｶ → カ, ﾞ → U+3099).
inline constexpr char32_t kFirstHalfWidthKana = 0xFF61;
extern const std::array<char32_t, 0xFF9F - 0xFF61 + 1> kFullWidthOfHalfWidth;

// Kana and the kana their voicing marks make of them (か + ゛ → が, は + ゜ →
// ぱ), hiragana and katakana, sorted by the plain kana.
struct Composition {
  char32_t kana;
  char32_t voiced;       // 0 when the kana takes no voicing mark
  char32_t semi_voiced;  // 0 when it takes no semi-voicing mark
};
extern const std::span<const Composition> kVoicingCompositions;

}  // namespace sorane::unicode
