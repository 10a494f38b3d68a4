// The official Korean spelling against the default conversion, per name,
// from UTF-8 as the window and the CLI receive it; and the name lexicon's
// load time and heap use.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

#include "bench/shipped_dictionary.h"
#include "core/kana/name_conversion.h"
#include "core/kana/name_lexicon.h"
#include "core/kana/official_spelling.h"

namespace {

// The names of the default conversion's benchmark, and the same kind of
// names in katakana and romaji.
const char* const kKanaNames[] = {
    "やまだ たろう",   "かんだ ゆうこ",   "さとう はなこ",   "すずき いちろう",
    "たかはし けん",   "きょうこ",        "いとう しょうた", "なかむら みゆき",
    "こばやし りょう", "わたなべ じゅん", "さっぽろ",        "まつもと あや",
};
const char* const kOtherNames[] = {
    "ヤマダ タロウ", "カンダ ユーコ", "ｻﾄｳ ﾊﾅｺ",     "Suzuki Ichirō",
    "Takahashi Ken", "Kyōko",         "Itoh Shouta", "NAKAMURA MIYUKI",
    "Kobayashi Ryō", "Watanabe Jun",  "Sapporo",     "Matsumoto Aya",
};

constexpr char kLexiconPath[] = SORANE_APP_DIR "/names.dat";

const sorane::NameLexicon& Lexicon() {
  static const sorane::NameLexicon lexicon = [] {
    sorane::NameLexicon loaded;
    loaded.LoadFile(kLexiconPath);
    return loaded;
  }();
  return lexicon;
}

void BM_DefaultConversion(benchmark::State& state) {
  const auto& dictionary = ShippedDictionary();
  sorane::NameConversion out;
  std::size_t i = 0;
  for (auto _ : state) {
    sorane::ConvertName(kKanaNames[i], dictionary, {}, out);
    benchmark::DoNotOptimize(out.codes.data());
    i = (i + 1) % std::size(kKanaNames);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DefaultConversion);

template <const auto& kNames>
void BM_OfficialConversion(benchmark::State& state) {
  const auto& dictionary = ShippedDictionary();
  const auto& lexicon = Lexicon();
  if (lexicon.size() == 0) state.SkipWithError("names.dat is missing");
  sorane::NameConversion out;
  std::size_t i = 0;
  for (auto _ : state) {
    sorane::ConvertName(kNames[i], dictionary, {true, &lexicon}, out);
    benchmark::DoNotOptimize(out.codes.data());
    i = (i + 1) % std::size(kNames);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OfficialConversion<kKanaNames>)->Name("BM_OfficialConversion/hiragana");
BENCHMARK(BM_OfficialConversion<kOtherNames>)->Name("BM_OfficialConversion/katakana_romaji");

// Load time of names.dat, and the heap it keeps (counter heap_bytes).
void BM_LexiconLoad(benchmark::State& state) {
  std::size_t heap = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    sorane::NameLexicon lexicon;
    lexicon.LoadFile(kLexiconPath);
    heap = mallinfo2().uordblks - before;
    if (lexicon.size() == 0) state.SkipWithError("names.dat is missing");
    benchmark::DoNotOptimize(lexicon);
  }
  state.counters["heap_bytes"] = static_cast<double>(heap);
}
BENCHMARK(BM_LexiconLoad)->Unit(benchmark::kMillisecond);

}  // namespace
