// File access as the data files need it: where they live, whether one is
// there, and reading one whole with the framework's error messages.
#pragma once

#include <filesystem>
#include <string>

namespace sorane {

// The directory of the running executable, including its trailing separator.
// Data files are found here, never in the current directory.
std::string ExecutableDirectory();

// True when `path` names an existing file; a directory does not count.
bool IsExistingFile(const std::filesystem::path& path);

// The first `max_bytes` bytes of the file at `path`, or all of a shorter
// one. Raises FileOpenError when it cannot be opened, FileReadError when
// reading fails part-way.
std::string ReadFileStart(const std::filesystem::path& path, std::size_t max_bytes);

// The whole content of the file at `path`. Raises FileOpenError when it
// cannot be opened, FileReadError when reading fails part-way.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace sorane
