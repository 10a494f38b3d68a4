#include "app/kana_splitter.h"

#include "app/kana_units.h"
#include "framework/cp932.h"

namespace sorane {

void SplitKana(std::string_view text, StringList& units, std::vector<SplitDrop>* dropped) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = cp932::CharLength(text, pos);
    const std::string_view character = text.substr(pos, length);
    pos += length;
    if (length == 2) {
      if (kana::IsJoiningSmallKana(character)) {
        units[units.Count() - 1].append(character);
      } else {
        units.Add(std::string(character));
      }
    } else if (character[0] == ' ') {
      units.Add(std::string(kana::kFullWidthSpace));
    } else if (dropped) {
      dropped->push_back({units.Count(), std::string(character)});
    }
  }
}

}  // namespace sorane
