#include "cli/line_reader.h"

#include <unistd.h>

#include <cerrno>

namespace sorane::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

}  // namespace

bool LineReader::Next(std::string& line) {
  std::size_t scanned = start_;
  for (;;) {
    std::size_t end = scanned;
    while (end < buffer_.size() && buffer_[end] != '\r' && buffer_[end] != '\n') ++end;
    if (end == buffer_.size()) end = std::string::npos;
    // A CR as the last byte read may be the first half of CR LF: decide
    // once the next byte is known.
    if (end != std::string::npos &&
        !(buffer_[end] == '\r' && end + 1 == buffer_.size() && !at_end_)) {
      line.assign(buffer_, start_, end - start_);
      const bool crlf =
          buffer_[end] == '\r' && end + 1 < buffer_.size() && buffer_[end + 1] == '\n';
      start_ = end + (crlf ? 2 : 1);
      return true;
    }
    if (at_end_) {
      if (start_ == buffer_.size()) return false;
      line.assign(buffer_, start_);
      start_ = buffer_.size();
      return true;
    }
    scanned = end == std::string::npos ? buffer_.size() : end;
    // Keep only the unfinished line before reading on.
    buffer_.erase(0, start_);
    scanned -= start_;
    start_ = 0;
    if (!Fill()) at_end_ = true;
  }
}

bool LineReader::Fill() {
  const std::size_t old_size = buffer_.size();
  buffer_.resize(old_size + kBlockSize);
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data() + old_size, kBlockSize);
    if (got < 0 && errno == EINTR) continue;
    buffer_.resize(old_size + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got < 0) failed_ = true;
    return got > 0;
  }
}

}  // namespace sorane::cli
