// A data file mapped read-only into memory: opening costs no read, and only
// the pages a look-up touches are ever loaded, so a large lexicon adds
// little to the memory of a process that reads one name.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace sorane {

class MappedFile {
 public:
  // Maps the regular file at `path`, which may hold at most `max_bytes`.
  // Raises FileMissingError when nothing is there, FileOpenError,
  // FileNotRegularError or FileTooLargeError.
  MappedFile(const std::filesystem::path& path, std::size_t max_bytes);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace sorane
