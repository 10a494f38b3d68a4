// Runs a program as a child process with given arguments and standard input,
// and collects its standard output, standard error and exit status, so tests
// can drive the real binaries.
#pragma once

#include <string>
#include <vector>

namespace sorane::testing {

struct ProcessResult {
  std::string out;
  std::string err;
  int exit_code = -1;  // -1 when the process did not exit normally
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {});

}  // namespace sorane::testing
