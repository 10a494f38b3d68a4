#include "core/kanji/kanji_name_reader.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "app/utf8_text.h"
#include "core/kanji/kanji_text.h"

namespace sorane {
namespace {

using Kind = KanjiLexicon::Kind;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool IsAllKana(std::u32string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), kanji::IsKana);
}

// A decoded lexicon reading (one part's) without its piece marks.
KanaReading Unmark(std::u32string_view marked) {
  KanaReading reading;
  for (const char32_t c : marked) {
    if (c == KanjiLexicon::kPieceMark) {
      reading.piece_starts.push_back(reading.kana.size());
    } else {
      reading.kana += c;
    }
  }
  return reading;
}

std::vector<KanaReading> ReadingsOf(const KanjiLexicon& lexicon, std::u32string_view key,
                                    Kind kind) {
  std::vector<KanaReading> out;
  const auto found = lexicon.Find(key);
  for (std::size_t i = 0; i < found.size(); ++i) {
    const auto reading = found[i];
    if (reading.kind == kind) out.push_back(Unmark(lexicon.DecodeKana(reading.kana)));
  }
  return out;
}

// The part as the lexicon reads it in the place `kind`; a part known only
// in the other place (a family name used as a given name) is read so too,
// as ambiguous.
KanjiNamePart ReadPart(const KanjiLexicon& lexicon, std::u32string written, Kind kind) {
  KanjiNamePart part;
  part.written = std::move(written);
  if (IsAllKana(part.written)) {
    part.is_kana = true;
    part.certainty = PartCertainty::kCertain;
    part.readings.push_back({kanji::ToHiragana(part.written), {}});
    return part;
  }
  const std::u32string key = kanji::FoldKey(part.written, lexicon);
  part.readings = ReadingsOf(lexicon, key, kind);
  bool other_place = false;
  if (part.readings.empty()) {
    part.readings = ReadingsOf(lexicon, key, kind == Kind::kFamily ? Kind::kGiven : Kind::kFamily);
    other_place = !part.readings.empty();
  }
  part.certainty = part.readings.empty()                       ? PartCertainty::kUnknown
                   : part.readings.size() == 1 && !other_place ? PartCertainty::kCertain
                                                               : PartCertainty::kAmbiguous;
  return part;
}

// How strongly the lexicon knows `text` in the place `kind`: the score of
// its best reading there, 1 for kana, nothing when unknown.
std::optional<int> Strength(const KanjiLexicon& lexicon, std::u32string_view text, Kind kind) {
  if (IsAllKana(text)) return 1;
  const auto found = lexicon.Find(kanji::FoldKey(text, lexicon));
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (found[i].kind == kind) return static_cast<int>(found[i].strength);
  }
  return std::nullopt;
}

struct WholeName {
  KanaReading family, given;
};

// The well-known people's readings of `whole` (folded), split at the name
// boundary.
std::vector<WholeName> WholeNames(const KanjiLexicon& lexicon, std::u32string_view whole) {
  std::vector<WholeName> out;
  const auto found = lexicon.Find(kanji::FoldKey(whole, lexicon));
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (found[i].kind != Kind::kFullName) continue;
    const std::u32string marked = lexicon.DecodeKana(found[i].kana);
    const std::size_t boundary = marked.find(KanjiLexicon::kNameMark);
    if (boundary == std::u32string::npos) continue;
    out.push_back({Unmark(marked.substr(0, boundary)), Unmark(marked.substr(boundary + 1))});
  }
  return out;
}

bool Reads(const KanjiNamePart& part, const KanaReading& reading) {
  return std::any_of(part.readings.begin(), part.readings.end(),
                     [&](const KanaReading& r) { return r.kana == reading.kana; });
}

// Where `whole` (no spaces) divides into family and given name for the
// well-known person's reading `name`, if one place fits.
std::optional<std::size_t> WholeNameSplit(const KanjiLexicon& lexicon, std::u32string_view whole,
                                          const WholeName& name) {
  std::optional<std::size_t> at;
  for (std::size_t i = 1; i < whole.size(); ++i) {
    const bool fits =
        Reads(ReadPart(lexicon, std::u32string(whole.substr(0, i)), Kind::kFamily), name.family) ||
        Reads(ReadPart(lexicon, std::u32string(whole.substr(i)), Kind::kGiven), name.given);
    if (!fits) continue;
    if (at) return std::nullopt;
    at = i;
  }
  return at;
}

// Puts `reading` first among the part's readings (adding it if new).
void PutFirst(KanjiNamePart& part, const KanaReading& reading) {
  const auto same = std::find_if(part.readings.begin(), part.readings.end(),
                                 [&](const KanaReading& r) { return r.kana == reading.kana; });
  if (same != part.readings.end()) part.readings.erase(same);
  part.readings.insert(part.readings.begin(), reading);
}

