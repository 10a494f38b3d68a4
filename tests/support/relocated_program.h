// A copy of one of the built programs in a scratch folder of its own, with
// only the data files a test names copied beside it: the program finds its
// data beside itself, so it then sees exactly what the test arranges.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "scratch_dir.h"

namespace sorane::testing {

class RelocatedProgram {
 public:
  // Copies `program`, and each of `data_files` from `data_folder`.
  RelocatedProgram(const std::filesystem::path& program, const std::filesystem::path& data_folder,
                   std::initializer_list<const char*> data_files = {});

  // The copy's path, to run it.
  std::string Path() const { return path_.string(); }
  // The folder it runs from, where a test adds or spoils data files.
  const std::filesystem::path& Folder() const { return scratch_.path(); }

 private:
  ScratchDir scratch_;
  std::filesystem::path path_;
};

}  // namespace sorane::testing
