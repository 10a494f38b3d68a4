// Reading a Japanese name written in kanji into hiragana: where the family
// name ends, each part's candidate readings best first, and how sure the
// reading is. A pure function of the lexicon and the name, with no state:
// the window, the CLI and the web page call it unchanged.
//
// A part no source knows is never read character by character: it is
// reported unknown, with no reading.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/kanji/kanji_lexicon.h"

namespace sorane {

// One reading of one part (or one piece of the reading of a whole name).
struct KanaReading {
  std::u32string kana;  // hiragana
  // Where a piece of the reading that begins with a vowel starts (清浦:
  // きよ|うら gives {2}): the official spelling must not join the vowels
  // across it into one long vowel.
  std::vector<std::size_t> piece_starts;

  std::string Utf8() const;
  bool operator==(const KanaReading&) const = default;
};

enum class PartCertainty {
  kCertain,    // one reading (or a well-known person's name)
  kAmbiguous,  // several readings: the best is used, the others offered
  kUnknown,    // no source knows it: no reading
};

struct KanjiNamePart {
  std::u32string written;  // as written, without spaces
  // Written without kanji (kana, or letters read as romaji): its reading is
  // as written.
  bool is_kana = false;
  PartCertainty certainty = PartCertainty::kUnknown;
  // Best first, at most the number asked for; empty when unknown.
  std::vector<KanaReading> readings;
  // How many readings the part has in all, those not asked for included.
  std::size_t reading_count = 0;
};

enum class NameSplit {
  kSpace,     // written with a space between the parts
  kFullName,  // the whole name is a well-known person's
  kLexicon,   // both parts found in the lexicon
  kFallback,  // the longest known family name, the rest read as given name
  kNone,      // no split fits: the name is read as one part
};

struct KanjiNameCandidate {
  KanaReading family;
  KanaReading given;        // empty when the name has one part
  bool whole_name = false;  // a well-known person's reading

  // "family given" in UTF-8 hiragana, one half-width space between.
  std::string Utf8() const;
};

struct KanjiNameReading {
  NameSplit split = NameSplit::kNone;
  // Family name then given name; one part when no split fits.
  std::vector<KanjiNamePart> parts;
  // Readings of the whole name from well-known people, best first.
  std::vector<KanjiNameCandidate> whole_names;

  // The name's readings best first: the well-known people's, then the
  // parts' readings combined by their ranks; at most `limit`. Empty when a
  // part is unknown.
  std::vector<KanjiNameCandidate> Candidates(std::size_t limit = 10) const;
  bool HasUnknownPart() const;
  // True when the best reading may well be wrong and the user should be
  // told: a part is ambiguous or unknown, or no split was found.
  bool Uncertain() const;
};

constexpr std::size_t kAllReadings = static_cast<std::size_t>(-1);

// Reads `name` (UTF-8; parts separated by a half- or full-width space, or
// written without one) with `lexicon`. Each part keeps at most
// `readings_per_part` readings (a conversion needs the best one only, a
// list to choose from all); its certainty and reading_count count them all.
// Raises Error naming the lexicon's file when a record it reads is damaged.
KanjiNameReading ReadKanjiName(const KanjiLexicon& lexicon, std::string_view name,
                               std::size_t readings_per_part = kAllReadings);

}  // namespace sorane
