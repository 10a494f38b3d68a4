// kanji-lexicon-generate: writes kanji_names.dat, the lexicon the reader of
// names in kanji (core/kanji/) reads beside the executables, from the
// dictionaries Debian ships.
//
// Inputs, in this order on the command line:
//   1. Noun.name.csv of the IPA dictionary (mecab-ipadic, EUC-JP): lines of
//      13 fields; field 4 is the cost (the lower, the more common), field 8
//      the section (姓 family name, 名 given name; 一般 is left out: foreign
//      and historical names without a family/given split), field 12 the
//      reading in katakana.
//   2. enamdict (EDRDG's ENAMDICT, EUC-JP): "KEY [READING] /(tags) Romaji/",
//      or "KANA /(tags) Romaji/" when the key is its own reading. Tags kept:
//      s family name; g, m, f given name; u a person's name of either part;
//      h the full name of a well-known person, whose romaji ("Kiyoura
//      Keigo") says where the family name ends. Place, company and other
//      names without a person's tag are left out.
//   3. kanjidic (EDRDG, EUC-JP): one kanji a line; its first field is its
//      JIS X 0208 code in hex, G its school grade (jōyō and jinmeiyō kanji
//      have one), XJ0 the JIS X 0208 code of a variant, and the readings (on
//      in katakana, kun in hiragana, name readings after T1) split readings
//      into the pieces each kanji gives.
//   4. A table of variant forms outside JIS X 0208 (tools/kanji_variants.tsv,
//      UTF-8): "variant<TAB>standard form" a line, # starts a comment.
//
// Variants: a kanji without a grade whose XJ0 variant has one is filed under
// that variant (澤 → 沢, 邊 → 辺), and so is every character of the table
// (﨑 → 崎, 髙 → 高). Keys are folded as the reader folds names
// (kanji::FoldKey), so 長澤 and 長沢 are one key.
//
// Full names: the romaji's first word, read as hiragana, is the family
// name's reading when the reading begins with it; the family name's kanji
// end where a known reading of the first kanji (or of the last ones, as a
// given name) matches that reading; a full name whose split is not found
// so is left out. Each full name found also counts, for its family name and
// its given name, as one person who reads them so.
//
// Ranking: each (key, part, reading) gets a score from its evidence —
// in the IPA dictionary's section for that part (and how common its cost
// says it is), tagged for that part in ENAMDICT, tagged u, and the number of
// well-known people read so (see Score); the score orders a key's readings
// and, cut into steps, is stored as their strength. Every reading is kept:
// leaving out the rare ones (measured on bench/data's dev names) lost more
// right readings from the candidates than it spared warnings.
//
// Pieces: where the kanji of a key split its reading in exactly one way
// (清浦 → きよ + うら) and a piece begins with a vowel, the reading keeps the
// mark of that boundary: joined, the vowels could read as one long vowel.
//
// Output: the layout documented in core/kanji/kanji_lexicon.h.
//
// Usage: kanji-lexicon-generate Noun.name.csv enamdict kanjidic
//        kanji_variants.tsv OUTPUT
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/io/error.h"
#include "core/kana/kana_vowels.h"
#include "core/kana/kana_word.h"
#include "core/kana/romaji_reading.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_text.h"
#include "core/text/utf8_text.h"
#include "tools/euc_jp_text.h"

using namespace std::literals;

