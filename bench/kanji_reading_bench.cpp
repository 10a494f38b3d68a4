// A name written in kanji against the same name written in kana, both
// converted as the window and sorane-cli convert them (ConvertAnyName, from
// UTF-8): the kanji read, the best reading converted and its notes written.
// Target: ≤ 3 × the kana. Also the full lists of readings the window offers,
// and loading the lexicon kanji_names.dat.
#include <benchmark/benchmark.h>

#include <functional>
#include <span>

#include "bench/shipped_dictionary.h"
#include "core/kana/name_conversion.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"
#include "core/kanji/name_in_kanji.h"
#include "core/settings/remembered_readings.h"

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

const sorane::RememberedReadings kNoneRemembered;

// Arg 0 of the benchmarks: whether the name is written in kanji.
void BM_Name(benchmark::State& state) {
  const auto& dictionary = ShippedDictionary();
  const auto& lexicon = Lexicon();
  const std::function<const sorane::KanjiLexicon&()> kanji = [&]() -> const sorane::KanjiLexicon& {
    return lexicon;
  };
  const bool in_kanji = state.range(0) != 0;
  const auto names = Names(state);
  sorane::NameConversion out;  // reused, as sorane-cli does
  std::size_t i = 0;
  for (auto _ : state) {
    const Name& name = names[i];
    sorane::ConvertAnyName(in_kanji ? name.kanji : name.kana, dictionary, {}, kanji,
                           kNoneRemembered, out);
    benchmark::DoNotOptimize(out.codes.data());
    i = (i + 1) % names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Name)->ArgNames({"kanji", "unspaced"})->ArgsProduct({{0, 1}, {0, 1}});

// Every reading of every part, as the window lists them to choose from.
void BM_AllReadings(benchmark::State& state) {
  const auto& lexicon = Lexicon();
  const auto names = Names(state);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        sorane::ReadNameInKanji(lexicon, kNoneRemembered, names[i].kanji).parts.data());
    i = (i + 1) % names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AllReadings)->ArgNames({"", "unspaced"})->Args({0, 0})->Args({0, 1});

void BM_KanjiLexiconLoad(benchmark::State& state) {
  const std::string path = SORANE_APP_DIR "/" + std::string(sorane::KanjiLexicon::kFileName);
  for (auto _ : state) benchmark::DoNotOptimize(sorane::KanjiLexicon::LoadFile(path));
}
BENCHMARK(BM_KanjiLexiconLoad);

}  // namespace
