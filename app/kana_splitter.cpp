#include "app/kana_splitter.h"

namespace sorane {

void SplitKana(std::string_view text, StringList& units, std::vector<SplitDrop>* dropped) {
  // The list's last unit is the one a leading small kana joins.
  const bool continues = units.Count() > 0;
  std::string unit = continues ? units[units.Count() - 1] : std::string();
  bool first = true;
  ForEachKanaUnit(
      text, unit,
      [&](std::string_view made) {
        if (first && continues) {
          units[units.Count() - 1] = std::string(made);
        } else {
          units.Add(std::string(made));
        }
        first = false;
      },
      [&](std::string_view character) {
        if (dropped) dropped->push_back({units.Count(), std::string(character)});
      });
}

}  // namespace sorane
