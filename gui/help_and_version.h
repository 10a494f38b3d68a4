// `sorane --help` and `sorane --version`: answered on standard output before
// any display is opened, so they work on a console, over ssh and in scripts.
// Every other argument is ignored, Qt's own options included.
#pragma once

#include <cstdio>
#include <optional>

namespace sorane::gui {

// When the arguments ask for the help or the version (the first of the two
// named wins), prints it to `out` and gives the exit status: 0, or 1 when
// the text could not be written. Nothing otherwise.
std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv, std::FILE* out);

}  // namespace sorane::gui
