// One name in kanji, start to end, as sorane-cli will convert it: load the
// kana dictionary and the kanji lexicon, read the name, convert its best
// reading and print the Hangul. bench/README.md times this whole process
// and takes its peak memory, the figures sorane-cli will have.
//
// Usage: kanji_name_once NAME
#include <cstdio>
#include <string>

#include "core/io/error.h"
#include "core/io/files.h"
#include "core/kana/kana_dictionary.h"
#include "core/kana/name_conversion.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kanji_name_once NAME\n");
    return 2;
  }
  try {
    const std::string folder = sorane::ExecutableDirectory() + "../app/";
    sorane::KanaDictionary dictionary;
    dictionary.LoadFile(folder + "sok.dll");
    const auto lexicon = sorane::KanjiLexicon::LoadFile(folder + sorane::KanjiLexicon::kFileName);
    const auto candidates = sorane::ReadKanjiName(lexicon, argv[1]).Candidates(1);
    if (candidates.empty()) return 1;
    const auto converted = sorane::ConvertName(candidates[0].Utf8(), dictionary);
    std::printf("%s\t%zu codes\n", candidates[0].Utf8().c_str(), converted.codes.size());
  } catch (const sorane::Error& error) {
    std::fprintf(stderr, "kanji_name_once: %s\n", error.what());
    return 1;
  }
  return 0;
}
