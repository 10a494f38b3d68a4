#include "core/kanji/kanji_name_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/kana/name_reader.h"
#include "core/kanji/kanji_text.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

using Kind = KanjiLexicon::Kind;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// A stretch written without kanji (kana, or letters read as romaji) is its
// own reading.
bool ReadAsWritten(std::u32string_view text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), kanji::IsKanji);
}

// The reading of a stretch written without kanji, in hiragana as far as it
// can be read.
std::u32string WrittenReading(std::u32string_view text) {
  if (std::all_of(text.begin(), text.end(), kanji::IsKana)) return kanji::ToHiragana(text);
  return utf8::Decode(ReadingOf(utf8::Encode(text)));
}

// A name without its spaces, as written and folded into lexicon keys once:
// every part tried is a stretch of it. Reading a name asks for the same
// stretches more than once (a split tried, then read), so a name of usual
// length keeps what each look-up found.
class NameText {
 public:
  NameText(const KanjiLexicon& lexicon, std::u32string written)
      : lexicon_(lexicon), written_(std::move(written)), key_(kanji::FoldKey(written_, lexicon)) {
    if (written_.size() <= kLongestRemembered)
      found_.resize((written_.size() + 1) * (written_.size() + 1));
  }

  std::size_t size() const { return written_.size(); }
  std::u32string_view Written(std::size_t begin, std::size_t end) const {
    return std::u32string_view(written_).substr(begin, end - begin);
  }
  KanjiLexicon::Readings Find(std::size_t begin, std::size_t end) const {
    if (found_.empty()) return Look(begin, end);
    std::optional<KanjiLexicon::Readings>& found = found_[begin * (size() + 1) + end];
    if (!found) found = Look(begin, end);
    return *found;
  }

 private:
  static constexpr std::size_t kLongestRemembered = 16;

  // The readings of the stretch. Its key is the fold of the whole name,
  // except that a 々 the fold wrote for a kanji repeating the one before the
  // stretch is that kanji again.
  KanjiLexicon::Readings Look(std::size_t begin, std::size_t end) const {
    const std::u32string_view key = std::u32string_view(key_).substr(begin, end - begin);
    if (key.empty() || key[0] != U'々' || written_[begin] == U'々') return lexicon_.Find(key);
    std::u32string repeated(key);
    repeated[0] = lexicon_.StandardForm(written_[begin]);
    return lexicon_.Find(repeated);
  }

  const KanjiLexicon& lexicon_;
  std::u32string written_, key_;
  mutable std::vector<std::optional<KanjiLexicon::Readings>> found_;
};

// One part's reading from the lexicon's encoding: kana, and the piece
// marks as the places where pieces start.
KanaReading Decode(const KanjiLexicon& lexicon, std::string_view encoded) {
  KanaReading reading;
  lexicon.DecodeKana(encoded, reading.kana, reading.piece_starts);
  return reading;
}

// Where the readings of `kind` lie among `found`, which are grouped by
// kind: [first, second). The group's ends are searched for, not counted
// out: a part can have dozens of readings.
std::pair<std::size_t, std::size_t> GroupOf(const KanjiLexicon::Readings& found, Kind kind) {
  const auto first_not_before = [&](Kind wanted) {
    std::size_t low = 0, high = found.size();
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (found.KindAt(middle) < wanted) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return low;
  };
  const std::size_t begin = first_not_before(kind);
  const std::size_t end = kind == Kind::kFullName
                              ? found.size()
                              : first_not_before(static_cast<Kind>(static_cast<int>(kind) + 1));
  return {begin, std::max(begin, end)};
}

// The readings of `kind` among `found`, the first `limit` decoded into
// `out`; returns how many there are.
std::size_t ReadingsOf(const KanjiLexicon& lexicon, const KanjiLexicon::Readings& found, Kind kind,
                       std::size_t limit, std::vector<KanaReading>& out) {
  const auto [begin, end] = GroupOf(found, kind);
  const std::size_t decoded = std::min(end - begin, limit);
  out.reserve(out.size() + decoded);
  for (std::size_t i = begin; i < begin + decoded; ++i) {
    KanaReading& reading = out.emplace_back();
    lexicon.DecodeKana(found[i].kana, reading.kana, reading.piece_starts);
  }
  return end - begin;
}

