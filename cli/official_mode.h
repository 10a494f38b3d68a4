// --official: the official Korean spelling before the conversion.
#pragma once

#include <string>

#include "cli/command_line.h"

namespace sorane::cli {

// The text the conversion gets for `name` (UTF-8): the name itself, or with
// --official its official-spelling kana. The first call with --official
// loads names.dat from beside the executable; a problem with it is
// reported on standard error once and the rules decide alone. Raises Error
// for a word that cannot be read.
std::string NameForConversion(const std::string& name, const Options& options);

}  // namespace sorane::cli
