#include "core/kanji/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/io/error.h"

namespace sorane {

MappedFile::MappedFile(const std::filesystem::path& path, std::size_t max_bytes) {
  // Non-blocking, so that a FIFO in the file's place cannot hang the
  // program before it is refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw FileOpenError(path.string());
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    ::close(fd);
    throw FileOpenError(path.string());
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    throw FileNotRegularError(path.string());
  }
  size_ = static_cast<std::size_t>(status.st_size);
  if (size_ > max_bytes) {
    ::close(fd);
    throw FileTooLargeError(path.string(), max_bytes);
  }
  if (size_ > 0) {
    data_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
    if (data_ == MAP_FAILED) {
      data_ = nullptr;
      ::close(fd);
      throw FileOpenError(path.string());
    }
  }
  ::close(fd);  // the mapping stays
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(data_, size_);
}

}  // namespace sorane
