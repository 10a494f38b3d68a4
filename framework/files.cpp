#include "framework/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

#include "framework/error.h"

namespace sorane {

std::string ExecutableDirectory() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "./";
  std::string directory = executable.parent_path().string();
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

bool IsExistingFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ReadFileStart(const std::filesystem::path& path, std::size_t max_bytes) {
  // Non-blocking, so a FIFO in a data file's place cannot hang the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw FileOpenError(path.string());
  std::string content;
  char chunk[64 * 1024];
  while (content.size() < max_bytes) {
    const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, max_bytes - content.size()));
    if (got > 0) {
      content.append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      ::close(fd);
      throw FileReadError(path.string());
    }
  }
  ::close(fd);
  return content;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  return ReadFileStart(path, std::numeric_limits<std::size_t>::max());
}

}  // namespace sorane
