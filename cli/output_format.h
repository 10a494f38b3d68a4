// How sorane-cli writes a converted name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/copy/euc_kr_table.h"
#include "core/kana/name_conversion.h"

namespace sorane::cli {

// The copy formats write exactly what Copy places on the clipboard in the
// pattern of that name.
enum class OutputFormat {
  kUnicode,     // the clipboard's Unicode text, as UTF-8
  kCodes,       // the code list as space-separated decimal integers
  kEucKr,       // the EUC-KR text, raw bytes
  kDecimalRef,  // decimal references, "&#54620;"
  kHexRef,      // hexadecimal references, "&#xd55c;"
};

// The format named on the command line, or nothing for an unknown name.
std::optional<OutputFormat> ParseOutputFormat(std::string_view name);

// Appends the text of `codes` in `format` to `out`, without a line end.
// `table` is the EUC-KR code table Copy would use.
void AppendFormatted(const CodeList& codes, OutputFormat format, const EucKrTable& table,
                     std::string& out);

}  // namespace sorane::cli
