#include "app/kana_dictionary.h"

#include <algorithm>

#include "framework/cp932_text.h"
#include "framework/files.h"
#include "framework/integer_text.h"
#include "framework/text_lists.h"

namespace sorane {

void KanaDictionary::LoadFile(const std::filesystem::path& path) {
  if (!IsExistingFile(path)) return;
  LoadText(ReadWholeFile(path, kMaxFileSize));
}

void KanaDictionary::LoadText(std::string_view text) {
  // Sized once for the lines there are, so a large file costs no regrowth.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  slKana.Reserve(static_cast<std::size_t>(slKana.Count()) + lines, text.size());
  lsInitial.Reserve(static_cast<std::size_t>(lsInitial.Count()) + lines);
  lsMedial.Reserve(static_cast<std::size_t>(lsMedial.Count()) + lines);
  StringList fields;
  ForEachLine(text, [this, &fields](std::string_view line) {
    SplitCommaText(line, fields);
    // Each field is fetched only once the previous one is stored, so a short
    // line stops the load with its key (and initial code) already in.
    AddKey(fields[0]);
    lsInitial.Add(ReadInt32OrZero(fields[1]));
    lsMedial.Add(ReadInt32OrZero(fields[2]));
  });
}

void KanaDictionary::AddKey(std::string_view key) {
  slKana.Add(key);
  // A key spelled as an earlier one has nothing to add: that row came first.
  if (short_keys_.Find(key)) return;
  short_keys_.Add(key, first_row_.Add(key, slKana.Count() - 1, slKana));
}

int KanaDictionary::Find(std::string_view unit) const {
  if (const std::optional<int> row = short_keys_.Find(unit)) return *row;
  return first_row_.Find(unit, slKana);
}

}  // namespace sorane
