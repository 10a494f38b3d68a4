// The errors the program reports. Each carries the exact text the error box
// (and the command-line front end) shows to the user, in UTF-8.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace sorane {

// Base of every error the user may see; what() is the message, unchanged.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A data file the program cannot do without is not there:
// "ファイル %s が見つかりません".
class FileMissingError : public Error {
 public:
  explicit FileMissingError(const std::string& path);
};

// A file that exists but cannot be opened for reading: "ファイル %s は開けません".
class FileOpenError : public Error {
 public:
  explicit FileOpenError(const std::string& path);
};

// A file that cannot be created or replaced: "ファイル %s を作成できません".
class FileCreateError : public Error {
 public:
  explicit FileCreateError(const std::string& path);
  // The same with the system's reason for `error_number` after it:
  // "ファイル %s を作成できません: No space left on device".
  FileCreateError(const std::string& path, int error_number);
};

// A read that failed part-way through a file that could be opened.
class FileReadError : public Error {
 public:
  explicit FileReadError(const std::string& path);
};

// A data file that is a device, FIFO or socket rather than a regular file:
// reading one could block, never end, or consume another program's data.
class FileNotRegularError : public Error {
 public:
  explicit FileNotRegularError(const std::string& path);
};

// A data file larger than any sound one of its kind, refused before it can
// exhaust memory.
class FileTooLargeError : public Error {
 public:
  FileTooLargeError(const std::string& path, std::size_t max_bytes);
};

}  // namespace sorane
