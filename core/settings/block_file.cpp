#include "core/settings/block_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/io/error.h"
#include "core/io/files.h"

namespace sorane {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as any new file
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
// A save first writes "<name>.new-<pid>" beside the file, then renames it.
constexpr std::string_view kTemporaryInfix = ".new-";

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

// The regular file a save at `path` must update: `path` itself, or where
// its links lead, so that the target gets the new content and the links
// stay. Nothing there means a new file at `path`. Raises FileCreateError for
// anything that is not a regular file to write: a dangling link or a link
// loop (writing would create a file somewhere else, or nowhere), a device,
// a FIFO, a socket or a directory.
std::filesystem::path WritableTarget(const std::filesystem::path& path) {
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0) {
    if (errno == ENOENT) return path;
    throw FileCreateError(path.string());
  }
  std::filesystem::path target = path;
  if (S_ISLNK(entry.st_mode)) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    if (!resolved || ::stat(resolved.get(), &entry) != 0) throw FileCreateError(path.string());
    target = resolved.get();
  }
  if (!S_ISREG(entry.st_mode)) throw FileCreateError(path.string());
  // A read-only file is left alone even where the system would let us
  // replace it: its owner marked it so.
  if ((entry.st_mode & kAnyWriteBit) == 0 || ::access(target.c_str(), W_OK) != 0) {
    throw FileCreateError(path.string());
  }
  return target;
}

std::filesystem::path TemporaryFor(const std::filesystem::path& target, pid_t pid) {
  std::filesystem::path temporary = target;
  temporary += std::string(kTemporaryInfix) + std::to_string(pid);
  return temporary;
}

// Removes what saves of `target` that died before their rename left beside
// it: files named exactly "<name>.new-<pid>" whose process is gone. A live
// process's file is its save in progress and stays.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  const std::string prefix = target.filename().string() + std::string(kTemporaryInfix);
  struct Closer {
    void operator()(DIR* listing) const { ::closedir(listing); }
  };
  const std::unique_ptr<DIR, Closer> listing(::opendir(folder.c_str()));
  if (!listing) return;
  while (const dirent* item = ::readdir(listing.get())) {
    const std::string_view name(item->d_name);
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = name.substr(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc{} || end != digits.data() + digits.size() || pid <= 0 ||
        digits.front() == '0' || pid == ::getpid()) {
      continue;
    }
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
    const std::filesystem::path stale = folder / name;
    struct stat entry {};
    if (::lstat(stale.c_str(), &entry) == 0 && S_ISREG(entry.st_mode)) ::unlink(stale.c_str());
  }
}

// Writes the bytes to a new file beside `target` and renames it over the
// target. Returns false, leaving nothing behind, when the new file cannot
// be created because the folder refuses new entries; raises FileCreateError
// for any other failure.
bool ReplaceThroughNewFile(const std::filesystem::path& path, const std::filesystem::path& target,
                           const void* buffer, std::size_t size, const struct stat* existing) {
  const std::filesystem::path temporary = TemporaryFor(target, ::getpid());
  FileDescriptor file(::open(temporary.c_str(),
                             O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
  if (file.get() < 0) {
    if (errno == EACCES || errno == EROFS || errno == EPERM) return false;
    throw FileCreateError(path.string());
  }
  const bool written = WriteAll(file.get(), static_cast<const unsigned char*>(buffer), size) &&
                       (!existing || ::fchmod(file.get(), existing->st_mode & 07777) == 0) &&
                       ::fsync(file.get()) == 0 && file.Close() &&
                       ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!written) {
    ::unlink(temporary.c_str());
    throw FileCreateError(path.string());
  }
  return true;
}

// For a folder that takes no new files but holds a writable regular file:
// the bytes overwrite the file's start, then the file is cut to their length
// and synced. Overwriting never truncates first, so a failure cannot leave
// less than was there.
void OverwriteInPlace(const std::filesystem::path& path, const std::filesystem::path& target,
                      const void* buffer, std::size_t size) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat opened {};
  const bool written = file.get() >= 0 && ::fstat(file.get(), &opened) == 0 &&
                       S_ISREG(opened.st_mode) &&
                       WriteAll(file.get(), static_cast<const unsigned char*>(buffer), size) &&
                       ::ftruncate(file.get(), static_cast<off_t>(size)) == 0 &&
                       ::fsync(file.get()) == 0 && file.Close();
  if (!written) throw FileCreateError(path.string());
}

}  // namespace

bool ReadBlockFile(const std::filesystem::path& path, std::span<std::uint8_t> block) {
  std::fill(block.begin(), block.end(), std::uint8_t{0});
  if (!IsExistingFile(path)) return false;
  // The block stays all zero when the read raises.
  const std::string bytes = ReadFileStart(path, block.size());
  std::memcpy(block.data(), bytes.data(), bytes.size());
  return true;
}

void WriteBlockFile(const std::filesystem::path& path, std::span<const std::uint8_t> block) {
  const void* buffer = block.data();
  const std::size_t size = block.size();
  const std::filesystem::path target = WritableTarget(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  RemoveStaleTemporaries(target);
  if (ReplaceThroughNewFile(path, target, buffer, size, exists ? &existing : nullptr)) return;
  if (!exists) throw FileCreateError(path.string());
  OverwriteInPlace(path, target, buffer, size);
}

}  // namespace sorane
