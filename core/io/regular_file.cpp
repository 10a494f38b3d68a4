#include "core/io/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/io/error.h"

namespace sorane {

RegularFile::RegularFile(const std::filesystem::path& path, IfMissing if_missing)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
  if (fd_ < 0) {
    if (errno == ENOENT && if_missing == IfMissing::kMissing) throw FileMissingError(path.string());
    throw FileOpenError(path.string());
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    ::close(fd_);
    throw FileOpenError(path.string());
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd_);
    throw FileNotRegularError(path.string());
  }
  size_ = static_cast<std::size_t>(status.st_size);
}

RegularFile::~RegularFile() { ::close(fd_); }

}  // namespace sorane
