// The caseless key character of each code page 932 character, generated at
// build time by tools/text_tables_generate.cpp from ICU's Windows-31J
// converter and case folding: the character decoded and folded, or a value
// beyond Unicode for bytes that form no character.
#pragma once

#include <array>
#include <cstdint>

#include "core/text/cp932.h"

namespace sorane::cp932 {

// Keys of bytes that form no character: kUndecodable plus the byte, or plus
// lead << 8 | trail, so they match only themselves.
inline constexpr char32_t kUndecodable = 0x110000;

// 0x81–0x9F and 0xE0–0xFC.
inline constexpr std::size_t kDoubleByteLeads = 0x9F - 0x81 + 1 + 0xFC - 0xE0 + 1;

// The entry of a lead byte in kDoubleByteKeys.
constexpr std::size_t LeadIndex(unsigned lead) {
  return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
}

// The key of each single byte.
extern const std::array<char32_t, 0x100> kSingleByteKeys;

// The key of each lead and trail byte pair, by LeadIndex(lead) and trail;
// 0 where the pair forms no character (every character is in the BMP, and
// no pair decodes to U+0000).
extern const std::array<std::array<std::uint16_t, 0x100>, kDoubleByteLeads> kDoubleByteKeys;

// The same without the folding, for showing a key: the character each byte
// or pair stands for, 0 where it forms none.
extern const std::array<char32_t, 0x100> kSingleByteCharacters;
extern const std::array<std::array<std::uint16_t, 0x100>, kDoubleByteLeads> kDoubleByteCharacters;

}  // namespace sorane::cp932
