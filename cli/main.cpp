// sorane-cli: the name conversion of the window, for scripts and batches.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/name_warnings.h"
#include "cli/png_output.h"
#include "cli/png_writer.h"
#include "core/io/error.h"
#include "core/io/files.h"
#include "core/session.h"

namespace {

constexpr int kAllConverted = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// Output is gathered and written in large pieces: a million names must not
// cost a million writes. A write that fails (a full disk, a closed pipe's
// reader gone) is remembered; the caller stops and reports it once.
class Output {
 public:
  ~Output() { Flush(); }
  std::string& Buffer() { return buffer_; }
  void EndLine() {
    buffer_ += '\n';
    if (buffer_.size() >= kFlushSize) Flush();
  }
  void Flush() {
    if (!failed_ && (std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size() ||
                     std::fflush(stdout) != 0)) {
      failed_ = true;
    }
    buffer_.clear();
  }
  bool Failed() const { return failed_; }

 private:
  static constexpr std::size_t kFlushSize = std::size_t{64} * 1024;
  std::string buffer_;
  bool failed_ = false;
};

// Which name a message is about: the argument itself, or the line number on
// standard input. Built into text only when there is something to report.
struct NamePlace {
  const std::string* argument = nullptr;
  long long line = 0;
  std::string Text() const { return argument ? *argument : std::to_string(line) + "行目"; }
};

// Writes a message about the name at `place` to standard error, after
// whatever output came before it, so a reader of both sees them in step.
void Report(Output& out, const NamePlace& place, const std::string& message) {
  out.Flush();
  std::cerr << "sorane-cli: " << place.Text() << ": " << message << "\n";
}

// Writes the picture of name number `number` when --png asks for one.
bool WritePicture(const sorane::CodeList& codes, const sorane::cli::Options& options,
                  long long number, Output& out) {
  if (options.png.empty()) return true;
  // One writer for the whole run: its buffers serve every picture.
  static sorane::cli::PngWriter writer(sorane::cli::kResultColours);
  const std::string path = sorane::cli::PngPath(options.png, number);
  try {
    writer.Write(sorane::cli::ResultPicture(codes, options.scale), path);
    return true;
  } catch (const sorane::Error& error) {
    out.Flush();
    std::cerr << "sorane-cli: " << error.what() << "\n";
    return false;
  }
}

// Converts one name (UTF-8) onto `out`, and into a picture when --png asks.
// Malformed UTF-8 and dropped characters are warned about and make the
// result false, the converted line still written; a failed conversion is
// reported, leaves the line empty and writes no picture.
bool ConvertOne(const std::string& name, const NamePlace& place, long long number,
                const sorane::Session& session, const sorane::cli::Options& options, Output& out) {
  thread_local sorane::CodeList codes;  // its storage serves every name
  sorane::DroppedText dropped;
  // The kana converted: the name itself, or in official spelling its kana.
  std::string official_kana;
  std::string_view kana = name;
  try {
    if (session.OfficialSpelling()) kana = official_kana = session.KanaForConversion(name);
    session.ConvertKana(kana, codes, &dropped);
    sorane::cli::AppendFormatted(codes, options.format, session.CodeTable(), out.Buffer());
  } catch (const sorane::Error& error) {
    out.EndLine();
    Report(out, place, error.what());
    return false;
  }
  out.EndLine();
  bool clean = true;
  if (!sorane::cli::IsValidUtf8(name)) {
    Report(out, place, sorane::cli::kInvalidUtf8Warning);
    clean = false;
  }
  if (!dropped.empty()) {
    Report(out, place, sorane::cli::DroppedWarning(kana, dropped));
    clean = false;
  }
  return WritePicture(codes, options, number, out) && clean;
}

// Runs one load of the session, reporting its error: as in the window,
// conversion goes on with what was loaded.
template <typename Load>
void LoadReporting(Load&& load) {
  try {
    load();
  } catch (const sorane::Error& error) {
    std::cerr << "sorane-cli: " << error.what() << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const auto parsed = sorane::cli::ParseCommandLine(argc, argv);
  if (const auto* usage = std::get_if<sorane::cli::UsageError>(&parsed)) {
    std::cerr << "sorane-cli: " << usage->message << "\n"
              << "詳しくは sorane-cli --help を参照してください。\n";
    return kUsageError;
  }
  const auto& options = std::get<sorane::cli::Options>(parsed);
  if (options.help) {
    std::cout << sorane::cli::kHelpText;
    return kAllConverted;
  }

  // The command line never reads or writes the settings.
  sorane::Session session(sorane::ExecutableDirectory(), {});
  LoadReporting([&session] { session.LoadDictionary(); });
  // Only EUC-KR text needs the code table, only the official spelling the
  // name lexicon; without them the text is written as if they were empty.
  if (options.format == sorane::cli::OutputFormat::kEucKr) {
    LoadReporting([&session] { session.LoadCodeTable(); });
  }
  if (options.official) {
    LoadReporting([&session] { session.LoadLexicon(); });
    session.SetOfficialSpelling(true);
  }

  Output out;
  bool all_converted = true;
  if (!options.names.empty()) {
    for (std::size_t i = 0; i < options.names.size() && !out.Failed(); ++i) {
      all_converted &= ConvertOne(options.names[i], NamePlace{&options.names[i]},
                                  static_cast<long long>(i) + 1, session, options, out);
    }
  } else {
    sorane::cli::LineReader input(STDIN_FILENO);
    std::string line;
    for (long long line_number = 1; !out.Failed() && input.Next(line); ++line_number) {
      if (line_number == 2 && !options.png.empty() && !sorane::cli::IsPngPattern(options.png)) {
        out.Flush();
        std::cerr << "sorane-cli: " << sorane::cli::kPngNeedsPattern << "\n";
        return kUsageError;
      }
      all_converted &=
          ConvertOne(line, NamePlace{nullptr, line_number}, line_number, session, options, out);
    }
    if (input.Failed()) {
      out.Flush();
      std::cerr << "sorane-cli: 標準入力を読み込めません\n";
      all_converted = false;
    }
  }
  out.Flush();
  if (out.Failed()) {
    std::cerr << "sorane-cli: 標準出力に書き込めません\n";
    return kSomeFailed;
  }
  return all_converted ? kAllConverted : kSomeFailed;
}
