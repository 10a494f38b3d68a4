// sorane-cli: the name conversion of the window, for scripts and batches.
#include <unistd.h>

#include <charconv>
#include <clocale>
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/console_output.h"
#include "cli/line_reader.h"
#include "cli/output_format.h"
#include "cli/png_output.h"
#include "cli/png_writer.h"
#include "core/io/error.h"
#include "core/io/files.h"
#include "core/kanji/name_in_kanji.h"
#include "core/session.h"
#include "core/settings/settings_location.h"
#include "core/text/shown_text.h"
#include "core/text/utf8_text.h"

namespace {

constexpr int kAllConverted = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

constexpr char kInvalidUtf8Warning[] = "UTF-8 として正しくないバイトを無視しました";

// Which name a message is about: the argument itself (its invisible
// characters shown by code point, so nothing in it reaches the terminal as
// a control), or the line number on standard input.
struct NamePlace {
  const std::string* argument = nullptr;
  long long line = 0;
  void AppendTo(std::string& out) const {
    if (argument) {
      out += sorane::ShownText(*argument);
    } else {
      char digits[24];
      out.append(digits, static_cast<std::size_t>(
                             std::to_chars(digits, digits + sizeof digits, line).ptr - digits));
      out += "行目";
    }
  }
};

class Converter {
 public:
  Converter(const sorane::Session& session, const sorane::cli::Options& options,
            sorane::cli::ConsoleOutput& out)
      : session_(session), options_(options), out_(out) {}

  // Lists the candidate readings of one name (--readings): a line each,
  // the reading and its Hangul a tab apart, then an empty line. A name
  // without kanji has one reading; one with a part no source knows has
  // none, which is reported.
  bool ListReadings(const std::string& name, const NamePlace& place) {
    bool clean = true;
    try {
      if (!sorane::NameHasKanji(name)) {
        WriteReading({sorane::Session::Reading(name), {}, {}, {}});
      } else {
        const sorane::KanjiNameReading reading = session_.ReadingsOf(name);
        for (const auto& candidate : reading.Candidates(kListedReadings))
          WriteReading(sorane::CandidateToText(candidate));
        if (reading.HasUnknownPart()) {
          std::vector<std::string> unknown;
          for (const auto& part : reading.parts)
            if (part.certainty == sorane::PartCertainty::kUnknown)
              unknown.push_back(sorane::ShownCharacters(sorane::utf8::Encode(part.written)));
          Report(place, sorane::UnknownPartsMessage(unknown));
          clean = false;
        }
      }
    } catch (const sorane::Error& error) {
      Report(place, error.what());
      clean = false;
    }
    out_.EndLine();
    return clean;
  }

  // Converts one name (UTF-8) onto the output, and into a picture when
  // --png asks. Malformed UTF-8 and dropped characters are warned about and
  // make the result false, the converted line still written; a name that
  // cannot be converted is reported, leaves the line empty and writes no
  // picture.
  bool ConvertOne(const std::string& name, const NamePlace& place, long long number) {
    try {
      session_.ConvertName(name, conversion_);
      sorane::cli::AppendFormatted(conversion_.codes, options_.format, session_.CodeTable(),
                                   out_.Line());
    } catch (const sorane::Error& error) {
      out_.EndLine();
      Report(place, error.what());
      return false;
    }
    out_.EndLine();
    bool clean = true;
    if (!conversion_.well_formed) {
      Report(place, kInvalidUtf8Warning);
      clean = false;
    }
    for (const std::string& note : conversion_.notes) Report(place, note);
    if (!conversion_.unknown.empty()) {
      Report(place, sorane::UnknownPartsMessage(conversion_.unknown));
      clean = false;
    }
    if (!conversion_.dropped.empty()) {
      sorane::AppendDroppedMessage(conversion_.dropped, BeginReport(place));
      out_.EndMessage();
      clean = false;
    }
    return WritePicture(number) && clean;
  }

 private:
  // Candidates listed for a name, at most.
  static constexpr std::size_t kListedReadings = 20;

