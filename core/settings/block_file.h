// Moves a raw block of bytes between memory and a file, knowing nothing of
// its contents. The settings file is its one user.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace sorane {

// Fills `block` with zeros, then with up to its size in bytes from the start
// of the file at `path`; a shorter file leaves the rest zero. Returns false
// when there is no file at `path` (a directory counts as none). Raises
// FileOpenError when the file cannot be opened and FileReadError when
// reading fails; the block is all zero then.
bool ReadBlockFile(const std::filesystem::path& path, std::span<std::uint8_t> block);

// Replaces the file at `path` with exactly the bytes of `block`. Only a
// regular file is written: a link to one updates it and the link stays; a
// device, FIFO, socket, directory, dangling link or link loop raises
// FileCreateError and is left untouched, as is a read-only file. All or
// nothing: the bytes go to "<name>.new-<pid>" beside the file, which then
// takes the old one's place (such files left by a save whose process died
// are removed first). Where the folder takes no new file, an existing
// writable file is overwritten in place instead, never cut short first. Any
// failure raises FileCreateError once and leaves an existing file as it was.
void WriteBlockFile(const std::filesystem::path& path, std::span<const std::uint8_t> block);

}  // namespace sorane
