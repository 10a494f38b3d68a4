#include "core/io/mapped_file.h"

#include <sys/mman.h>

#include "core/io/error.h"
#include "core/io/regular_file.h"

namespace sorane {

MappedFile::MappedFile(const std::filesystem::path& path, std::size_t max_bytes) {
  const RegularFile file(path, RegularFile::IfMissing::kMissing);
  size_ = file.size();
  if (size_ > max_bytes) throw FileTooLargeError(path.string(), max_bytes);
  if (size_ == 0) return;
  data_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file.fd(), 0);
  if (data_ == MAP_FAILED) {
    data_ = nullptr;
    throw FileOpenError(path.string());
  }
  // The mapping outlives the file's descriptor.
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(data_, size_);
}

}  // namespace sorane
