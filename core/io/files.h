// File access as the data files need it: where they live, whether one is
// there, and reading one with the program's error messages. Only regular
// files are read: a device, FIFO or socket in a data file's place could
// block, never end, or take another program's data.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sorane {

// The directory of the running executable, including its trailing separator.
// Data files are found here, never in the current directory.
std::string ExecutableDirectory();

// False when nothing is at `path` (a dangling link counts as nothing) or a
// directory is there. True otherwise, including when the look-up itself
// fails (a link loop, an unreadable folder): opening the path then reports
// the problem instead of the file silently counting as missing.
bool IsExistingFile(const std::filesystem::path& path);

// The first `max_bytes` bytes of the regular file at `path`, or all of a
// shorter one. Raises FileOpenError when it cannot be opened,
// FileNotRegularError when it is not a regular file, FileReadError when
// reading fails part-way.
std::string ReadFileStart(const std::filesystem::path& path, std::size_t max_bytes);

// The whole content of the regular file at `path`, which may hold at most
// `max_bytes` bytes: a larger one raises FileTooLargeError before anything
// is kept. Other errors as for ReadFileStart.
std::string ReadWholeFile(const std::filesystem::path& path, std::size_t max_bytes);

// Creates the file at `path` (or empties an existing one) and writes `bytes`
// to it, checking every write and the close, which may be the first to tell
// of a full disk. On failure a regular file that was begun is removed, so no
// partial file is left to pass for a whole one, and FileCreateError is
// raised.
void WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sorane
