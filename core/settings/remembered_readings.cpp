#include "core/settings/remembered_readings.h"

#include <algorithm>

#include "core/io/error.h"
#include "core/io/files.h"
#include "core/kana/kana_reading.h"
#include "core/settings/block_file.h"
#include "core/settings/settings_location.h"
#include "core/text/text_lists.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

bool IsUsable(std::u32string_view text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char32_t c) {
    return c == U'\t' || c == U'\n' || c == U'\r' || c == utf8::kReplacementCharacter;
  });
}

}  // namespace

bool RememberedReadings::IsReading(std::u32string_view reading) {
  return !reading.empty() && std::all_of(reading.begin(), reading.end(), [](char32_t c) {
    return kana::IsHiragana(c) || c == U'ー';
  });
}

namespace {

// The readings in the file at `path`, none when there is no file; raises
// the file errors.
std::map<std::u32string, std::u32string, std::less<>> ReadFile(const std::filesystem::path& path) {
  std::map<std::u32string, std::u32string, std::less<>> readings;
  if (!IsExistingFile(path)) return readings;
  const std::string text = ReadWholeFile(path, RememberedReadings::kMaxFileSize);
  ForEachLine(text, [&readings](std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    std::u32string written = utf8::Decode(line.substr(0, tab));
    std::u32string reading = utf8::Decode(line.substr(tab + 1));
    if (IsUsable(written) && RememberedReadings::IsReading(reading))
      readings[std::move(written)] = std::move(reading);
  });
  return readings;
}

}  // namespace

void RememberedReadings::Load() {
  readings_.clear();
  if (path_.empty()) return;
  readings_ = ReadFile(path_);
}

std::optional<std::u32string> RememberedReadings::Find(std::u32string_view written) const {
  const auto found = readings_.find(written);
  if (found == readings_.end()) return std::nullopt;
  return found->second;
}

void RememberedReadings::Remember(std::u32string_view written, std::u32string_view reading) {
  if (!IsUsable(written) || !IsReading(reading)) throw Error("読みはひらがなで入力してください");
  readings_[std::u32string(written)] = std::u32string(reading);
  if (path_.empty()) return;
  // The file as it is now: another window may have added to it since it was
  // loaded, and one that could not be read then must not be overwritten.
  auto saved = ReadFile(path_);
  saved.merge(readings_);  // what the file lacks: kept from this run
  saved[std::u32string(written)] = std::u32string(reading);
  readings_ = saved;
  std::string text;
  for (const auto& [remembered, remembered_reading] : saved) {
    text += utf8::Encode(remembered);
    text += '\t';
    text += utf8::Encode(remembered_reading);
    text += '\n';
  }
  CreateSettingsFolder(path_);
  WriteBlockFile(path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace sorane
