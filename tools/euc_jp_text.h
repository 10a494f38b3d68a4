// EUC-JP to UTF-8 with ICU, for the generators that read the dictionary
// sources Debian ships in that encoding (mecab-ipadic, enamdict, kanjidic).
#pragma once

#include <unicode/ucnv.h>

#include <memory>
#include <string>

#include "core/io/error.h"

namespace sorane::tools {

// The UTF-8 text of `bytes`; raises Error when they are not EUC-JP.
inline std::string DecodeEucJp(const std::string& bytes) {
  using ConverterPtr = std::unique_ptr<UConverter, decltype(&ucnv_close)>;
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr from_euc(ucnv_open("EUC-JP", &status), &ucnv_close);
  if (U_FAILURE(status)) throw Error("ICU has no EUC-JP converter");
  ucnv_setToUCallBack(from_euc.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::u16string utf16(bytes.size() + 1, u'\0');
  const int32_t length = ucnv_toUChars(from_euc.get(), reinterpret_cast<UChar*>(utf16.data()),
                                       static_cast<int32_t>(utf16.size()), bytes.data(),
                                       static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) throw Error("the input is not EUC-JP");
  utf16.resize(static_cast<std::size_t>(length));
  ConverterPtr to_utf8(ucnv_open("UTF-8", &status), &ucnv_close);
  std::string utf8(utf16.size() * 3 + 1, '\0');
  const int32_t written = ucnv_fromUChars(
      to_utf8.get(), utf8.data(), static_cast<int32_t>(utf8.size()),
      reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()), &status);
  if (U_FAILURE(status)) throw Error("cannot write UTF-8");
  utf8.resize(static_cast<std::size_t>(written));
  return utf8;
}

}  // namespace sorane::tools
