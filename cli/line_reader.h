// Standard input cut into lines, read in large blocks.
#pragma once

#include <string>

namespace sorane::cli {

// Lines end at CR LF, LF or a lone CR, as the dictionary's lines do, so
// names from any platform's text stay apart. A line end at the very end of
// the input adds no empty line.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  // The next line, without its end, into `line`; false at the end of the
  // input or when reading failed (see Failed).
  bool Next(std::string& line);

  // True when reading stopped on an error rather than at the end.
  bool Failed() const { return failed_; }

 private:
  // Reads more input onto the buffer; false at the end or on an error.
  bool Fill();

  int fd_;
  std::string buffer_;
  std::size_t start_ = 0;  // where the next line begins in buffer_
  bool at_end_ = false;
  bool failed_ = false;
};

}  // namespace sorane::cli
