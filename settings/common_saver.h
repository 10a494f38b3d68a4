// Moves a raw block of bytes between memory and a file, knowing nothing of
// its contents. The settings file is its one user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace sorane {

class TCommonSaver {
 public:
  // Fills the `size` bytes at `buffer` with zeros, then reads up to `size`
  // bytes from the start of the file at `path` into them; a shorter file
  // leaves the rest zero. Returns 0, or -1 when there is no file at `path`
  // (a directory counts as none). Raises FileOpenError when the file cannot
  // be opened and FileReadError when reading fails; the buffer is all zero
  // then.
  static std::int32_t Load(const std::filesystem::path& path, void* buffer, std::size_t size);

  // Replaces the file at `path` with exactly the `size` bytes at `buffer`
  // and returns 0. All or nothing: the bytes go to a new file beside it that
  // then takes the old one's place, so a failure (read-only file,
  // unwritable folder, full disk) leaves an existing file as it was and
  // raises FileCreateError once.
  static std::int32_t Save(const std::filesystem::path& path, const void* buffer, std::size_t size);
};

}  // namespace sorane
