// name-lexicon-generate: writes names.dat, the lexicon of Japanese personal
// names that the official Korean spelling reads beside the executables,
// from the IPA dictionary sources Debian ships in mecab-ipadic.
//
// Input: Noun.name.csv (EUC-JP, decoded with ICU), one name per line in
// 13 comma-separated fields: surface, left id, right id, cost, 名詞,
// 固有名詞, 人名, 姓/名/一般, *, *, base form, reading, pronunciation. The
// reading writes every kana (サトウ, カワウチ); the pronunciation writes a
// long vowel as ー (サトー, カワウチ). A kana is long where the
// pronunciation has ー and the reading has not. Lines are left out, and
// counted, when their reading and pronunciation differ in length, when the
// reading has ヴ (its hiragana is shorter than the katakana, so the two no
// longer line up), is longer than 32 kana, or writes ー itself: those are
// foreign names (アーサー), whose ー marks the long vowels in the input
// already, and kept out they do not blur the measure of the fallback rules.
//
// Conflicts: when a reading has several pronunciations (ユウ as ユー and
// ユウ), the one most of its lines give wins; on a tie, the one with fewer
// long vowels, so a kana is only left out when the dictionary says so more
// often than not.
//
// Output: the layout documented in core/kana/name_lexicon.h — readings as UTF-8
// hiragana (read by the same AppendKana the program uses on katakana
// input), each with a mask of its long kana.
//
// Usage: name-lexicon-generate Noun.name.csv OUTPUT
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/io/error.h"
#include "core/kana/kana_reading.h"
#include "core/kana/name_lexicon.h"
#include "core/text/utf8_text.h"
#include "tools/euc_jp_text.h"

namespace {

constexpr std::size_t kFields = 13;
constexpr std::size_t kReadingField = 11;
constexpr std::size_t kPronunciationField = 12;

std::vector<std::u32string> SplitFields(const std::u32string& line) {
  std::vector<std::u32string> fields(1);
  for (const char32_t c : line) {
    if (c == U',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

struct Counts {
  long lines = 0, used = 0, length_differs = 0, has_vu = 0, has_bar = 0, too_long = 0,
       malformed = 0;
};

int PopCount(std::uint32_t mask) {
  int bits = 0;
  for (; mask != 0; mask &= mask - 1) ++bits;
  return bits;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: name-lexicon-generate Noun.name.csv OUTPUT\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw sorane::Error(std::string("cannot open ") + argv[1]);
    const std::string text = sorane::tools::DecodeEucJp(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));

    // reading → (mask → number of lines giving it)
    std::map<std::u32string, std::map<std::uint32_t, int>> votes;
    Counts counts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      ++counts.lines;
      const auto fields = SplitFields(sorane::utf8::Decode(line));
      if (fields.size() != kFields) {
        ++counts.malformed;
        continue;
      }
      const std::u32string& reading = fields[kReadingField];
      const std::u32string& pronunciation = fields[kPronunciationField];
      if (reading.size() != pronunciation.size()) {
        ++counts.length_differs;
        continue;
      }
      if (reading.find(U'ヴ') != std::u32string::npos) {
        ++counts.has_vu;
        continue;
      }
      if (reading.find(U'ー') != std::u32string::npos) {
        ++counts.has_bar;
        continue;
      }
      sorane::KanaWord word;
      sorane::kana::AppendKana(reading, word);
      if (word.kana.empty() || word.kana.size() != reading.size() ||
          word.kana.size() > sorane::NameLexicon::kMaxKana) {
        ++counts.too_long;
        continue;
      }
      std::uint32_t mask = 0;
      for (std::size_t i = 0; i < reading.size(); ++i)
        if (pronunciation[i] == U'ー') mask |= 1U << i;
      ++votes[word.kana][mask];
      ++counts.used;
    }

    std::vector<sorane::NameLexicon::Entry> entries;
    long conflicts = 0;
    for (const auto& [reading, masks] : votes) {
      if (masks.size() > 1) ++conflicts;
      const auto winner = std::max_element(masks.begin(), masks.end(), [](auto a, auto b) {
        if (a.second != b.second) return a.second < b.second;
        return PopCount(a.first) > PopCount(b.first);  // fewer long vowels wins a tie
      });
      entries.push_back({reading, winner->first});
    }
    const std::string bytes = sorane::NameLexicon::Encode(entries);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw sorane::Error(std::string("cannot write ") + argv[2]);
    std::cout << "name-lexicon-generate: " << counts.lines << " lines, " << counts.used << " used, "
              << votes.size() << " readings (" << conflicts
              << " with conflicting pronunciations); left out: " << counts.length_differs
              << " length differs, " << counts.has_vu << " with ヴ, " << counts.has_bar
              << " with ー, " << counts.too_long << " too long, " << counts.malformed
              << " malformed\n";
  } catch (const std::exception& error) {
    std::cerr << "name-lexicon-generate: " << error.what() << "\n";
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
