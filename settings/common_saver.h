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
  // and returns 0. Only a regular file is written: a link to one updates it
  // and the link stays; a device, FIFO, socket, directory, dangling link or
  // link loop raises FileCreateError and is left untouched, as is a
  // read-only file. All or nothing: the bytes go to "<name>.new-<pid>" beside
  // the file, which then takes the old one's place (such files left by a save
  // whose process died are removed first). Where the folder takes no new
  // file, an existing writable file is overwritten in place instead, never
  // cut short first. Any failure raises FileCreateError once and leaves an
  // existing file as it was.
  static std::int32_t Save(const std::filesystem::path& path, const void* buffer, std::size_t size);
};

}  // namespace sorane
