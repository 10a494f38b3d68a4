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
  // --official: the official Korean spelling (long vowels left out), from
  // hiragana, katakana or romaji.
  bool official = false;
  std::vector<std::string> names;  // empty: read names from standard input
  // --png: where the picture of each name goes; "{n}" stands for the name's
  // number. Empty: no pictures.
  std::string png;
  // --scale: picture pixels per pixel of the window's picture, 1 or 2.
  int scale = 1;
  // --line-buffered: every output line written as soon as it is made, for a
  // script that reads each answer before it writes the next name. (A
  // terminal gets that anyway.)
  bool line_buffered = false;
};

struct UsageError {
  std::string message;
};

// The options and names of a command line as main() receives it.
std::variant<Options, UsageError> ParseCommandLine(int argc, char** argv);

extern const char* const kHelpText;

// Why --png without "{n}" cannot take several names.
extern const char* const kPngNeedsPattern;

}  // namespace sorane::cli
