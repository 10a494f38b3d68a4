// text-tables-generate: the Unicode and code page 932 facts the core needs,
// from ICU: its Windows-31J converter, its case folding, normalisation and
// character properties.
//
//   text-tables-generate OUTPUT.cpp
//
// Writes a C++ source defining the tables declared in core/text/cp932_keys.h
// (the caseless key of every code page 932 character, for dictionary
// lookups) and core/text/unicode_tables.h (the code page 932 code of every
// BMP character, the characters messages name by code point, half-width
// katakana and voicing marks), so that nothing at run time asks ICU.
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/cp932_keys.h"
#include "core/text/unicode_tables.h"

namespace {

using sorane::cp932::kDoubleByteLeads;
using sorane::cp932::kUndecodable;
using sorane::cp932::LeadIndex;

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// The character the bytes stand for, or 0 when they are not exactly one
// mapped character.
char32_t Character(UConverter& converter, const char* bytes, int32_t length) {
  UChar units[4];
  UErrorCode status = U_ZERO_ERROR;
  ucnv_resetToUnicode(&converter);
  const int32_t units_length = ucnv_toUChars(&converter, units, 4, bytes, length, &status);
  if (U_FAILURE(status) || units_length != 1) return 0;
  return units[0];
}

char32_t FoldedCharacter(UConverter& converter, const char* bytes, int32_t length) {
  const char32_t c = Character(converter, bytes, length);
  return c == 0 ? 0
                : static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

// The code page 932 code of `c` as unicode_tables.h describes it: what the
// converter writes for it, with nothing written or a substitute counting as
// no character.
std::uint16_t Cp932Code(UConverter& converter, char16_t c) {
  char bytes[4];
  UErrorCode status = U_ZERO_ERROR;
  ucnv_resetFromUnicode(&converter);
  const UChar unit = c;
  const int32_t length = ucnv_fromUChars(&converter, bytes, sizeof bytes, &unit, 1, &status);
  const auto byte = [&](int i) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[i]));
  };
  if (U_FAILURE(status) || length < 1 || length > 2) return 0;
  return length == 1 ? static_cast<std::uint16_t>(0x8000 | byte(0))
                     : static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
}

bool IsInvisible(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
      return true;
    case U_SPACE_SEPARATOR:
      return c != 0x20 && c != 0x3000;  // the two spaces a name is written with
    default:
      return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

// The single character `text` normalises to, or 0.
char32_t OneCharacter(const icu::UnicodeString& text) {
  return text.countChar32() == 1 ? static_cast<char32_t>(text.char32At(0)) : 0;
}

using Decode = char32_t (*)(UConverter&, const char*, int32_t);

// The single-byte and double-byte tables of `decode`: kSingleByte<name>
// (bytes that form no character given kUndecodable + byte when `undecodable`
// is set, else 0) and kDoubleByte<name> (0 where the pair forms no
// character).
void WriteByteTables(std::ostream& out, UConverter& decoder, const char* name, Decode decode,
                     bool undecodable) {
  out << "const std::array<char32_t, 0x100> kSingleByte" << name << " = {";
  for (unsigned byte = 0; byte < 0x100; ++byte) {
    const char bytes[1] = {static_cast<char>(byte)};
    char32_t c = decode(decoder, bytes, 1);
    if (c == 0 && byte != 0 && undecodable) c = kUndecodable + byte;
    out << (byte % 8 == 0 ? "\n    " : " ") << "0x" << std::hex << static_cast<std::uint32_t>(c)
        << ",";
  }
  out << "\n};\n\nconst std::array<std::array<std::uint16_t, 0x100>, kDoubleByteLeads> "
         "kDoubleByte"
      << name << " = {{";
  for (unsigned lead = 0; lead < 0x100; ++lead) {
    if (!sorane::cp932::IsLeadByte(static_cast<unsigned char>(lead))) continue;
    out << "\n    // lead byte 0x" << lead << " (entry " << std::dec << LeadIndex(lead) << std::hex
        << ")\n    {{";
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const char32_t c = trail == 0 ? 0 : decode(decoder, bytes, 2);
      if (c > 0xFFFF) throw std::runtime_error("a code page 932 character beyond the BMP");
      out << (trail % 12 == 0 ? "\n        " : " ") << "0x" << static_cast<std::uint32_t>(c) << ",";
    }
    out << "\n    }},";
  }
  out << std::dec << "\n}};\n\n";
}

void WriteKeys(std::ostream& out, UConverter& decoder) {
  out << "namespace sorane::cp932 {\n\n";
  WriteByteTables(out, decoder, "Keys", FoldedCharacter, true);
  WriteByteTables(out, decoder, "Characters", Character, false);
  out << "}  // namespace sorane::cp932\n\n";
}

