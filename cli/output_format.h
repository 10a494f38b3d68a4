// How sorane-cli writes a converted name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/name_conversion.h"

namespace sorane::cli {

enum class OutputFormat {
  kUnicode,  // the Hangul as UTF-8
  kCodes,    // the code list as space-separated decimal integers
};

// The format named on the command line, or nothing for an unknown name.
std::optional<OutputFormat> ParseOutputFormat(std::string_view name);

// Appends the text of `codes` in `format` to `out`, without a line end.
void AppendFormatted(const CodeList& codes, OutputFormat format, std::string& out);

}  // namespace sorane::cli
