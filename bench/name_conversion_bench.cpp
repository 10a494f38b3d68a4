// Throughput of the name conversion on typical names (6–8 kana) with the
// shipped dictionary, from UTF-8 as the CLI and the window receive text.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/shipped_dictionary.h"
#include "core/kana/name_conversion.h"

namespace {

const char* const kNames[] = {
    "やまだ たろう",   "かんだ ゆうこ",   "さとう はなこ",   "すずき いちろう",
    "たかはし けん",   "きょうこ",        "いとう しょうた", "なかむら みゆき",
    "こばやし りょう", "わたなべ じゅん", "さっぽろ",        "まつもと あや",
};

void BM_ConvertName(benchmark::State& state) {
  const auto& dictionary = ShippedDictionary();
  sorane::NameConversion out;  // reused, as sorane-cli does
  std::size_t i = 0;
  for (auto _ : state) {
    sorane::ConvertName(kNames[i], dictionary, {}, out);
    benchmark::DoNotOptimize(out.codes.data());
    i = (i + 1) % std::size(kNames);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertName);

}  // namespace
