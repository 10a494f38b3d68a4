#include "settings/common_saver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "framework/error.h"
#include "framework/files.h"

namespace sorane {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as any new file
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and tells whether the data made it; a failed close can be the
  // first report of a full disk.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The file to replace: a link is followed, so that its target gets the new
// content and the link stays.
std::filesystem::path ReplacedFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target;
}

// Writes the bytes to a new file beside `target` and returns its path.
std::filesystem::path WriteBeside(const std::filesystem::path& target, const void* buffer,
                                  std::size_t size, mode_t mode, bool keep_mode) {
  std::filesystem::path temporary = target;
  temporary += ".new-" + std::to_string(::getpid());
  FileDescriptor file(::open(temporary.c_str(),
                             O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
  if (file.get() < 0) return {};
  const bool written = WriteAll(file.get(), static_cast<const unsigned char*>(buffer), size) &&
                       (!keep_mode || ::fchmod(file.get(), mode) == 0) &&
                       ::fsync(file.get()) == 0 && file.Close();
  if (!written) {
    ::unlink(temporary.c_str());
    return {};
  }
  return temporary;
}

}  // namespace

std::int32_t TCommonSaver::Load(const std::filesystem::path& path, void* buffer, std::size_t size) {
  std::memset(buffer, 0, size);
  if (!IsExistingFile(path)) return -1;
  // The buffer stays all zero when the read raises.
  const std::string bytes = ReadFileStart(path, size);
  std::memcpy(buffer, bytes.data(), bytes.size());
  return 0;
}

std::int32_t TCommonSaver::Save(const std::filesystem::path& path, const void* buffer,
                                std::size_t size) {
  const std::filesystem::path target = ReplacedFile(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // A read-only file is left alone even where the system would let us
  // replace it: its owner marked it so.
  if (exists && (S_ISDIR(existing.st_mode) || (existing.st_mode & kAnyWriteBit) == 0 ||
                 ::access(target.c_str(), W_OK) != 0)) {
    throw FileCreateError(path.string());
  }
  const std::filesystem::path written =
      WriteBeside(target, buffer, size, existing.st_mode & 07777, exists);
  if (written.empty()) throw FileCreateError(path.string());
  if (::rename(written.c_str(), target.c_str()) != 0) {
    ::unlink(written.c_str());
    throw FileCreateError(path.string());
  }
  return 0;
}

}  // namespace sorane
