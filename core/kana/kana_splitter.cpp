#include "core/kana/kana_splitter.h"

namespace sorane {

void SplitKana(std::string_view text, std::vector<std::string>& units,
               std::vector<SplitDrop>* dropped) {
  // The list's last unit is the one a leading small kana joins.
  const bool continues = !units.empty();
  std::string unit = continues ? units.back() : std::string();
  bool first = true;
  ForEachKanaUnit(
      text, unit,
      [&](std::string_view made) {
        if (first && continues) {
          units.back() = std::string(made);
        } else {
          units.emplace_back(made);
        }
        first = false;
      },
      [&](std::string_view character) {
        if (dropped) dropped->push_back({static_cast<int>(units.size()), std::string(character)});
      });
}

}  // namespace sorane
