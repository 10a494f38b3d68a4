// A regular file opened for reading, closed when it goes: the one way every
// data file is opened, so that a device, FIFO or socket in its place is
// refused before anything is read from it.
#pragma once

#include <cstddef>
#include <filesystem>

namespace sorane {

class RegularFile {
 public:
  // What a path with nothing there raises.
  enum class IfMissing {
    kCannotOpen,  // FileOpenError, as for any file that cannot be opened
    kMissing,     // FileMissingError
  };

  // Opens the file at `path`, non-blocking so that a FIFO cannot hang the
  // program before it is refused. Raises FileOpenError (or, as `if_missing`
  // says, FileMissingError) or FileNotRegularError.
  explicit RegularFile(const std::filesystem::path& path,
                       IfMissing if_missing = IfMissing::kCannotOpen);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  int fd() const { return fd_; }
  // The size the file had when it was opened.
  std::size_t size() const { return size_; }

 private:
  int fd_;
  std::size_t size_ = 0;
};

}  // namespace sorane
