// kanji-reading-accuracy: measures the readings of names in kanji against
// names with published readings (bench/data/kanji_names_*.tsv: family,
// given, family reading, given reading, source), each read twice: written
// with a space and without one.
//
// Figures: the best reading exactly right (with and without the space);
// the split found right (without the space); the right reading of both
// parts among their candidates (with the space); of the names whose best
// reading is wrong, how many the user is told of (a part ambiguous or
// unknown, or no split); and how many names are flagged in all.
//
// Usage: kanji-reading-accuracy kanji_names.dat NAMES.tsv [--list]
//          [--require FIGURE=MIN ...]
// --list prints every name read wrong (only for the dev names: the held-out
// ones are not looked at one by one). --require exits 1 when a figure
// (spaced, unspaced, split, candidates, told) is below MIN, a fraction.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/io/error.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"
#include "core/text/utf8_text.h"

namespace {

struct Name {
  std::string family, given, family_reading, given_reading;
};

struct Tally {
  int total = 0, hits = 0;
  void Add(bool hit) {
    ++total;
    hits += hit ? 1 : 0;
  }
  double Fraction() const { return total == 0 ? 0.0 : static_cast<double>(hits) / total; }
};

std::string Percent(const Tally& tally) {
  char text[64];
  std::snprintf(text, sizeof text, "%5.1f %% (%d of %d)", 100.0 * tally.Fraction(), tally.hits,
                tally.total);
  return text;
}

bool BestIs(const sorane::KanjiNameReading& reading, const Name& name) {
  const auto candidates = reading.Candidates(1);
  return !candidates.empty() && candidates[0].family.Utf8() == name.family_reading &&
         candidates[0].given.Utf8() == name.given_reading;
}

bool Offers(const sorane::KanjiNamePart& part, const std::string& wanted) {
  for (const auto& reading : part.readings)
    if (reading.Utf8() == wanted) return true;
  return false;
}

std::string Describe(const sorane::KanjiNameReading& reading) {
  std::string text;
  for (const auto& part : reading.parts) {
    text += sorane::utf8::Encode(part.written) + "(";
    for (std::size_t i = 0; i < part.readings.size() && i < 4; ++i)
      text += (i ? "," : "") + part.readings[i].Utf8();
    if (part.readings.size() > 4) text += ",…";
    text += part.certainty == sorane::PartCertainty::kCertain     ? ")"
            : part.certainty == sorane::PartCertainty::kAmbiguous ? ")?"
                                                                  : ")!";
    text += ' ';
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: kanji-reading-accuracy kanji_names.dat NAMES.tsv [--list] "
                 "[--require FIGURE=MIN ...]\n";
    return 2;
  }
  bool list = false;
  std::map<std::string, double> required;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--list") {
      list = true;
    } else if (arg == "--require" && i + 1 < argc) {
      const std::string figure_floor = argv[++i];  // FIGURE=MIN
      const auto eq = figure_floor.find('=');
      if (eq == std::string::npos) return 2;
      required[figure_floor.substr(0, eq)] = std::stod(figure_floor.substr(eq + 1));
    } else {
      std::cerr << "kanji-reading-accuracy: unknown argument " << arg << "\n";
      return 2;
    }
  }
  try {
    const auto lexicon = sorane::KanjiLexicon::LoadFile(argv[1]);
    std::ifstream in(argv[2]);
    if (!in) throw sorane::Error(std::string("cannot open ") + argv[2]);
    std::vector<Name> names;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      Name name;
      std::getline(fields, name.family, '\t');
      std::getline(fields, name.given, '\t');
      std::getline(fields, name.family_reading, '\t');
      std::getline(fields, name.given_reading, '\t');
      names.push_back(name);
    }

    Tally spaced, unspaced, split, candidates, told, flagged;
    for (const Name& name : names) {
      const auto with_space = sorane::ReadKanjiName(lexicon, name.family + " " + name.given);
      const auto without = sorane::ReadKanjiName(lexicon, name.family + name.given);
      const bool spaced_right = BestIs(with_space, name);
      const bool unspaced_right = BestIs(without, name);
      spaced.Add(spaced_right);
      unspaced.Add(unspaced_right);
      split.Add(without.parts.size() == 2 &&
                sorane::utf8::Encode(without.parts[0].written) == name.family);
      candidates.Add(with_space.parts.size() == 2 &&
                     Offers(with_space.parts[0], name.family_reading) &&
                     Offers(with_space.parts[1], name.given_reading));
      if (!spaced_right) told.Add(with_space.Uncertain());
      if (!unspaced_right) told.Add(without.Uncertain());
      flagged.Add(with_space.Uncertain());
      if (list && (!spaced_right || !unspaced_right)) {
        std::cout << name.family << " " << name.given << "\t" << name.family_reading << " "
                  << name.given_reading << "\t" << Describe(with_space) << "\t| "
                  << Describe(without) << (with_space.Uncertain() ? "" : "\tNOT TOLD") << "\n";
      }
    }
    std::cout << argv[2] << ": " << names.size() << " names\n"
              << "  best reading right, with a space:    " << Percent(spaced) << "\n"
              << "  best reading right, without a space: " << Percent(unspaced) << "\n"
              << "  family/given split right:            " << Percent(split) << "\n"
              << "  right reading among the candidates:  " << Percent(candidates) << "\n"
              << "  best reading wrong and user told:    " << Percent(told) << "\n"
              << "  names flagged uncertain (spaced):    " << Percent(flagged) << "\n";
    const std::map<std::string, const Tally*> figures = {{"spaced", &spaced},
                                                         {"unspaced", &unspaced},
                                                         {"split", &split},
                                                         {"candidates", &candidates},
                                                         {"told", &told}};
    int status = 0;
    for (const auto& [figure, minimum] : required) {
      const auto found = figures.find(figure);
      if (found == figures.end()) {
        std::cerr << "kanji-reading-accuracy: unknown figure " << figure << "\n";
        return 2;
      }
      if (found->second->Fraction() < minimum) {
        std::cerr << "kanji-reading-accuracy: " << figure << " below " << minimum << "\n";
        status = 1;
      }
    }
    return status;
  } catch (const std::exception& error) {
    std::cerr << "kanji-reading-accuracy: " << error.what() << "\n";
    return 1;
  }
}
