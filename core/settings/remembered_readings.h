// The readings the user chose or typed for names written in kanji: each
// part of a name as written (山田, 汰門) with its reading in hiragana. They
// win over the lexicon next time, in the window and in sorane-cli alike.
//
// Kept in readings.txt in the settings folder (beside hansok.dat), UTF-8,
// one reading per line: what was written, a tab, the reading. A line that is
// not that is skipped on loading and dropped at the next save.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sorane {

class RememberedReadings {
 public:
  static constexpr const char* kFileName = "readings.txt";
  // Far beyond what anyone chooses by hand.
  static constexpr std::size_t kMaxFileSize = std::size_t{4} * 1024 * 1024;

  // Kept in memory only: nothing is ever read or saved.
  RememberedReadings() = default;
  // Nothing is read yet; with an empty `path` nothing ever is, or saved.
  explicit RememberedReadings(std::filesystem::path path) : path_(std::move(path)) {}

  // Reads the file; none there leaves no readings. Raises the file errors
  // (FileOpenError, FileNotRegularError, FileTooLargeError) and keeps no
  // readings then.
  void Load();

  // Whether Remember takes `reading`: hiragana (with ー) and nothing else.
  static bool IsReading(std::u32string_view reading);

  // The reading remembered for `written`, or nothing.
  std::optional<std::u32string> Find(std::u32string_view written) const;

  // Remembers `reading` (hiragana) for `written` and writes the file, with
  // its folder when that is missing, together with what the file holds by
  // then (another window's readings are kept; where both have a part, the
  // file's wins except for `written`). Raises Error for an empty or
  // unusable pair (a tab or a line end in it, a reading that is not
  // hiragana); the file errors when the file there cannot be read, which is
  // then left as it is; and FileCreateError when it cannot be written. The
  // reading is remembered for this run all the same.
  void Remember(std::u32string_view written, std::u32string_view reading);

  std::size_t size() const { return readings_.size(); }

 private:
  std::filesystem::path path_;
  std::map<std::u32string, std::u32string, std::less<>> readings_;
};

}  // namespace sorane
