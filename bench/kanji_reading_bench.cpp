// A name written in kanji against the same name written in kana: reading
// the kanji (ReadKanjiName, the best candidate) and converting that reading,
// against converting the kana, both from UTF-8. Target: ≤ 3 × the kana.
// Also loading the lexicon kanji_names.dat.
#include <benchmark/benchmark.h>

#include <iterator>

#include "app/name_conversion.h"
#include "bench/shipped_dictionary.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"
#include "framework/cp932_text.h"

namespace {

// Typical names, with and without a space, and their readings.
const char* const kKanji[] = {
    "山田 太郎", "神田 裕子", "佐藤 花子", "鈴木 一郎", "高橋 健",  "伊藤 翔太",
    "中村美幸",  "小林 亮",   "渡辺 純",   "松本 綾",   "清浦奎吾", "長澤まさみ",
};
const char* const kKana[] = {
    "やまだ たろう",   "かんだ ゆうこ",   "さとう はなこ",   "すずき いちろう",
    "たかはし けん",   "いとう しょうた", "なかむら みゆき", "こばやし りょう",
    "わたなべ じゅん", "まつもと あや",   "きようら けいご", "ながさわ まさみ",
};
static_assert(std::size(kKanji) == std::size(kKana));

const sorane::KanjiLexicon& Lexicon() {
  static const auto lexicon = sorane::KanjiLexicon::LoadFile(
      SORANE_APP_DIR "/" + std::string(sorane::KanjiLexicon::kFileName));
  return lexicon;
}

void BM_KanaName(benchmark::State& state) {
  const auto& dictionary = ShippedDictionary();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sorane::ConvertName(sorane::cp932::FromUtf8(kKana[i]), dictionary));
    i = (i + 1) % std::size(kKana);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KanaName);

// Arg: the readings kept per part; 1 is what a conversion needs, 0 all of
// them (the list the window offers).
void BM_KanjiName(benchmark::State& state) {
  const auto& dictionary = ShippedDictionary();
  const auto& lexicon = Lexicon();
  const auto per_part =
      state.range(0) == 0 ? sorane::kAllReadings : static_cast<std::size_t>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    const auto best = sorane::ReadKanjiName(lexicon, kKanji[i], per_part).Candidates(1);
    benchmark::DoNotOptimize(
        sorane::ConvertName(sorane::cp932::FromUtf8(best.at(0).Utf8()), dictionary));
    i = (i + 1) % std::size(kKanji);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KanjiName)->Arg(1)->Arg(0);

void BM_KanjiLexiconLoad(benchmark::State& state) {
  const std::string path = SORANE_APP_DIR "/" + std::string(sorane::KanjiLexicon::kFileName);
  for (auto _ : state) benchmark::DoNotOptimize(sorane::KanjiLexicon::LoadFile(path));
}
BENCHMARK(BM_KanjiLexiconLoad);

}  // namespace
