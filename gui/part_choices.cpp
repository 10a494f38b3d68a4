#include "gui/part_choices.h"

#include <optional>

#include "core/kanji/kanji_text.h"

namespace sorane::gui {
namespace {

QString Text(const std::u32string& text) { return QString::fromStdU32String(text); }

// The reading the conversion gives part `i`: from the name's best reading,
// a well-known person's where there is one.
const KanaReading& UsedReading(const KanjiNameReading& reading,
                               const std::vector<KanjiNameCandidate>& best, std::size_t i) {
  if (best.empty()) return reading.parts[i].readings.front();
  return i == 0 ? best[0].family : best[0].given;
}

}  // namespace

std::vector<PartChoice> PartChoices(const KanjiNameReading& reading, const Session& session) {
  std::vector<PartChoice> choices;
  const std::vector<KanjiNameCandidate> best = reading.Candidates(1);
  for (std::size_t i = 0; i < reading.parts.size(); ++i) {
    const KanjiNamePart& part = reading.parts[i];
    if (part.is_kana || !kanji::HasKanji(part.written)) continue;
    const std::optional<std::u32string> mine = session.RememberedReading(part.written);
    PartChoice choice{static_cast<int>(i), Text(part.written), {}, {}};
    if (part.certainty == PartCertainty::kAmbiguous || (mine && part.readings.size() > 1)) {
      for (const KanaReading& candidate : part.readings) choice.readings << Text(candidate.kana);
      choice.used = Text(UsedReading(reading, best, i).kana);
    } else if (mine) {
      choice.used = Text(*mine);  // typed before: shown to be typed again
    } else if (part.certainty != PartCertainty::kUnknown) {
      continue;  // certain: nothing to decide
    }
    choices.push_back(std::move(choice));
  }
  return choices;
}

}  // namespace sorane::gui