// Whether the encoded reading spells `kana`, its piece marks aside.
bool Spells(std::string_view encoded, std::u32string_view kana) {
  std::size_t at = 0;
  for (const char byte : encoded) {
    if (byte == KanjiLexicon::kEncodedPieceMark) continue;
    if (at == kana.size() || kana[at++] != U'\u3040' + static_cast<std::uint8_t>(byte))
      return false;
  }
  return at == kana.size();
}

// Whether `found` holds `kana` as a reading of `kind`.
bool Holds(const KanjiLexicon::Readings& found, Kind kind, std::u32string_view kana) {
  const auto [begin, end] = GroupOf(found, kind);
  for (std::size_t i = begin; i < end; ++i) {
    if (Spells(found[i].kana, kana)) return true;
  }
  return false;
}

// The part as the lexicon reads it in the place `kind`; a part known only
// in the other place (a family name used as a given name) is read so too,
// as ambiguous.
KanjiNamePart ReadPart(const KanjiLexicon& lexicon, const NameText& text, std::size_t begin,
                       std::size_t end, Kind kind, std::size_t limit) {
  KanjiNamePart part;
  part.written = text.Written(begin, end);
  if (ReadAsWritten(part.written)) {
    part.is_kana = true;
    part.certainty = PartCertainty::kCertain;
    part.readings.push_back({WrittenReading(part.written), {}});
    part.reading_count = 1;
    return part;
  }
  const auto found = text.Find(begin, end);
  part.reading_count = ReadingsOf(lexicon, found, kind, limit, part.readings);
  bool other_place = false;
  if (part.reading_count == 0) {
    const Kind other = kind == Kind::kFamily ? Kind::kGiven : Kind::kFamily;
    part.reading_count = ReadingsOf(lexicon, found, other, limit, part.readings);
    other_place = part.reading_count != 0;
  }
  part.certainty = part.reading_count == 0                   ? PartCertainty::kUnknown
                   : part.reading_count == 1 && !other_place ? PartCertainty::kCertain
                                                             : PartCertainty::kAmbiguous;
  return part;
}

// How strongly the lexicon knows a stretch of the name in the place `kind`:
// the strength of its best reading there, 1 for kana, nothing when unknown.
std::optional<int> Strength(const NameText& text, std::size_t begin, std::size_t end, Kind kind) {
  if (ReadAsWritten(text.Written(begin, end))) return 1;
  const auto found = text.Find(begin, end);
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (found[i].kind == kind) return static_cast<int>(found[i].strength);
  }
  return std::nullopt;
}

struct WholeName {
  KanaReading family, given;
};

// The well-known people's readings of the whole name, split at the name
// boundary.
std::vector<WholeName> WholeNames(const KanjiLexicon& lexicon, const NameText& text) {
  std::vector<WholeName> out;
  const auto found = text.Find(0, text.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (found[i].kind != Kind::kFullName) continue;
    const std::string_view encoded = found[i].kana;
    const std::size_t boundary = encoded.find(KanjiLexicon::kEncodedNameMark);
    if (boundary == std::string_view::npos) continue;
    out.push_back({Decode(lexicon, encoded.substr(0, boundary)),
                   Decode(lexicon, encoded.substr(boundary + 1))});
  }
  return out;
}

bool Reads(const KanjiNamePart& part, const KanaReading& reading) {
  return std::any_of(part.readings.begin(), part.readings.end(),
                     [&](const KanaReading& r) { return r.kana == reading.kana; });
}

// Whether a stretch of the name can be read `kana` in the place `kind`.
bool CanRead(const NameText& text, std::size_t begin, std::size_t end, Kind kind,
             std::u32string_view kana) {
  const std::u32string_view written = text.Written(begin, end);
  if (ReadAsWritten(written)) return WrittenReading(written) == kana;
  return Holds(text.Find(begin, end), kind, kana);
}