void WriteCp932Codes(std::ostream& out, UConverter& encoder) {
  std::vector<std::vector<std::uint16_t>> pages{std::vector<std::uint16_t>(0x100, 0)};
  std::vector<unsigned> page_of(0x100, 0);
  for (unsigned page = 0; page < 0x100; ++page) {
    std::vector<std::uint16_t> codes(0x100, 0);
    for (unsigned low = 0; low < 0x100; ++low) {
      const auto c = static_cast<char16_t>(page << 8 | low);
      // Surrogates are never characters of their own.
      if (c < 0xD800 || c > 0xDFFF) codes[low] = Cp932Code(encoder, c);
    }
    if (codes == pages[0]) continue;
    page_of[page] = static_cast<unsigned>(pages.size());
    pages.push_back(codes);
  }
  if (pages.size() > 0x100) throw std::runtime_error("too many code page 932 pages");
  out << "const std::array<std::uint8_t, 0x100> kCp932PageOf = {";
  for (unsigned page = 0; page < 0x100; ++page)
    out << (page % 16 == 0 ? "\n    " : " ") << page_of[page] << ",";
  out << "\n};\n\nnamespace {\nconst std::array<std::uint16_t, 0x100> kPages[] = {";
  for (std::size_t p = 0; p < pages.size(); ++p) {
    out << "\n    // page " << p << "\n    {";
    for (unsigned low = 0; low < 0x100; ++low)
      out << (low % 12 == 0 ? "\n        " : " ") << "0x" << std::hex << pages[p][low] << std::dec
          << ",";
    out << "\n    },";
  }
  out << "\n};\n}  // namespace\n\n"
         "const std::span<const std::array<std::uint16_t, 0x100>> kCp932Pages(kPages);\n\n";
}

void WriteInvisibleRanges(std::ostream& out) {
  out << "namespace {\nconst Range kInvisible[] = {";
  int count = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (!IsInvisible(c)) continue;
    UChar32 last = c;
    while (last < 0x10FFFF && IsInvisible(last + 1)) ++last;
    out << (count++ % 4 == 0 ? "\n    " : " ") << "{0x" << std::hex << c << ", 0x" << last
        << std::dec << "},";
    c = last;
  }
  out << "\n};\n}  // namespace\n\n"
         "const std::span<const Range> kInvisibleRanges(kInvisible);\n\n";
}

void WriteKana(std::ostream& out) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU has no normalisation data");

  out << "const std::array<char32_t, 0xFF9F - 0xFF61 + 1> kFullWidthOfHalfWidth = {";
  for (UChar32 c = 0xFF61; c <= 0xFF9F; ++c) {
    const char32_t full = OneCharacter(nfkc->normalize(icu::UnicodeString(c), status));
    if (U_FAILURE(status) || full == 0) throw std::runtime_error("a half-width kana unmapped");
    out << (c % 8 == 1 ? "\n    " : " ") << "0x" << std::hex << static_cast<std::uint32_t>(full)
        << std::dec << ",";
  }
  out << "\n};\n\nnamespace {\nconst Composition kCompositions[] = {";
  for (UChar32 c = 0x3041; c <= 0x30FF; ++c) {
    const auto composed = [&](UChar32 mark) {
      icu::UnicodeString text(c);
      text.append(mark);
      const char32_t one = OneCharacter(nfc->normalize(text, status));
      return one != 0 && one != static_cast<char32_t>(c) ? one : 0;
    };
    const char32_t voiced = composed(0x3099);
    const char32_t semi_voiced = composed(0x309A);
    if (voiced == 0 && semi_voiced == 0) continue;
    out << "\n    {0x" << std::hex << c << ", 0x" << static_cast<std::uint32_t>(voiced) << ", 0x"
        << static_cast<std::uint32_t>(semi_voiced) << std::dec << "},";
  }
  if (U_FAILURE(status)) throw std::runtime_error("ICU could not compose a kana");
  out << "\n};\n}  // namespace\n\n"
         "const std::span<const Composition> kVoicingCompositions(kCompositions);\n\n";
}

Converter Open(UErrorCode& status) {
  Converter converter(ucnv_open("windows-31j", &status));
  if (U_FAILURE(status)) throw std::runtime_error("ICU has no Windows-31J converter");
  return converter;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: text-tables-generate OUTPUT.cpp\n");
    return 2;
  }
  try {
    UErrorCode status = U_ZERO_ERROR;
    const Converter decoder = Open(status);
    ucnv_setToUCallBack(decoder.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // A character the code page lacks makes the conversion fail rather than
    // write a substitute.
    const Converter encoder = Open(status);
    ucnv_setFromUCallBack(encoder.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    if (U_FAILURE(status)) throw std::runtime_error("cannot set up the converters");

    std::ofstream out(argv[1], std::ios::binary);
    out << "// Generated by text-tables-generate from ICU; do not edit.\n"
           "#include \"core/text/cp932_keys.h\"\n"
           "#include \"core/text/unicode_tables.h\"\n\n";
    WriteKeys(out, *decoder);
    out << "namespace sorane::unicode {\n\n";
    WriteCp932Codes(out, *encoder);
    WriteInvisibleRanges(out);
    WriteKana(out);
    out << "}  // namespace sorane::unicode\n";
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "text-tables-generate: %s\n", error.what());
    std::remove(argv[1]);
    return 1;
  }
}
