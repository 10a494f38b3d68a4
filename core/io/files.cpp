#include "core/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/io/error.h"
#include "core/io/regular_file.h"

namespace sorane {
namespace {

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::filesystem::path& path) : path_(path), file_(path) {}

  std::size_t Size() const { return file_.size(); }

  // Up to `max_bytes` bytes from the current position, fewer at the end.
  std::string Read(std::size_t max_bytes) {
    std::string content;
    content.resize(std::min(max_bytes, file_.size()));
    std::size_t filled = 0;
    while (filled < max_bytes) {
      if (filled == content.size()) content.resize(std::min(max_bytes, filled + kChunk));
      const ssize_t got = ::read(file_.fd(), content.data() + filled, content.size() - filled);
      if (got > 0) {
        filled += static_cast<std::size_t>(got);
      } else if (got == 0) {
        break;
      } else if (errno != EINTR) {
        throw FileReadError(path_.string());
      }
    }
    content.resize(filled);
    return content;
  }

 private:
  // Growth step when a file turns out longer than it said it was.
  static constexpr std::size_t kChunk = std::size_t{64} * 1024;

  const std::filesystem::path& path_;
  RegularFile file_;
};

// Writes all of `bytes` to `fd`, false when a write fails or takes nothing.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;  // a write that takes nothing: no room
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::string ExecutableDirectory() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "./";
  std::string directory = executable.parent_path().string();
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

bool IsExistingFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) return !S_ISDIR(status.st_mode);
  return errno != ENOENT && errno != ENOTDIR;
}

std::string ReadFileStart(const std::filesystem::path& path, std::size_t max_bytes) {
  return ReadOnlyFile(path).Read(max_bytes);
}

std::string ReadWholeFile(const std::filesystem::path& path, std::size_t max_bytes) {
  ReadOnlyFile file(path);
  if (file.Size() > max_bytes) throw FileTooLargeError(path.string(), max_bytes);
  // One byte more than allowed tells a file that grew while being read.
  std::string content = file.Read(max_bytes + 1);
  if (content.size() > max_bytes) throw FileTooLargeError(path.string(), max_bytes);
  return content;
}

void WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw FileCreateError(path.string(), errno);
  // Whether the target is a regular file, and so may be removed, is asked
  // only once something failed: a file written whole costs no more than its
  // open, write and close.
  struct stat status {};
  int failure = 0;
  if (WriteAll(fd, bytes)) {
    if (::close(fd) == 0) return;
    failure = errno;
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.c_str());
  } else {
    failure = errno;
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    if (regular) ::unlink(path.c_str());
  }
  throw FileCreateError(path.string(), failure);
}

}  // namespace sorane
