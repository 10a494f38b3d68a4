// A name written in kanji against the same name written in kana: reading
// the kanji (ReadKanjiName, the best candidate) and converting that reading,
// against converting the kana, both from UTF-8. Target: ≤ 3 × the kana.
// Also loading the lexicon kanji_names.dat.
#include <benchmark/benchmark.h>

#include <span>

#include "bench/shipped_dictionary.h"
#include "core/kana/name_conversion.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"

namespace {

// Typical names written with a space, and without one (one of them a
// well-known person's, one half in kana), each with its reading.
struct Name {
  const char* kanji;
  const char* kana;
};
const Name kSpaced[] = {
    {"山田 太郎", "やまだ たろう"}, {"神田 裕子", "かんだ ゆうこ"},
    {"佐藤 花子", "さとう はなこ"}, {"鈴木 一郎", "すずき いちろう"},
    {"高橋 健", "たかはし けん"},   {"伊藤 翔太", "いとう しょうた"},
    {"小林 亮", "こばやし りょう"}, {"渡辺 純", "わたなべ じゅん"},
    {"松本 綾", "まつもと あや"},
};
const Name kUnspaced[] = {
    {"中村美幸", "なかむら みゆき"},
    {"清浦奎吾", "きようら けいご"},
    {"長澤まさみ", "ながさわ まさみ"},
};
// Arg 1 of the benchmarks: which set.
std::span<const Name> Names(const benchmark::State& state) {
  if (state.range(1) == 0) return kSpaced;
  return kUnspaced;
}

const sorane::KanjiLexicon& Lexicon() {
  static const auto lexicon = sorane::KanjiLexicon::LoadFile(
      SORANE_APP_DIR "/" + std::string(sorane::KanjiLexicon::kFileName));
  return lexicon;
}

void BM_KanaName(benchmark::State& state) {
  const auto& dictionary = ShippedDictionary();
  const auto names = Names(state);
  sorane::NameConversion out;  // reused, as sorane-cli does
  std::size_t i = 0;
  for (auto _ : state) {
    sorane::ConvertName(names[i].kana, dictionary, {}, out);
    benchmark::DoNotOptimize(out.codes.data());
    i = (i + 1) % names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KanaName)->Args({0, 0})->Args({0, 1});

// Arg 0: the readings kept per part; 1 is what a conversion needs, 0 all
// of them (the list the window offers).
void BM_KanjiName(benchmark::State& state) {
  const auto& dictionary = ShippedDictionary();
  const auto& lexicon = Lexicon();
  const auto per_part =
      state.range(0) == 0 ? sorane::kAllReadings : static_cast<std::size_t>(state.range(0));
  const auto names = Names(state);
  sorane::NameConversion out;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto best = sorane::ReadKanjiName(lexicon, names[i].kanji, per_part).Candidates(1);
    sorane::ConvertName(best.at(0).Utf8(), dictionary, {}, out);
    benchmark::DoNotOptimize(out.codes.data());
    i = (i + 1) % names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KanjiName)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1});

void BM_KanjiLexiconLoad(benchmark::State& state) {
  const std::string path = SORANE_APP_DIR "/" + std::string(sorane::KanjiLexicon::kFileName);
  for (auto _ : state) benchmark::DoNotOptimize(sorane::KanjiLexicon::LoadFile(path));
}
BENCHMARK(BM_KanjiLexiconLoad);

}  // namespace
