// A fresh, empty directory for one test, removed with all it holds when the
// object goes, so tests that write files never see each other's leftovers,
// also when CTest runs them in parallel.
#pragma once

#include <filesystem>
#include <string>

namespace sorane::testing {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Leaves a Unix socket at `path`: an existing entry that is no directory but
// cannot be opened as a file, even by root.
void BindUnixSocket(const std::filesystem::path& path);

}  // namespace sorane::testing
