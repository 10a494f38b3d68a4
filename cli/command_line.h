// The command line of sorane-cli.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/output_format.h"

namespace sorane::cli {

struct Options {
  OutputFormat format = OutputFormat::kUnicode;
  bool help = false;
  std::vector<std::string> names;  // empty: read names from standard input
};

struct UsageError {
  std::string message;
};

std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args);

extern const char* const kHelpText;

}  // namespace sorane::cli
