#include "core/kana/kana_dictionary.h"

#include <algorithm>

#include "core/io/error.h"
#include "core/io/files.h"
#include "core/text/cp932_text.h"
#include "core/text/integer_text.h"
#include "core/text/shown_text.h"
#include "core/text/text_lists.h"

namespace sorane {

namespace {

// What a line lacks, by the number of fields it has.
std::string LineError(std::string_view source, std::size_t line,
                      const std::vector<std::string>& fields) {
  const std::string where =
      "ファイル " + std::string(source) + " の " + std::to_string(line) + " 行目";
  if (fields.empty()) return where + "が空です (かなと2つのコードが要ります)";
  const std::string key = "「" + ShownCharacters(cp932::ToUtf8(fields[0])) + "」";
  if (fields.size() == 1) return where + " " + key + "に語頭と語中のコードがありません";
  return where + " " + key + "に語中のコードがありません";
}

}  // namespace

void KanaDictionary::LoadFile(const std::filesystem::path& path) {
  if (!IsExistingFile(path)) throw FileMissingError(path.string());
  LoadText(ReadWholeFile(path, kMaxFileSize), path.string());
}

void KanaDictionary::LoadText(std::string_view text, std::string_view source) {
  source_ = source;
  // Sized once for the lines there are, so a large file costs no regrowth.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  kana_.Reserve(static_cast<std::size_t>(kana_.Count()) + lines, text.size());
  initial_.reserve(initial_.size() + lines);
  medial_.reserve(medial_.size() + lines);
  std::vector<std::string> fields;
  std::size_t line_number = 0;
  ForEachLine(text, [this, &fields, &line_number, source](std::string_view line) {
    ++line_number;
    SplitCommaText(line, fields);
    // A short line stops the load with the fields before the missing one
    // stored.
    const auto field = [&](std::size_t index) -> const std::string& {
      if (index >= fields.size()) throw Error(LineError(source, line_number, fields));
      return fields[index];
    };
    AddKey(field(0));
    initial_.push_back(ReadInt32OrZero(field(1)));
    medial_.push_back(ReadInt32OrZero(field(2)));
  });
}

void KanaDictionary::AddKey(std::string_view key) {
  kana_.Add(key);
  // A key spelled as an earlier one has nothing to add: that row came first.
  if (short_keys_.Find(key)) return;
  short_keys_.Add(key, first_row_.Add(key, kana_.Count() - 1, kana_));
}

void KanaDictionary::MissingCode(int row, bool initial) const {
  throw Error("ファイル " + source_ + " の " + std::to_string(row + 1) + " 行目「" +
              ShownCharacters(cp932::ToUtf8(kana_[row])) + "」に" + (initial ? "語頭" : "語中") +
              "のコードがないため、この名前は変換できません");
}

int KanaDictionary::Find(std::string_view unit) const {
  if (const std::optional<int> row = short_keys_.Find(unit)) return *row;
  return first_row_.Find(unit, kana_);
}

}  // namespace sorane
