#include "app/kana_dictionary.h"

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
  const StringList lines = SplitLines(text);
  for (const std::string& line : lines) {
    const StringList fields = SplitCommaText(line);
    // Each field is fetched only once the previous one is stored, so a short
    // line stops the load with its key (and initial code) already in.
    AddKey(fields[0]);
    lsInitial.Add(ReadInt32OrZero(fields[1]));
    lsMedial.Add(ReadInt32OrZero(fields[2]));
  }
}

void KanaDictionary::AddKey(std::string key) {
  first_row_.try_emplace(cp932::CaselessKey(key), slKana.Count());
  slKana.Add(std::move(key));
}

int KanaDictionary::Find(std::string_view unit) const {
  const auto found = first_row_.find(cp932::CaselessKey(unit));
  return found == first_row_.end() ? -1 : found->second;
}

}  // namespace sorane
