// The kana dictionary: for each kana unit, the Hangul code that writes it at
// the start of a name (initial) and inside a name (medial). Read from the
// code page 932 text file sok.dll, one row per line: key, initial, medial.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/kana/first_row_index.h"
#include "core/kana/short_key_index.h"
#include "core/text/packed_strings.h"

namespace sorane {

class KanaDictionary {
 public:
  static constexpr const char* kFileName = "sok.dll";
  // Far beyond any real table (the shipped one is a few kilobytes), yet small
  // enough that a runaway file is refused before it exhausts memory.
  static constexpr std::size_t kMaxFileSize = 64 * 1024 * 1024;

  // Loads the rows of the file at `path`, appending to what is loaded. No
  // file there (or a directory) raises FileMissingError: without the
  // dictionary no kana can be written. A file that cannot be opened raises
  // FileOpenError, one that is not a regular file FileNotRegularError, one
  // over kMaxFileSize FileTooLargeError, and none of these loads anything. A
  // line with fewer than three fields raises Error naming the file, the
  // line and what it lacks, after its key (and initial code) went in: the
  // rows above it stay loaded, and so does what the line gave.
  void LoadFile(const std::filesystem::path& path);

  // The same for text already in memory (code page 932 bytes); `source`
  // names it in messages.
  void LoadText(std::string_view text, std::string_view source = kFileName);

  // Index of the first row whose key equals `unit` with letter case ignored,
  // or -1. Same answer as a linear search from the first row.
  int Find(std::string_view unit) const;

  // The initial (`initial`) or medial code of `row`. Raises Error naming
  // the file and the line when a damaged line left the row without it.
  std::int32_t Code(int row, bool initial) const {
    const std::vector<std::int32_t>& column = initial ? initial_ : medial_;
    const auto at = static_cast<std::size_t>(row);
    if (at >= column.size()) MissingCode(row, initial);
    return column[at];
  }

  // The rows column by column, read-only: entry i of each belongs to line i.
  const PackedStrings& Keys() const { return kana_; }
  const std::vector<std::int32_t>& InitialCodes() const { return initial_; }
  const std::vector<std::int32_t>& MedialCodes() const { return medial_; }

 private:
  PackedStrings kana_;
  std::vector<std::int32_t> initial_;
  std::vector<std::int32_t> medial_;
  void AddKey(std::string_view key);
  [[noreturn]] void MissingCode(int row, bool initial) const;

  std::string source_ = kFileName;  // the file the rows came from, for messages

  FirstRowIndex first_row_;
  ShortKeyIndex short_keys_;  // the same answers, by the exact bytes of short keys
};

}  // namespace sorane