// The split of a name written without a space: both parts known (the
// strongest such pair), else the longest known family name.
std::pair<NameSplit, std::size_t> SplitUnspaced(const KanjiLexicon& lexicon,
                                                std::u32string_view whole) {
  std::optional<std::size_t> best_at;
  long best_strength = -1;
  std::optional<std::size_t> longest_family;
  for (std::size_t i = 1; i < whole.size(); ++i) {
    const auto family = Strength(lexicon, whole.substr(0, i), Kind::kFamily);
    if (!family) continue;
    longest_family = i;
    const auto given = Strength(lexicon, whole.substr(i), Kind::kGiven);
    if (given && long{*family} + *given > best_strength) {
      best_strength = long{*family} + *given;
      best_at = i;
    }
  }
  if (best_at) return {NameSplit::kLexicon, *best_at};
  if (longest_family) return {NameSplit::kFallback, *longest_family};
  return {NameSplit::kNone, 0};
}

}  // namespace

std::string KanaReading::Utf8() const { return utf8::Encode(kana); }

std::string KanjiNameCandidate::Utf8() const {
  std::string text = family.Utf8();
  if (!given.kana.empty()) text += ' ' + given.Utf8();
  return text;
}

bool KanjiNameReading::HasUnknownPart() const {
  return std::any_of(parts.begin(), parts.end(), [](const KanjiNamePart& part) {
    return part.certainty == PartCertainty::kUnknown;
  });
}

bool KanjiNameReading::Uncertain() const {
  if (split == NameSplit::kNone || split == NameSplit::kFallback) return true;
  return std::any_of(parts.begin(), parts.end(), [](const KanjiNamePart& part) {
    return part.certainty != PartCertainty::kCertain;
  });
}

std::vector<KanjiNameCandidate> KanjiNameReading::Candidates(std::size_t limit) const {
  std::vector<KanjiNameCandidate> out;
  std::set<std::pair<std::u32string, std::u32string>> seen;
  const auto add = [&](KanjiNameCandidate candidate) {
    if (out.size() < limit && seen.emplace(candidate.family.kana, candidate.given.kana).second)
      out.push_back(std::move(candidate));
  };
  for (const KanjiNameCandidate& whole : whole_names) add(whole);
  if (HasUnknownPart() || parts.empty()) return out;
  if (parts.size() == 1) {
    for (const KanaReading& reading : parts[0].readings) add({reading, {}, false});
    return out;
  }
  // Pairs by the sum of their ranks; on a tie, the better family reading
  // first.
  const std::size_t families = parts[0].readings.size(), givens = parts[1].readings.size();
  for (std::size_t sum = 0; sum + 1 < families + givens && out.size() < limit; ++sum) {
    for (std::size_t f = 0; f <= std::min(sum, families - 1); ++f) {
      if (sum - f < givens) add({parts[0].readings[f], parts[1].readings[sum - f], false});
    }
  }
  return out;
}

KanjiNameReading ReadKanjiName(const KanjiLexicon& lexicon, std::string_view name) {
  KanjiNameReading result;
  const std::u32string text = utf8::Decode(name);
  std::vector<std::u32string> words;
  for (std::size_t i = 0; i < text.size();) {
    if (IsSpace(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  if (words.empty()) return result;
  std::u32string whole;
  for (const auto& word : words) whole += word;

  std::vector<WholeName> known = WholeNames(lexicon, whole);
  std::optional<std::size_t> split_at;
  if (words.size() >= 2) {
    result.split = NameSplit::kSpace;
    split_at = words[0].size();
  } else if (!known.empty()) {
    for (const WholeName& name : known) {
      split_at = WholeNameSplit(lexicon, whole, name);
      if (split_at) break;
    }
    if (split_at) result.split = NameSplit::kFullName;
  }
  if (!split_at) {
    const auto [how, at] = SplitUnspaced(lexicon, whole);
    result.split = how;
    if (how != NameSplit::kNone) split_at = at;
  }

  if (!split_at) {
    // One part: known as either part of a name, or not at all.
    KanjiNamePart part = ReadPart(lexicon, whole, Kind::kFamily);
    if (!part.is_kana && part.certainty == PartCertainty::kCertain) {
      // Known as a family name; a given name of the same spelling makes it ambiguous.
      const auto given = ReadingsOf(lexicon, kanji::FoldKey(whole, lexicon), Kind::kGiven);
      for (const KanaReading& reading : given) {
        if (!Reads(part, reading)) part.readings.push_back(reading);
      }
      if (part.readings.size() > 1) part.certainty = PartCertainty::kAmbiguous;
    }
    result.parts.push_back(std::move(part));
    return result;
  }

  result.parts.push_back(ReadPart(lexicon, whole.substr(0, *split_at), Kind::kFamily));
  result.parts.push_back(ReadPart(lexicon, whole.substr(*split_at), Kind::kGiven));
  // Well-known people whose reading fits the parts as split (and the kana
  // of a part written in kana, which is its reading as written).
  for (const WholeName& name : known) {
    if (WholeNameSplit(lexicon, whole, name) != split_at) continue;
    if ((result.parts[0].is_kana && result.parts[0].readings[0].kana != name.family.kana) ||
        (result.parts[1].is_kana && result.parts[1].readings[0].kana != name.given.kana))
      continue;
    result.whole_names.push_back({name.family, name.given, true});
  }
  for (auto person = result.whole_names.rbegin(); person != result.whole_names.rend(); ++person) {
    PutFirst(result.parts[0], person->family);
    PutFirst(result.parts[1], person->given);
  }
  if (result.whole_names.size() == 1) {
    for (KanjiNamePart& part : result.parts) part.certainty = PartCertainty::kCertain;
  }
  return result;
}

}  // namespace sorane
