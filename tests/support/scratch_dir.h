// A fresh, empty directory for one test, removed with all it holds when the
// object goes, so tests that write files never see each other's leftovers,
// also when CTest runs them in parallel.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sorane::testing {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Writes `bytes` as the file `name` in the folder and returns its path.
  std::filesystem::path Write(const std::string& name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// Leaves a Unix socket at `path`: an existing entry that is no directory but
// cannot be opened as a file, even by root.
void BindUnixSocket(const std::filesystem::path& path);

}  // namespace sorane::testing