  void WriteReading(sorane::KanjiNameText reading) {
    session_.ConvertReading(std::move(reading), conversion_);
    out_.Line() += conversion_.read_as;
    out_.Line() += '\t';
    sorane::cli::AppendFormatted(conversion_.codes, options_.format, session_.CodeTable(),
                                 out_.Line());
    out_.EndLine();
  }

  // Begins a message about the name at `place`; the caller appends the rest.
  std::string& BeginReport(const NamePlace& place) {
    std::string& line = out_.MessageLine();
    line += "sorane-cli: ";
    place.AppendTo(line);
    line += ": ";
    return line;
  }

  void Report(const NamePlace& place, std::string_view message) {
    BeginReport(place) += message;
    out_.EndMessage();
  }

  bool WritePicture(long long number) {
    if (options_.png.empty()) return true;
    const std::string path = sorane::cli::PngPath(options_.png, number);
    try {
      writer_.Write(sorane::cli::ResultPicture(conversion_.codes, options_.scale), path);
      return true;
    } catch (const sorane::Error& error) {
      out_.Message(std::string("sorane-cli: ") + error.what());
      return false;
    }
  }

  const sorane::Session& session_;
  const sorane::cli::Options& options_;
  sorane::cli::ConsoleOutput& out_;
  sorane::NameConversion conversion_;  // its storage serves every name
  // One writer for the whole run: its buffers serve every picture.
  sorane::cli::PngWriter writer_{sorane::cli::kResultColours};
};

// Runs one load of the session, reporting its error: as in the window,
// conversion goes on with what was loaded. False when it failed.
template <typename Load>
bool LoadReporting(Load&& load) {
  try {
    load();
    return true;
  } catch (const sorane::Error& error) {
    std::cerr << "sorane-cli: " << error.what() << "\n";
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // The system's reasons for failed writes in the user's language.
  std::setlocale(LC_MESSAGES, "");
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

  // The command line never reads or writes the settings; it reads the
  // readings the user chose for names in kanji, kept beside them.
  sorane::Session session(sorane::ExecutableDirectory(), sorane::SettingsPath());
  LoadReporting([&session] { session.LoadDictionary(); });
  LoadReporting([&session] { session.LoadRememberedReadings(); });
  // Only EUC-KR text needs the code table, only the official spelling the
  // name lexicon; without them the text is written as if they were empty.
  if (options.format == sorane::cli::OutputFormat::kEucKr) {
    LoadReporting([&session] { session.LoadCodeTable(); });
  }
  bool all_converted = true;
  if (options.official) {
    // A damaged lexicon leaves the rules to decide alone, which the user
    // must hear of: the status says so too.
    all_converted = LoadReporting([&session] { session.LoadLexicon(); });
    session.SetOfficialSpelling(true);
  }

  sorane::cli::ConsoleOutput out(options.line_buffered || sorane::cli::OutputIsTerminal());
  Converter converter(session, options, out);
  if (!options.names.empty()) {
    for (std::size_t i = 0; i < options.names.size() && !out.Failed(); ++i) {
      const NamePlace place{&options.names[i]};
      all_converted &= options.readings ? converter.ListReadings(options.names[i], place)
                                        : converter.ConvertOne(options.names[i], place,
                                                               static_cast<long long>(i) + 1);
    }
  } else {
    sorane::cli::LineReader input(STDIN_FILENO);
    std::string line;
    for (long long line_number = 1; !out.Failed() && input.Next(line); ++line_number) {
      if (line_number == 2 && !options.png.empty() && !sorane::cli::IsPngPattern(options.png)) {
        out.Message(std::string("sorane-cli: ") + sorane::cli::kPngNeedsPattern);
        return kUsageError;
      }
      const NamePlace place{nullptr, line_number};
      all_converted &= options.readings ? converter.ListReadings(line, place)
                                        : converter.ConvertOne(line, place, line_number);
    }
    if (input.Failed()) {
      out.Message("sorane-cli: 標準入力を読み込めません");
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
