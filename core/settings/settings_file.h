// hansok.dat, the settings file (see settings_location.h for where it is):
// loaded once at start-up, written back once when the program closes.
#pragma once

#include <filesystem>

#include "core/settings/settings_block.h"

namespace sorane {

class SettingsFile {
 public:
  static constexpr const char* kFileName = "hansok.dat";

  explicit SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  // Whether the last Load succeeded, so that Save would write.
  bool Loaded() const { return loaded_; }

  // Fills `block` from the file: all zero when there is none, the missing
  // bytes zero when it is shorter than the block, only the first 24 bytes
  // when it is longer. A file that exists but cannot be read raises
  // FileOpenError (or FileReadError) and leaves the block all zero.
  void Load(SettingsBlock& block);

  // Writes `block` as exactly 24 bytes and returns true. Returns false and
  // writes nothing when no Load has succeeded, so that a file that exists
  // but could not be read keeps the stored settings instead of zeros.
  // Raises FileCreateError when the file cannot be replaced; an existing
  // file is then left as it was.
  bool Save(const SettingsBlock& block);

 private:
  std::filesystem::path path_;
  bool loaded_ = false;
};

}  // namespace sorane
