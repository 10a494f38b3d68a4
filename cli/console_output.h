// sorane-cli's two streams, written in large pieces: a million names must
// not cost a million writes, and a warning no write of its own. Messages
// keep their place among the output lines: where standard output and
// standard error are the same file (a terminal, 2>&1) they go into the
// output's own buffer, so one write carries both in order. A write that
// fails (a full disk, a closed pipe's reader gone) is remembered; the caller
// stops and reports it once.
#pragma once

#include <string>
#include <string_view>

namespace sorane::cli {

class ConsoleOutput {
 public:
  // `line_buffered`: every line is written at once (a terminal, a script
  // that reads each answer before it writes the next name).
  explicit ConsoleOutput(bool line_buffered);
  ~ConsoleOutput() { Flush(); }
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

  // The line being written to standard output.
  std::string& Line() { return out_; }
  // Ends the line on standard output.
  void EndLine();
  // A message on standard error, with its line end, after the output before it.
  void Message(std::string_view message);
  // The same written in place: MessageLine() is the text to append the
  // message to, EndMessage() ends it.
  std::string& MessageLine() { return same_file_ ? out_ : err_; }
  void EndMessage();

  // Writes what is held.
  void Flush();
  bool Failed() const { return failed_; }

 private:
  void FlushIfDue();

  static constexpr std::size_t kFlushSize = std::size_t{64} * 1024;
  bool line_buffered_;
  bool same_file_;  // standard error is standard output's file
  std::string out_;
  std::string err_;
  bool failed_ = false;
};

// Whether standard output is a terminal someone reads as it is written.
bool OutputIsTerminal();

}  // namespace sorane::cli
