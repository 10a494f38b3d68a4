#include "framework/cp932_text.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "framework/cp932.h"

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

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string utf16(utf8.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()),
                       &length, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                       &status);
  if (U_FAILURE(status)) return {};
  utf16.resize(static_cast<std::size_t>(length));
  return utf16;
}

// Characters outside Unicode: keep undecodable byte sequences distinct from
// every real character and from each other.
constexpr char32_t kUndecodable = 0x110000;

// Decoded value of every one- and two-byte sequence. Single bytes are
// decoded up front; the pairs of a lead byte on first use, since a name
// touches only a few lead bytes and decoding all of them would cost every
// start-up several milliseconds.
class DecodeTable {
 public:
  DecodeTable() : pairs_(std::make_unique<std::array<std::array<char32_t, 0x100>, 0x100>>()) {
    for (unsigned byte = 0; byte < 0x100; ++byte) {
      const char bytes[1] = {static_cast<char>(byte)};
      single_[byte] = Decode(std::string_view(bytes, 1), kUndecodable + byte);
    }
  }

  char32_t Single(unsigned char byte) const { return single_[byte]; }

  char32_t Double(unsigned char lead, unsigned char trail) const {
    std::call_once(lead_decoded_[lead], [&] { DecodeLead(lead); });
    return (*pairs_)[lead][trail];
  }

 private:
  void DecodeLead(unsigned char lead) const {
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      const char32_t undecodable = kUndecodable + (lead << 8 | trail);
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      (*pairs_)[lead][trail] =
          trail == 0 ? undecodable : Decode(std::string_view(bytes, 2), undecodable);
    }
  }

  // The character the bytes stand for, or `fallback` when they are not
  // exactly one mapped character.
  static char32_t Decode(std::string_view bytes, char32_t fallback) {
    UChar units[4];
    UErrorCode status = U_ZERO_ERROR;
    UConverter& converter = Converter();
    ucnv_resetToUnicode(&converter);
    ucnv_setToUCallBack(&converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    const int32_t length = ucnv_toUChars(&converter, units, 4, bytes.data(),
                                         static_cast<int32_t>(bytes.size()), &status);
    UErrorCode restore_status = U_ZERO_ERROR;
    ucnv_setToUCallBack(&converter, UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr,
                        &restore_status);
    if (U_FAILURE(status) || length != 1) return fallback;
    return units[0];
  }

  std::array<char32_t, 0x100> single_{};
  std::unique_ptr<std::array<std::array<char32_t, 0x100>, 0x100>> pairs_;
  mutable std::array<std::once_flag, 0x100> lead_decoded_;
};

const DecodeTable& Table() {
  static const DecodeTable table;
  return table;
}

}  // namespace

std::string FromUtf8(std::string_view utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  std::string bytes(utf16.size() * 2 + 1, '\0');
  UErrorCode status = U_ZERO_ERROR;
  UConverter& converter = Converter();
  ucnv_resetFromUnicode(&converter);
  const int32_t length = ucnv_fromUChars(
      &converter, bytes.data(), static_cast<int32_t>(bytes.size()),
      reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()), &status);
  if (U_FAILURE(status)) return {};
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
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
  const DecodeTable& table = Table();
  key.clear();
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = CharLength(text, pos);
    char32_t decoded = length == 2 ? table.Double(lead, static_cast<unsigned char>(text[pos + 1]))
                                   : table.Single(lead);
    if (decoded < kUndecodable)
      decoded =
          static_cast<char32_t>(u_foldCase(static_cast<UChar32>(decoded), U_FOLD_CASE_DEFAULT));
    key.push_back(decoded);
    pos += length;
  }
}

}  // namespace sorane::cp932
