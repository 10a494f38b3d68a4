// A name written (partly) in kanji made ready for the conversion: the
// reading each part gets, with what the user must hear — a part read one
// way of several, a part no source knows (left out, never guessed), a name
// no split fits. The readings the user chose or typed come first.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/kana/kana_dictionary.h"
#include "core/kana/name_conversion.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"
#include "core/settings/remembered_readings.h"

namespace sorane {

// Whether `name` (UTF-8) holds a kanji, so that it needs the lexicon.
bool NameHasKanji(std::string_view name);

// The reading of `name` as ReadKanjiName gives it, with `remembered`
// readings first: a part the user chose or typed a reading for is certain
// with that reading at the head of its list, and well-known people whose
// reading disagrees with it are no longer offered.
KanjiNameReading ReadNameInKanji(const KanjiLexicon& lexicon, const RememberedReadings& remembered,
                                 std::string_view name,
                                 std::size_t readings_per_part = kAllReadings);

// What the conversion reads for one name with kanji.
struct KanjiNameText {
  // The name with each part that holds kanji replaced by its best reading
  // (hiragana), the parts one space apart; a part without kanji as written.
  std::string text;
  // Byte offsets in `text` where a piece of a reading begins that must not
  // join the kana before it into a long vowel (清浦: きよ|うら).
  std::vector<std::uint32_t> piece_starts;
  // Said with the result, which they do not make wrong: a part read one way
  // of several (the others listed), a name no split fits.
  std::vector<std::string> notes;
  // Parts no source knows, as written: left out of `text`.
  std::vector<std::string> unknown;
};

KanjiNameText KanjiNameToText(const KanjiNameReading& reading);

// The text of one candidate reading, family and given one space apart.
KanjiNameText CandidateToText(const KanjiNameCandidate& candidate);

// Converts `name` (UTF-8) as ConvertName does, reading a name that holds
// kanji first: its best reading (the user's own readings first) converted,
// the notes and the parts left out in `out`. `kanji` gives the lexicon and
// is asked only for a name that holds kanji; whatever it raises (a lexicon
// that cannot be read) goes to the caller.
void ConvertAnyName(std::string_view name, const KanaDictionary& dictionary,
                    const ConversionOptions& options,
                    const std::function<const KanjiLexicon&()>& kanji,
                    const RememberedReadings& remembered, NameConversion& out);

// Converts the text a name in kanji was read into, its pieces kept apart;
// the text itself, its notes and unknown parts go to `out` with the codes.
void ConvertKanjiNameText(KanjiNameText text, const KanaDictionary& dictionary,
                          ConversionOptions options, NameConversion& out);

}  // namespace sorane
