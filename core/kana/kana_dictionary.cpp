#include "core/kana/kana_dictionary.h"

#include <algorithm>

#include "core/io/files.h"
#include "core/text/cp932_text.h"
#include "core/text/integer_text.h"
#include "core/text/text_lists.h"

namespace sorane {

void KanaDictionary::LoadFile(const std::filesystem::path& path) {
  if (!IsExistingFile(path)) return;
  LoadText(ReadWholeFile(path, kMaxFileSize));
}

void KanaDictionary::LoadText(std::string_view text) {
  // Sized once for the lines there are, so a large file costs no regrowth.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  kana_.Reserve(static_cast<std::size_t>(kana_.Count()) + lines, text.size());
  initial_.reserve(initial_.size() + lines);
  medial_.reserve(medial_.size() + lines);
  std::vector<std::string> fields;
  ForEachLine(text, [this, &fields](std::string_view line) {
    SplitCommaText(line, fields);
    // A short line stops the load with the fields before the missing one
    // stored, and the error names the missing field's index.
    const auto field = [&fields](std::size_t index) -> const std::string& {
      if (index >= fields.size()) throw ListIndexError(static_cast<long long>(fields.size()));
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

int KanaDictionary::Find(std::string_view unit) const {
  if (const std::optional<int> row = short_keys_.Find(unit)) return *row;
  return first_row_.Find(unit, kana_);
}

}  // namespace sorane
