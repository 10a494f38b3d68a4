// Throughput of the name conversion on typical names (6–8 kana) with the
// shipped dictionary: from code page 932 bytes, and from UTF-8 as the CLI
// and the window receive text.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/shipped_dictionary.h"
#include "core/kana/name_conversion.h"
#include "core/text/cp932_text.h"

namespace {

const char* const kNames[] = {
    "やまだ たろう",   "かんだ ゆうこ",   "さとう はなこ",   "すずき いちろう",
    "たかはし けん",   "きょうこ",        "いとう しょうた", "なかむら みゆき",
    "こばやし りょう", "わたなべ じゅん", "さっぽろ",        "まつもと あや",
};

void BM_ConvertName(benchmark::State& state) {
  std::vector<std::string> names;
  for (const char* name : kNames) names.push_back(sorane::cp932::FromUtf8(name));
  const auto& dictionary = ShippedDictionary();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sorane::ConvertName(names[i], dictionary));
    i = (i + 1) % names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertName);

void BM_ConvertNameFromUtf8(benchmark::State& state) {
  const auto& dictionary = ShippedDictionary();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sorane::ConvertName(sorane::cp932::FromUtf8(kNames[i]), dictionary));
    i = (i + 1) % std::size(kNames);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertNameFromUtf8);

}  // namespace