// Whether the well-known person's reading `name` fits the name divided at
// `at`: one of the two parts reads as the person's.
bool FitsAt(const NameText& text, const WholeName& name, std::size_t at) {
  return CanRead(text, 0, at, Kind::kFamily, name.family.kana) ||
         CanRead(text, at, text.size(), Kind::kGiven, name.given.kana);
}

// Where the name divides into family and given name for the well-known
// person's reading `name`, if one place fits.
std::optional<std::size_t> WholeNameSplit(const NameText& text, const WholeName& name) {
  std::optional<std::size_t> at;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!FitsAt(text, name, i)) continue;
    if (at) return std::nullopt;
    at = i;
  }
  return at;
}

// Puts `reading` first among the part's readings; `counted` says whether
// reading_count already counts it (the lexicon has it for the part).
void PutFirst(KanjiNamePart& part, const KanaReading& reading, bool counted) {
  const auto same = std::find_if(part.readings.begin(), part.readings.end(),
                                 [&](const KanaReading& r) { return r.kana == reading.kana; });
  if (same != part.readings.end()) part.readings.erase(same);
  if (!counted) ++part.reading_count;
  part.readings.insert(part.readings.begin(), reading);
}

// The split of a name written without a space: both parts known (the
// strongest such pair), else the longest known family name.
std::pair<NameSplit, std::size_t> SplitUnspaced(const NameText& text) {
  // A family name of two kanji on its own (佐藤) is not split into a
  // family name and a given name of one kanji each.
  if (text.size() <= 2 && Strength(text, 0, text.size(), Kind::kFamily))
    return {NameSplit::kNone, 0};
  std::optional<std::size_t> best_at;
  long best_strength = -1;
  std::optional<std::size_t> longest_family;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const auto family = Strength(text, 0, i, Kind::kFamily);
    if (!family) continue;
    longest_family = i;
    const auto given = Strength(text, i, text.size(), Kind::kGiven);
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
  const auto add = [&](const KanjiNameCandidate& candidate) {
    if (out.size() >= limit) return;
    for (const KanjiNameCandidate& earlier : out) {
      if (earlier.family.kana == candidate.family.kana &&
          earlier.given.kana == candidate.given.kana)
        return;
    }
    out.push_back(candidate);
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

KanjiNameReading ReadKanjiName(const KanjiLexicon& lexicon, std::string_view name,
                               std::size_t readings_per_part) {
  KanjiNameReading result;
  // The name without its spaces, and where the first space fell.
  std::u32string whole = utf8::Decode(name);
  std::size_t first_word_end = 0, kept = 0;
  for (const char32_t c : whole) {
    if (!IsSpace(c)) {
      whole[kept++] = c;
    } else if (first_word_end == 0) {
      first_word_end = kept;  // 0 for spaces before the name
    }
  }
  whole.resize(kept);
  if (whole.empty()) return result;
  const bool two_words = first_word_end > 0 && first_word_end < whole.size();
  const NameText text(lexicon, std::move(whole));

  // Well-known people of this spelling, and where each divides the name;
  // a name written with a space divides there, if the person fits it.
  const std::vector<WholeName> known = WholeNames(lexicon, text);
  std::vector<std::optional<std::size_t>> known_splits;
  known_splits.reserve(known.size());
  for (const WholeName& person : known) {
    if (!two_words) {
      known_splits.push_back(WholeNameSplit(text, person));
    } else if (FitsAt(text, person, first_word_end)) {
      known_splits.emplace_back(first_word_end);
    } else {
      known_splits.emplace_back();
    }
  }
  std::optional<std::size_t> split_at;
  if (two_words) {
    result.split = NameSplit::kSpace;
    split_at = first_word_end;
  } else {
    for (const auto& at : known_splits) {
      if (!at) continue;
      split_at = at;
      result.split = NameSplit::kFullName;
      break;
    }
  }
  if (!split_at) {
    const auto [how, at] = SplitUnspaced(text);
    result.split = how;
    if (how != NameSplit::kNone) split_at = at;
  }

  if (!split_at) {
    // One part: known as either part of a name, or not at all.
    KanjiNamePart part = ReadPart(lexicon, text, 0, text.size(), Kind::kFamily, readings_per_part);
    if (!part.is_kana && part.certainty == PartCertainty::kCertain) {
      // Known as a family name; a given name of the same spelling makes it
      // ambiguous.
      std::vector<KanaReading> given;
      ReadingsOf(lexicon, text.Find(0, text.size()), Kind::kGiven, kAllReadings, given);
      for (const KanaReading& reading : given) {
        if (Reads(part, reading)) continue;
        ++part.reading_count;
        if (part.readings.size() < readings_per_part) part.readings.push_back(reading);
      }
      if (part.reading_count > 1) part.certainty = PartCertainty::kAmbiguous;
    }
    result.parts.push_back(std::move(part));
    return result;
  }

  result.parts.reserve(2);
  result.parts.push_back(ReadPart(lexicon, text, 0, *split_at, Kind::kFamily, readings_per_part));
  result.parts.push_back(
      ReadPart(lexicon, text, *split_at, text.size(), Kind::kGiven, readings_per_part));
  // Well-known people whose reading fits the parts as split (and the kana
  // of a part written in kana, which is its reading as written).
  for (std::size_t k = 0; k < known.size(); ++k) {
    const WholeName& person = known[k];
    if (known_splits[k] != split_at) continue;
    if ((result.parts[0].is_kana && result.parts[0].readings[0].kana != person.family.kana) ||
        (result.parts[1].is_kana && result.parts[1].readings[0].kana != person.given.kana))
      continue;
    result.whole_names.push_back({person.family, person.given, true});
  }
  // Of several well-known people of one spelling, the one whose reading the
  // parts' own ranking puts first (伊藤博文: ひろぶみ, not はくぶん).
  const auto rank = [](const KanjiNamePart& part, const KanaReading& reading) {
    for (std::size_t r = 0; r < part.readings.size(); ++r)
      if (part.readings[r].kana == reading.kana) return r;
    return part.readings.size();
  };
  std::stable_sort(result.whole_names.begin(), result.whole_names.end(),
                   [&](const KanjiNameCandidate& a, const KanjiNameCandidate& b) {
                     return rank(result.parts[0], a.family) + rank(result.parts[1], a.given) <
                            rank(result.parts[0], b.family) + rank(result.parts[1], b.given);
                   });
  // One well-known person makes a part certain where the person's reading
  // is the part's own best one, or the part is known only through the
  // person; where the two differ, the sources disagree: ambiguous.
  if (result.whole_names.size() == 1) {
    const KanjiNameCandidate& person = result.whole_names[0];
    for (std::size_t p = 0; p < 2; ++p) {
      KanjiNamePart& part = result.parts[p];
      const KanaReading& reading = p == 0 ? person.family : person.given;
      const bool agrees =
          part.certainty == PartCertainty::kUnknown || part.readings[0].kana == reading.kana;
      part.certainty = agrees ? PartCertainty::kCertain : PartCertainty::kAmbiguous;
    }
  } else if (result.whole_names.size() > 1) {
    for (KanjiNamePart& part : result.parts) {
      if (part.certainty == PartCertainty::kUnknown) part.certainty = PartCertainty::kAmbiguous;
    }
  }
  for (auto person = result.whole_names.rbegin(); person != result.whole_names.rend(); ++person) {
    PutFirst(result.parts[0], person->family,
             CanRead(text, 0, *split_at, Kind::kFamily, person->family.kana));
    PutFirst(result.parts[1], person->given,
             CanRead(text, *split_at, text.size(), Kind::kGiven, person->given.kana));
  }
  for (KanjiNamePart& part : result.parts) {
    if (part.readings.size() > readings_per_part) part.readings.resize(readings_per_part);
  }
  return result;
}

}  // namespace sorane
