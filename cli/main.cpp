// sorane-cli: the name conversion of the window, for scripts and batches.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/kana_dictionary.h"
#include "app/name_conversion.h"
#include "cli/command_line.h"
#include "cli/official_mode.h"
#include "cli/png_output.h"
#include "cli/png_writer.h"
#include "encoding/uni2euc.h"
#include "framework/cp932_text.h"
#include "framework/error.h"
#include "framework/files.h"

namespace {

constexpr int kAllConverted = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// Output is gathered and written in large pieces: a million names must not
// cost a million writes.
class Output {
 public:
  ~Output() { Flush(); }
  std::string& Buffer() { return buffer_; }
  void EndLine() {
    buffer_ += '\n';
    if (buffer_.size() >= kFlushSize) Flush();
  }
  void Flush() {
    std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
    std::fflush(stdout);
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kFlushSize = 64 * 1024;
  std::string buffer_;
};

// Writes the picture of name number `number` when --png asks for one.
bool WritePicture(const sorane::CodeList& codes, const std::string& png, long long number,
                  Output& out) {
  if (png.empty()) return true;
  const std::string path = sorane::cli::PngPath(png, number);
  if (sorane::cli::WritePng(sorane::cli::ResultPicture(codes), path)) return true;
  out.Flush();
  std::cerr << "sorane-cli: " << path << ": PNG ファイルを書き込めません\n";
  return false;
}

// Converts one name (UTF-8) onto `out`, and into a picture when --png asks;
// on failure reports it with `where`, leaves the line empty and writes no
// picture.
bool ConvertOne(const std::string& name, const std::string& where, long long number,
                const sorane::KanaDictionary& dictionary, const sorane::TUni2Euc& table,
                const sorane::cli::Options& options, Output& out) {
  sorane::CodeList codes;
  try {
    codes = sorane::ConvertName(
        sorane::cp932::FromUtf8(sorane::cli::NameForConversion(name, options)), dictionary);
    sorane::cli::AppendFormatted(codes, options.format, table, out.Buffer());
  } catch (const sorane::Error& error) {
    out.EndLine();
    out.Flush();  // keep stdout and stderr in step for a reader of both
    std::cerr << "sorane-cli: " << where << ": " << error.what() << "\n";
    return false;
  }
  out.EndLine();
  return WritePicture(codes, options.png, number, out);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const auto parsed =
      sorane::cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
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

  // As in the window: a load error is reported and conversion goes on with
  // the rows loaded before it.
  sorane::KanaDictionary dictionary;
  try {
    dictionary.LoadFile(sorane::ExecutableDirectory() + sorane::KanaDictionary::kFileName);
  } catch (const sorane::Error& error) {
    std::cerr << "sorane-cli: " << error.what() << "\n";
  }
  // Only EUC-KR text needs the code table; a problem with it is reported the
  // same way and the text is written without it.
  sorane::TUni2Euc table;
  if (options.format == sorane::cli::OutputFormat::kEucKr) {
    try {
      table.LoadIfPresent(sorane::TUni2Euc::DefaultPath());
    } catch (const sorane::Error& error) {
      std::cerr << "sorane-cli: " << error.what() << "\n";
    }
  }

  Output out;
  bool all_converted = true;
  if (!options.names.empty()) {
    for (std::size_t i = 0; i < options.names.size(); ++i) {
      all_converted &= ConvertOne(options.names[i], options.names[i], static_cast<long long>(i) + 1,
                                  dictionary, table, options, out);
    }
  } else {
    std::string line;
    for (long long line_number = 1; std::getline(std::cin, line); ++line_number) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line_number == 2 && !options.png.empty() && !sorane::cli::IsPngPattern(options.png)) {
        out.Flush();
        std::cerr << "sorane-cli: " << sorane::cli::kPngNeedsPattern << "\n";
        return kUsageError;
      }
      all_converted &= ConvertOne(line, std::to_string(line_number) + "行目", line_number,
                                  dictionary, table, options, out);
    }
  }
  return all_converted ? kAllConverted : kSomeFailed;
}
