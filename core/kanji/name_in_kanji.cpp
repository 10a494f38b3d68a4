#include "core/kanji/name_in_kanji.h"

#include <algorithm>

#include "core/kanji/kanji_text.h"
#include "core/text/shown_text.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

// How many other readings a note lists before it says there are more.
constexpr std::size_t kListedOthers = 5;

bool HasKanji(std::u32string_view text) {
  return std::any_of(text.begin(), text.end(), kanji::IsKanji);
}

bool AllKanji(std::u32string_view text) {
  return std::all_of(text.begin(), text.end(), kanji::IsKanji);
}

// A part as messages quote it: its invisible characters by code point.
std::string Quoted(std::u32string_view written) { return ShownCharacters(utf8::Encode(written)); }

// Puts `reading` at the head of `part`'s readings and makes the part certain.
void PutFirst(KanjiNamePart& part, const std::u32string& reading) {
  auto& readings = part.readings;
  const auto found = std::find_if(readings.begin(), readings.end(),
                                  [&](const KanaReading& r) { return r.kana == reading; });
  KanaReading chosen{reading, {}};
  if (found != readings.end()) {
    chosen = *found;
    readings.erase(found);
  } else {
    ++part.reading_count;
  }
  readings.insert(readings.begin(), std::move(chosen));
  part.certainty = PartCertainty::kCertain;
}

}  // namespace

bool NameHasKanji(std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    // Kanji are three or four bytes long: ASCII and two-byte characters
    // are stepped over without decoding.
    if (static_cast<unsigned char>(name[at]) < 0xE0) {
      ++at;
      continue;
    }
    if (kanji::IsKanji(utf8::Next(name, at))) return true;
  }
  return false;
}

KanjiNameReading ReadNameInKanji(const KanjiLexicon& lexicon, const RememberedReadings& remembered,
                                 std::string_view name, std::size_t readings_per_part) {
  KanjiNameReading reading = ReadKanjiName(lexicon, name, readings_per_part);
  if (remembered.size() == 0) return reading;
  bool chosen = false;
  for (KanjiNamePart& part : reading.parts) {
    if (part.is_kana) continue;
    if (const auto mine = remembered.Find(part.written)) {
      PutFirst(part, *mine);
      chosen = true;
    }
  }
  if (chosen) {
    // A well-known person's reading stays only where it agrees with the
    // user's choice.
    std::erase_if(reading.whole_names, [&](const KanjiNameCandidate& whole) {
      return reading.parts.empty() || whole.family.kana != reading.parts[0].readings.front().kana ||
             (reading.parts.size() > 1 && !reading.parts[1].readings.empty() &&
              whole.given.kana != reading.parts[1].readings.front().kana);
    });
  }
  return reading;
}

std::string AmbiguousNote(const KanjiNamePart& part, const KanaReading& chosen) {
  std::string note =
      "「" + Quoted(part.written) + "」を「" + chosen.Utf8() + "」と読みました (ほかの読み: ";
  std::size_t listed = 0;
  for (const KanaReading& other : part.readings) {
    if (other.kana == chosen.kana) continue;
    if (listed == kListedOthers) break;
    if (listed++ > 0) note += "、";
    note += other.Utf8();
  }
  if (part.reading_count > listed + 1) note += " ほか";
  return note + ")";
}

namespace {

// Appends `reading` to `out`, noting where its pieces begin.
void AppendReading(const KanaReading& reading, KanjiNameText& out) {
  for (std::size_t k = 0; k < reading.kana.size(); ++k) {
    if (std::find(reading.piece_starts.begin(), reading.piece_starts.end(), k) !=
        reading.piece_starts.end())
      out.piece_starts.push_back(static_cast<std::uint32_t>(out.text.size()));
    utf8::Append(reading.kana[k], out.text);
  }
}

}  // namespace

KanjiNameText CandidateToText(const KanjiNameCandidate& candidate) {
  KanjiNameText out;
  AppendReading(candidate.family, out);
  if (!candidate.given.kana.empty()) {
    out.text += ' ';
    AppendReading(candidate.given, out);
  }
  return out;
}

KanjiNameText KanjiNameToText(const KanjiNameReading& reading) {
  KanjiNameText out;
  // The whole name's best reading, a well-known person's where there is
  // one; a part alone where another part is unknown.
  const std::vector<KanjiNameCandidate> best = reading.Candidates(1);
  for (std::size_t i = 0; i < reading.parts.size(); ++i) {
    const KanjiNamePart& part = reading.parts[i];
    if (i > 0) out.text += ' ';
    // A part no source knows is left out when it is all kanji; one with
    // kana or letters in it goes on as written, so they are read and its
    // kanji named one by one.
    if (part.is_kana || !HasKanji(part.written) ||
        (part.certainty == PartCertainty::kUnknown && !AllKanji(part.written))) {
      out.text += utf8::Encode(part.written);
      continue;
    }
    if (part.certainty == PartCertainty::kUnknown) {
      out.unknown.push_back(Quoted(part.written));
      continue;
    }
    const KanaReading& chosen =
        !best.empty() ? (i == 0 ? best[0].family : best[0].given) : part.readings.front();
    AppendReading(chosen, out);
    if (part.certainty == PartCertainty::kAmbiguous)
      out.notes.push_back(AmbiguousNote(part, chosen));
  }
  if (reading.split == NameSplit::kNone && reading.HasUnknownPart())
    out.notes.push_back("姓と名の区切りがわかりません");
  return out;
}

void ConvertKanjiNameText(const KanjiNameText& text, const KanaDictionary& dictionary,
                          ConversionOptions options, NameConversion& out) {
  options.piece_starts = text.piece_starts;
  ConvertName(text.text, dictionary, options, out);
}

void ConvertAnyName(std::string_view name, const KanaDictionary& dictionary,
                    const ConversionOptions& options,
                    const std::function<const KanjiLexicon&()>& kanji,
                    const RememberedReadings& remembered, NameConversion& out) {
  if (!NameHasKanji(name)) {
    ConvertName(name, dictionary, options, out);
    return;
  }
  // A part's other readings are listed in a note, a few of them.
  constexpr std::size_t kReadingsForNotes = kListedOthers + 1;
  const KanjiNameText text =
      KanjiNameToText(ReadNameInKanji(kanji(), remembered, name, kReadingsForNotes));
  ConvertKanjiNameText(text, dictionary, options, out);
  out.unknown = text.unknown;
  out.notes = text.notes;
}

}  // namespace sorane
