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

// The whole content of the file at `path`. Raises FileOpenError when it
// cannot be opened, FileReadError when reading fails part-way.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace sorane
