#include "core/kanji/name_in_kanji.h"

#include <algorithm>
#include <array>
#include <cstring>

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
std::string Quoted(std::u32string_view written) {
  std::string text = utf8::Encode(written);
  if (std::none_of(written.begin(), written.end(), IsInvisible)) return text;
  return ShownCharacters(text);
}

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

namespace {

// The note for `part`, read `chosen` of several readings: the others listed.
std::string AmbiguousNote(const KanjiNamePart& part, const KanaReading& chosen) {
  // Written in place into room enough for the longest note: a conversion
  // writes one for every uncertain part, so it must cost little.
  std::array<const KanaReading*, kListedOthers> others{};
  std::size_t listed = 0, kana_size = chosen.kana.size();
  for (const KanaReading& other : part.readings) {
    if (other.kana == chosen.kana) continue;
    if (listed == kListedOthers) break;
    others[listed++] = &other;
    kana_size += other.kana.size();
  }
  const std::string quoted = Quoted(part.written);
  std::string note(quoted.size() + kana_size * 3 + listed * 3 + 128, '\0');
  char* at = note.data();
  const auto put = [&at](std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  };
  const auto put_kana = [&at](std::u32string_view kana) {
    for (const char32_t c : kana) at += utf8::Write(c, at);
  };
  put("「");
  put(quoted);
  put("」を「");
  put_kana(chosen.kana);
  put("」と読みました (ほかの読み: ");
  for (std::size_t i = 0; i < listed; ++i) {
    if (i > 0) put("、");
    put_kana(others[i]->kana);
  }
  if (part.reading_count > listed + 1) put(" ほか");
  put(")");
  note.resize(static_cast<std::size_t>(at - note.data()));
  return note;
}

// Appends `reading` to `out`, noting where its pieces begin.
void AppendReading(const KanaReading& reading, KanjiNameText& out) {
  std::size_t from = 0;
  for (const std::size_t start : reading.piece_starts) {
    utf8::Append(std::u32string_view(reading.kana).substr(from, start - from), out.text);
    out.piece_starts.push_back(static_cast<std::uint32_t>(out.text.size()));
    from = start;
  }
  utf8::Append(std::u32string_view(reading.kana).substr(from), out.text);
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
  // The whole name's best reading (see KanjiNameReading::Candidates): a
  // well-known person's where there is one, else each part's best.
  const KanjiNameCandidate* person =
      reading.whole_names.empty() ? nullptr : &reading.whole_names.front();
  for (std::size_t i = 0; i < reading.parts.size(); ++i) {
    const KanjiNamePart& part = reading.parts[i];
    if (i > 0) out.text += ' ';
    // A part no source knows is left out when it is all kanji; one with
    // kana or letters in it goes on as written, so they are read and its
    // kanji named one by one.
    if (part.is_kana || !HasKanji(part.written) ||
        (part.certainty == PartCertainty::kUnknown && !AllKanji(part.written))) {
      utf8::Append(part.written, out.text);
      continue;
    }
    if (part.certainty == PartCertainty::kUnknown) {
      out.unknown.push_back(Quoted(part.written));
      continue;
    }
    const KanaReading& chosen =
        person != nullptr ? (i == 0 ? person->family : person->given) : part.readings.front();
    AppendReading(chosen, out);
    if (part.certainty == PartCertainty::kAmbiguous)
      out.notes.push_back(AmbiguousNote(part, chosen));
  }
  if (reading.split == NameSplit::kNone && reading.HasUnknownPart())
    out.notes.push_back("姓と名の区切りがわかりません");
  return out;
}

void ConvertKanjiNameText(KanjiNameText text, const KanaDictionary& dictionary,
                          ConversionOptions options, NameConversion& out) {
  options.piece_starts = text.piece_starts;
  ConvertName(text.text, dictionary, options, out);
  out.read_as = std::move(text.text);
  out.unknown = std::move(text.unknown);
  out.notes = std::move(text.notes);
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
  ConvertKanjiNameText(
      KanjiNameToText(ReadNameInKanji(kanji(), remembered, name, kReadingsForNotes)), dictionary,
      options, out);
}

}  // namespace sorane
