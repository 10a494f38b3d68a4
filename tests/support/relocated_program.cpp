/*
 * Copies a built program, and only the data files named by the test, into a fresh scratch folder.
 */
#include "relocated_program.h"

namespace sorane::testing {

RelocatedProgram::RelocatedProgram(const std::filesystem::path& program,
                                   const std::filesystem::path& data_folder,
                                   std::initializer_list<const char*> data_files)
    : path_(scratch_.path() / program.filename()) {
  // copy_file with default options throws if the source is missing or the destination already
  // exists.
  std::filesystem::copy_file(program, path_);
  for (const char* name : data_files) {
    // Each data file keeps its bare name and goes into the same folder as the program copy.
    std::filesystem::copy_file(data_folder / name, scratch_.path() / name);
  }
}

}  // namespace sorane::testing