namespace {

using sorane::KanjiLexicon;
namespace kanji = sorane::kanji;
namespace utf8 = sorane::utf8;

enum Part { kFamily = 0, kGiven = 1 };

// What the sources say of one reading of one key as one part of a name.
struct Evidence {
  std::optional<int> ipadic_cost;
  bool enamdict_tagged = false;  // s for a family name, g/m/f for a given name
  bool enamdict_person = false;  // u
  int famous = 0;                // well-known people read so
};

using Readings = std::map<std::u32string, Evidence>;   // reading → evidence
using PartTable = std::map<std::u32string, Readings>;  // folded key → readings

// Weights of the ranking, set on the names of bench/data/kanji_names_dev.tsv.
constexpr int kIpadicScore = 300;
constexpr int kIpadicCommonCost = 4000;  // costs from here up count for less
constexpr int kIpadicCostStep = 20;      // one point of score per this much cost
constexpr int kIpadicCostRange = 300;
constexpr int kTaggedScore = 200;
constexpr int kPersonScore = 100;
constexpr int kFamousScore = 250;  // times log2(1 + people)
constexpr int kStrengthStep =
    100;  // score per step of the stored strength  // a reading this far below the best is left out

int Score(const Evidence& e) {
  int score = 0;
  if (e.ipadic_cost) {
    const int rarity =
        std::clamp((*e.ipadic_cost - kIpadicCommonCost) / kIpadicCostStep, 0, kIpadicCostRange);
    score += kIpadicScore + kIpadicCostRange - rarity;
  }
  if (e.enamdict_tagged) score += kTaggedScore;
  if (e.enamdict_person) score += kPersonScore;
  if (e.famous > 0) score += static_cast<int>(kFamousScore * std::log2(1.0 + e.famous));
  return score;
}

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw sorane::Error(std::string("cannot open ") + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> fields(1);
  for (const char c : text) {
    if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The hiragana of a reading, or nothing when it has anything else (ー, a
// Latin letter): such readings are foreign names and stay out.
std::optional<std::u32string> Hiragana(std::u32string_view reading) {
  std::u32string kana = kanji::ToHiragana(reading);
  if (kana.empty() || !std::all_of(kana.begin(), kana.end(), kanji::IsHiragana)) return {};
  return kana;
}

// The variant table: kanjidic's graded variants and the extra table.
class Variants : public kanji::VariantMap {
 public:
  char32_t StandardForm(char32_t c) const override {
    const auto found = map_.find(c);
    return found == map_.end() ? c : found->second;
  }
  void Add(char32_t variant, char32_t standard) {
    if (variant != standard) map_[variant] = standard;
  }
  // Resolves chains (a → b → c as a → c) and returns the pairs.
  std::vector<std::pair<char32_t, char32_t>> Pairs() {
    std::vector<std::pair<char32_t, char32_t>> pairs;
    for (auto& [variant, standard] : map_) {
      for (int hops = 0; hops < 4 && map_.count(standard) != 0; ++hops) standard = map_[standard];
      if (variant != standard) pairs.emplace_back(variant, standard);
    }
    return pairs;
  }

 private:
  std::map<char32_t, char32_t> map_;
};

struct KanjiInfo {
  char32_t character = 0;
  bool graded = false;
  std::vector<unsigned> variant_codes;  // JIS X 0208
  std::set<std::u32string> readings;    // hiragana, with the sound changes of compounds
};

// The readings a kanji takes inside a compound: each reading itself, voiced
// at the start (か → が, は → ば and ぱ), and shortened to っ at the end
// (つ, く, ち, き, as in 一茶 いっさ).
void AddCompoundForms(const std::u32string& reading, std::set<std::u32string>& out) {
  static constexpr std::u32string_view kVoiceable = U"かきくけこさしすせそたちつてとはひふへほ";
  if (reading.empty()) return;
  out.insert(reading);
  if (kVoiceable.find(reading[0]) != std::u32string_view::npos) {
    std::u32string voiced = reading;
    voiced[0] = reading[0] + 1;
    out.insert(voiced);
    if (reading[0] >= U'は' && reading[0] <= U'ほ') {
      voiced[0] = reading[0] + 2;
      out.insert(voiced);
    }
  }
  if (reading.size() >= 2 && U"つくちき"sv.find(reading.back()) != std::u32string_view::npos) {
    std::u32string short_form = reading;
    short_form.back() = U'っ';
    out.insert(short_form);
  }
}

std::map<char32_t, KanjiInfo> ReadKanjidic(const std::string& text) {
  std::map<unsigned, KanjiInfo> by_code;
  for (const std::string& line : Lines(text)) {
    if (line[0] == '#') continue;
    const std::u32string characters = utf8::Decode(line.substr(0, line.find(' ')));
    if (characters.size() != 1) continue;
    KanjiInfo info;
    info.character = characters[0];
    const auto fields = Split(line, ' ');
    if (fields.size() < 2) continue;
    const unsigned code = static_cast<unsigned>(std::stoul(fields[1], nullptr, 16));
    for (std::size_t i = 2; i < fields.size(); ++i) {
      const std::string& field = fields[i];
      if (field.empty() || field[0] == '{') break;  // the English meanings end the line
      if (field[0] == 'G') info.graded = true;
      if (field.starts_with("XJ0"))
        info.variant_codes.push_back(
            static_cast<unsigned>(std::stoul(field.substr(3), nullptr, 16)));
      if (field == "T1" || field == "T2") continue;
      const std::u32string word = utf8::Decode(field);
      if (!kanji::IsKana(word[0]) && word[0] != U'-') continue;
      std::u32string reading;
      for (const char32_t c : word) {
        if (c == U'.') break;  // okurigana follow
        if (c != U'-') reading += c;
      }
      if (const auto kana = Hiragana(reading)) AddCompoundForms(*kana, info.readings);
    }
    by_code[code] = std::move(info);
  }
  std::map<char32_t, KanjiInfo> by_character;
  for (auto& [code, info] : by_code) by_character[info.character] = info;
  // Variant codes to characters, kept on the character as code points.
  for (auto& [character, info] : by_character) {
    std::vector<unsigned> resolved;
    for (const unsigned code : info.variant_codes) {
      const auto found = by_code.find(code);
      if (found != by_code.end()) resolved.push_back(found->second.character);
    }
    info.variant_codes = resolved;
  }
  return by_character;
}

// Where the pieces of `reading` that begin with a vowel start, when the
// kanji of `key` split it in one way only as far as those places go.
std::vector<std::size_t> VowelPieceStarts(const std::u32string& key, const std::u32string& reading,
                                          const std::map<char32_t, KanjiInfo>& kanjidic) {
  if (key.size() < 2 || key.size() > 8 || !std::all_of(key.begin(), key.end(), kanji::IsKanji))
    return {};
  std::vector<const std::set<std::u32string>*> readings;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char32_t c = key[i] == U'々' && i > 0 ? key[i - 1] : key[i];
    const auto found = kanjidic.find(c);
    if (found == kanjidic.end()) return {};
    readings.push_back(&found->second.readings);
  }
  // Every way of cutting `reading` into one piece per kanji.
  std::set<std::vector<std::size_t>> outcomes;
  std::vector<std::size_t> starts;
  const auto is_vowel = [](char32_t c) {
    return U"あいうえお"sv.find(c) != std::u32string_view::npos;
  };
  const auto walk = [&](auto&& self, std::size_t kanji_index, std::size_t at) -> void {
    if (outcomes.size() > 1) return;
    if (kanji_index == key.size()) {
      if (at == reading.size()) outcomes.insert(starts);
      return;
    }
    for (std::size_t length = 1; at + length <= reading.size(); ++length) {
      if (readings[kanji_index]->count(reading.substr(at, length)) == 0) continue;
      const bool mark = kanji_index > 0 && is_vowel(reading[at]);
      if (mark) starts.push_back(at);
      self(self, kanji_index + 1, at + length);
      if (mark) starts.pop_back();
    }
  };
  walk(walk, 0, 0);
  return outcomes.size() == 1 ? *outcomes.begin() : std::vector<std::size_t>{};
}

std::u32string WithPieceMarks(const std::u32string& reading,
                              const std::vector<std::size_t>& starts) {
  std::u32string marked;
  for (std::size_t i = 0; i < reading.size(); ++i) {
    if (std::find(starts.begin(), starts.end(), i) != starts.end())
      marked += KanjiLexicon::kPieceMark;
    marked += reading[i];
  }
  return marked;
}

struct FullName {
  std::u32string key, family_key, given_key;  // folded
  std::u32string family_reading, given_reading;
  std::u32string family_surface, given_surface;
};

// True when `surface` (a part of a full name) can be read `reading`: it is
// that kana, or `table` knows the reading for its key.
bool Reads(const PartTable& table, const std::u32string& key, const std::u32string& surface,
           const std::u32string& reading) {
  if (!kanji::HasKanji(surface)) return Hiragana(surface) == reading;
  const auto found = table.find(key);
  return found != table.end() && found->second.count(reading) != 0;
}

// `kana` as romaji spells it: ぢ and づ as じ and ず, which Hepburn writes
// alike, and with `loose`, without the kana that lengthen an o or u (おう,
// おお, うう), which romaji often leaves out (Ito for いとう, Hanyu for
// はにゅう).
std::u32string AsRomajiSpells(std::u32string_view kana, bool loose) {
  std::u32string out;
  for (const char32_t c : kana) {
    const char vowel = out.empty() ? '\0' : sorane::kana::VowelOf(out.back());
    if (loose && (c == U'う' || c == U'お') && (vowel == 'o' || vowel == 'u')) continue;
    out += c == U'ぢ' ? U'じ' : c == U'づ' ? U'ず' : c;
  }
  return out;
}

// Where the family name ends in the reading of a well-known person, from
// the romaji of the name, family name first ("Kiyoura Keigo") or given name
// first ("Yuzuru Hanyu"): the place where both words match the two sides of
// the reading, long vowels aside, when there is exactly one.
std::optional<std::size_t> KanaSplit(const std::u32string& reading, const std::u32string& romaji) {
  std::u32string words_text = romaji.substr(0, romaji.find_first_of(U"(,"));
  while (!words_text.empty() && words_text.back() == U' ') words_text.pop_back();
  const std::size_t gap = words_text.find(U' ');
  if (gap == std::u32string::npos || words_text.find(U' ', gap + 1) != std::u32string::npos)
    return std::nullopt;
  std::u32string words[2];
  try {
    for (int i = 0; i < 2; ++i) {
      sorane::KanaWord word;
      sorane::AppendRomaji(i == 0 ? words_text.substr(0, gap) : words_text.substr(gap + 1), word);
      words[i] = word.kana;
    }
  } catch (const sorane::Error&) {
    return std::nullopt;  // not romaji the reader takes
  }
  // Exact matches first: "Gamou Ujisato" splits がもう|うじさと, where
  // without long vowels がも|ううじさと would fit too.
  for (const bool loose : {false, true}) {
    const std::u32string first = AsRomajiSpells(words[0], loose);
    const std::u32string second = AsRomajiSpells(words[1], loose);
    std::set<std::size_t> splits;
    for (std::size_t j = 1; j < reading.size(); ++j) {
      const std::u32string family = AsRomajiSpells(reading.substr(0, j), loose);
      const std::u32string given = AsRomajiSpells(reading.substr(j), loose);
      if ((family == first && given == second) || (family == second && given == first))
        splits.insert(j);
    }
    if (splits.size() == 1) return *splits.begin();
    if (splits.size() > 1) return std::nullopt;
  }
  return std::nullopt;
}

struct Counts {
  long ipadic = 0, enamdict = 0, full_names = 0, full_names_unsplit = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: kanji-lexicon-generate Noun.name.csv enamdict kanjidic "
                 "kanji_variants.tsv OUTPUT\n";
    return 2;
  }
  const char* output = argv[5];
  try {
    Counts counts;
    const auto kanjidic = ReadKanjidic(sorane::tools::DecodeEucJp(ReadFile(argv[3])));
    Variants variants;
    for (const auto& [character, info] : kanjidic) {
      if (info.graded) continue;
      for (const unsigned variant : info.variant_codes) {
        const auto found = kanjidic.find(static_cast<char32_t>(variant));
        if (found != kanjidic.end() && found->second.graded) {
          variants.Add(character, found->first);
          break;
        }
      }
    }
    for (const std::string& line : Lines(ReadFile(argv[4]))) {
      if (line[0] == '#') continue;
      const auto fields = Split(line, '\t');
      const std::u32string variant = utf8::Decode(fields[0]);
      const std::u32string standard = fields.size() > 1 ? utf8::Decode(fields[1]) : U"";
      if (fields.size() != 2 || variant.size() != 1 || standard.size() != 1)
        throw sorane::Error(std::string("bad line in ") + argv[4] + ": " + line);
      variants.Add(variant[0], standard[0]);
    }
    const auto fold = [&](std::u32string_view text) { return kanji::FoldKey(text, variants); };

    PartTable parts[2];
    for (const std::string& line : Lines(sorane::tools::DecodeEucJp(ReadFile(argv[1])))) {
      const auto fields = Split(line, ',');
      if (fields.size() != 13) continue;
      if (fields[7] != "姓" && fields[7] != "名") continue;
      const Part part = fields[7] == "姓" ? kFamily : kGiven;
      const std::u32string surface = utf8::Decode(fields[0]);
      const auto reading = Hiragana(utf8::Decode(fields[11]));
      if (!kanji::HasKanji(surface) || !reading) continue;
      Evidence& e = parts[part][fold(surface)][*reading];
      const int cost = std::stoi(fields[3]);
      e.ipadic_cost = std::min(e.ipadic_cost.value_or(cost), cost);
      ++counts.ipadic;
    }

    struct Famous {
      std::u32string surface, reading, romaji;
    };
    std::vector<Famous> famous;
    for (const std::string& line : Lines(sorane::tools::DecodeEucJp(ReadFile(argv[2])))) {
      const std::size_t space = line.find(' ');
      const std::size_t tags = line.find("/(");
      if (space == std::string::npos || tags == std::string::npos) continue;
      const std::u32string surface = utf8::Decode(line.substr(0, space));
      if (!kanji::HasKanji(surface)) continue;
      const std::size_t open = line.find('[');
      const std::string reading_text = open != std::string::npos && open < tags
                                           ? line.substr(open + 1, line.find(']') - open - 1)
                                           : line.substr(0, space);
      const auto reading = Hiragana(utf8::Decode(reading_text));
      if (!reading) continue;
      const std::size_t close = line.find(')', tags);
      const auto tag_list = Split(line.substr(tags + 2, close - tags - 2), ',');
      const auto has = [&](std::string_view tag) {
        return std::find(tag_list.begin(), tag_list.end(), tag) != tag_list.end();
      };
      const std::u32string key = fold(surface);
      bool used = false;
      if (has("s")) {
        parts[kFamily][key][*reading].enamdict_tagged = used = true;
      }
      if (has("g") || has("m") || has("f")) {
        parts[kGiven][key][*reading].enamdict_tagged = used = true;
      }
      if (has("u")) {
        parts[kFamily][key][*reading].enamdict_person = true;
        parts[kGiven][key][*reading].enamdict_person = used = true;
      }
      if (has("h")) {
        const std::size_t end = line.find('/', close);
        famous.push_back(
            {surface, *reading, utf8::Decode(line.substr(close + 2, end - close - 2))});
        used = true;
      }
      counts.enamdict += used ? 1 : 0;
    }

    // Full names: where the family name ends, in the reading and in the key.
    std::vector<FullName> full_names;
    for (const Famous& person : famous) {
      const std::optional<std::size_t> kana_split = KanaSplit(person.reading, person.romaji);
      std::vector<FullName> found;
      for (std::size_t i = 1; kana_split && i < person.surface.size(); ++i) {
        FullName name;
        name.family_surface = person.surface.substr(0, i);
        name.given_surface = person.surface.substr(i);
        name.family_key = fold(name.family_surface);
        name.given_key = fold(name.given_surface);
        name.family_reading = person.reading.substr(0, *kana_split);
        name.given_reading = person.reading.substr(*kana_split);
        if (Reads(parts[kFamily], name.family_key, name.family_surface, name.family_reading) ||
            Reads(parts[kGiven], name.given_key, name.given_surface, name.given_reading))
          found.push_back(std::move(name));
      }
      if (found.size() != 1) {
        ++counts.full_names_unsplit;
        continue;
      }
      FullName& name = found[0];
      name.key = fold(person.surface);
      full_names.push_back(name);
      if (kanji::HasKanji(name.family_surface))
        ++parts[kFamily][name.family_key][name.family_reading].famous;
      if (kanji::HasKanji(name.given_surface))
        ++parts[kGiven][name.given_key][name.given_reading].famous;
    }

    std::vector<KanjiLexicon::Entry> entries;
    for (const Part part : {kFamily, kGiven}) {
      for (const auto& [key, readings] : parts[part]) {
        std::vector<std::pair<int, const std::u32string*>> ranked;  // score, reading
        for (const auto& [reading, evidence] : readings)
          ranked.emplace_back(Score(evidence), &reading);
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [score, reading] : ranked) {
          entries.push_back(
              {key, part == kFamily ? KanjiLexicon::Kind::kFamily : KanjiLexicon::Kind::kGiven,
               WithPieceMarks(*reading, VowelPieceStarts(key, *reading, kanjidic)),
               static_cast<unsigned>(
                   std::min(score / kStrengthStep, int{KanjiLexicon::kMaxStrength}))});
        }
      }
    }
    std::set<std::pair<std::u32string, std::u32string>> full_seen;
    for (const FullName& name : full_names) {
      const std::u32string kana =
          WithPieceMarks(name.family_reading,
                         VowelPieceStarts(name.family_key, name.family_reading, kanjidic)) +
          KanjiLexicon::kNameMark +
          WithPieceMarks(name.given_reading,
                         VowelPieceStarts(name.given_key, name.given_reading, kanjidic));
      if (!full_seen.emplace(name.key, kana).second) continue;
      if (kana.size() > KanjiLexicon::kMaxReadingBytes) {
        ++counts.full_names_unsplit;
        continue;
      }
      entries.push_back(
          {name.key, KanjiLexicon::Kind::kFullName, kana, KanjiLexicon::kMaxStrength});
      ++counts.full_names;
    }

    const std::string bytes = KanjiLexicon::Encode(entries, variants.Pairs());
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw sorane::Error(std::string("cannot write ") + output);
    std::cout << "kanji-lexicon-generate: " << counts.ipadic << " IPA dictionary names, "
              << counts.enamdict << " ENAMDICT names, " << parts[kFamily].size() << " family and "
              << parts[kGiven].size() << " given keys, " << counts.full_names << " full names ("
              << counts.full_names_unsplit << " left out, split unknown), " << entries.size()
              << " readings, " << variants.Pairs().size() << " variant forms, " << bytes.size()
              << " bytes\n";
  } catch (const std::exception& error) {
    std::cerr << "kanji-lexicon-generate: " << error.what() << "\n";
    std::remove(output);
    return 1;
  }
  return 0;
}
