// Copy's encoders on a 10-syllable name with the generated KS X 1001 table,
// the four patterns together. Budget: under 2 µs for the four.
//
// Measured on the shared 2-core build machine, RelWithDebInfo, median of 3
// (build/bench/clipboard_export_bench --benchmark_repetitions=3):
//   BM_EncodeAllFourPatterns  about 0.35 µs CPU (0.5 µs wall)
#include <benchmark/benchmark.h>

#include "core/copy/copy_encoders.h"
#include "core/copy/euc_kr_table.h"
#include "core/settings/settings_block.h"

namespace {

// 한단 유우코 사토 하나: 10 syllables, a space.
const sorane::CodeList kSnapshot = {0xD55C, 0xB2E8, 32,     0xC720, 0xC6B0, 0xCF54,
                                    0xC0AC, 0xD1A0, 0xD558, 0xB098, 0xAC04};

const sorane::EucKrTable& Table() {
  static const sorane::EucKrTable* table = [] {
    auto* loaded = new sorane::EucKrTable;
    loaded->LoadTable(SORANE_APP_DIR "/euc2uni.dll");
    return loaded;
  }();
  return *table;
}

void BM_EncodeAllFourPatterns(benchmark::State& state) {
  const sorane::EucKrTable& table = Table();
  for (auto _ : state) {
    for (const std::int32_t pattern : {sorane::kUnicodeText, sorane::kEucKrText,
                                       sorane::kDecimalReferences, sorane::kHexReferences}) {
      benchmark::DoNotOptimize(sorane::EncodeForCopy(kSnapshot, pattern, table));
    }
  }
}
BENCHMARK(BM_EncodeAllFourPatterns);

}  // namespace
