#include "core/text/cp932_text.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/text/cp932.h"
#include "core/text/cp932_keys.h"

namespace sorane::cp932 {
namespace {

constexpr const char* kConverterName = "windows-31j";

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// One converter per thread: ICU converters carry state and are not shared.
UConverter& Converter() {
  thread_local ConverterPtr converter = [] {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr opened(ucnv_open(kConverterName, &status));
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no Windows-31J converter");
    ucnv_setSubstChars(opened.get(), "?", 1, &status);
    return opened;
  }();
  return *converter;
}

constexpr char kSubstitute = '?';

// The code page 932 bytes of each BMP character, asked of the converter the
// first time the character is met and kept for the thread's life: a name
// is then converted by table look-ups alone. An entry holds one byte b as
// 0x8000 | b and two bytes as lead << 8 | trail (a lead byte is 0x81 or
// more, so the two never meet); 0 means not asked yet, kNothing a character
// the converter leaves out (a default-ignorable one such as U+00AD).
class EncodeCache {
 public:
  void Append(char16_t c, std::string& out) {
    std::uint16_t& entry = entries_[c];
    if (entry == 0) entry = Encode(c);
    if (entry == kNothing) return;
    if (entry < 0x8100) {
      out += static_cast<char>(entry & 0xFF);
    } else {
      out += static_cast<char>(entry >> 8);
      out += static_cast<char>(entry & 0xFF);
    }
  }

 private:
  // 0xFF is no lead byte, so no character's bytes look like this.
  static constexpr std::uint16_t kNothing = 0xFFFF;

  static std::uint16_t Encode(char16_t c) {
    char bytes[4];
    UErrorCode status = U_ZERO_ERROR;
    UConverter& converter = Converter();
    ucnv_resetFromUnicode(&converter);
    const UChar unit = c;
    const int32_t length = ucnv_fromUChars(&converter, bytes, sizeof bytes, &unit, 1, &status);
    const auto byte = [&](int i) {
      return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[i]));
    };
    if (U_SUCCESS(status) && length == 0) return kNothing;
    if (U_FAILURE(status) || length > 2) return 0x8000 | kSubstitute;
    return length == 1 ? static_cast<std::uint16_t>(0x8000 | byte(0))
                       : static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
  }

  std::vector<std::uint16_t> entries_ = std::vector<std::uint16_t>(0x10000, 0);
};

// A character beyond the BMP, rare in a name, is asked of the converter each
// time: the code page has none, but a default-ignorable one is left out
// rather than made a '?'.
void AppendBeyondBmp(UChar32 c, std::string& out) {
  const UChar units[2] = {U16_LEAD(c), U16_TRAIL(c)};
  char bytes[8];
  UErrorCode status = U_ZERO_ERROR;
  UConverter& converter = Converter();
  ucnv_resetFromUnicode(&converter);
  const int32_t length = ucnv_fromUChars(&converter, bytes, sizeof bytes, units, 2, &status);
  if (U_SUCCESS(status)) out.append(bytes, static_cast<std::size_t>(length));
}

EncodeCache& ThreadEncodeCache() {
  thread_local EncodeCache cache;
  return cache;
}

}  // namespace

std::string FromUtf8(std::string_view utf8) {
  std::string bytes;
  FromUtf8(utf8, bytes);
  return bytes;
}

void FromUtf8(std::string_view utf8, std::string& bytes) {
  EncodeCache& cache = ThreadEncodeCache();
  bytes.clear();
  bytes.reserve(utf8.size());
  const auto* text = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int64_t>(utf8.size());
  for (std::int64_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(text, at, length, c);
    if (c < 0) {
      bytes += kSubstitute;  // malformed UTF-8, as the converter's U+FFFD
    } else if (c > 0xFFFF) {
      AppendBeyondBmp(c, bytes);
    } else {
      cache.Append(static_cast<char16_t>(c), bytes);
    }
  }
}

std::string ToUtf8(std::string_view text) {
  std::u16string utf16(text.size() + 1, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  UConverter& converter = Converter();
  ucnv_resetToUnicode(&converter);
  const int32_t units = ucnv_toUChars(&converter, reinterpret_cast<UChar*>(utf16.data()),
                                      static_cast<int32_t>(utf16.size()), text.data(),
                                      static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return {};
  std::string utf8(static_cast<std::size_t>(units) * 3, '\0');
  int32_t length = 0;
  status = U_ZERO_ERROR;
  u_strToUTF8WithSub(utf8.data(), static_cast<int32_t>(utf8.size()), &length,
                     reinterpret_cast<const UChar*>(utf16.data()), units, 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return {};
  utf8.resize(static_cast<std::size_t>(length));
  return utf8;
}

std::u32string CaselessKey(std::string_view text) {
  std::u32string key;
  CaselessKey(text, key);
  return key;
}

void CaselessKey(std::string_view text, std::u32string& key) {
  key.clear();
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (CharLength(text, pos) == 1) {
      key.push_back(kSingleByteKeys[lead]);
      ++pos;
      continue;
    }
    const auto trail = static_cast<unsigned char>(text[pos + 1]);
    const std::uint16_t folded = kDoubleByteKeys[LeadIndex(lead)][trail];
    key.push_back(folded != 0 ? folded : kUndecodable + (static_cast<char32_t>(lead) << 8 | trail));
    pos += 2;
  }
}

}  // namespace sorane::cp932
