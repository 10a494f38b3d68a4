#include "cli/console_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sorane::cli {
namespace {

bool SameFile(int a, int b) {
  struct stat first {};
  struct stat second {};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Writes all of `bytes` to `fd`; false when a write fails.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool OutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

ConsoleOutput::ConsoleOutput(bool line_buffered)
    : line_buffered_(line_buffered), same_file_(SameFile(STDOUT_FILENO, STDERR_FILENO)) {}

void ConsoleOutput::EndLine() {
  out_ += '\n';
  FlushIfDue();
}

void ConsoleOutput::Message(std::string_view message) {
  MessageLine() += message;
  EndMessage();
}

void ConsoleOutput::EndMessage() {
  MessageLine() += '\n';
  FlushIfDue();
}

void ConsoleOutput::FlushIfDue() {
  if (line_buffered_ || out_.size() >= kFlushSize || err_.size() >= kFlushSize) Flush();
}

void ConsoleOutput::Flush() {
  if (!failed_ && !WriteAll(STDOUT_FILENO, out_)) failed_ = true;
  out_.clear();
  // Standard error has no one to tell of its own failures.
  WriteAll(STDERR_FILENO, err_);
  err_.clear();
}

}  // namespace sorane::cli
