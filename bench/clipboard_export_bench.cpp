// Copy's encoders on a 10-syllable name with the generated KS X 1001 table,
// the four patterns together. Budget: under 2 µs for the four.
//
// Measured on the shared 2-core build machine, RelWithDebInfo, median of 3
// (build/bench/clipboard_export_bench --benchmark_repetitions=3):
//   BM_EncodeAllFourPatterns  about 0.35 µs CPU (0.5 µs wall)
//   BM_CopyAllFourPatterns    about 0.65 µs CPU (1.0 µs wall), placing included
#include <benchmark/benchmark.h>

#include "encoding/uni2euc.h"
#include "framework/memory_clipboard.h"
#include "keyboard/clipboard_export.h"

namespace {

// 한단 유우코 사토 하나 + the snapshot's final 0: 10 syllables, a space.
const sorane::CodeList kSnapshot = {0xD55C, 0xB2E8, 32,     0xC720, 0xC6B0, 0xCF54,
                                    0xC0AC, 0xD1A0, 0xD558, 0xB098, 0xAC04, 0};

const sorane::TUni2Euc& Table() {
  static const sorane::TUni2Euc* table = [] {
    auto* loaded = new sorane::TUni2Euc;
    loaded->LoadTable(SORANE_APP_DIR "/euc2uni.dll");
    return loaded;
  }();
  return *table;
}

void BM_EncodeAllFourPatterns(benchmark::State& state) {
  const sorane::TUni2Euc& table = Table();
  for (auto _ : state) {
    for (const std::int32_t pattern :
         {sorane::tpUnicode, sorane::tpEucKr, sorane::tpDecimalRef, sorane::tpHexRef}) {
      benchmark::DoNotOptimize(sorane::EncodeForCopy(kSnapshot, pattern, table));
    }
  }
}
BENCHMARK(BM_EncodeAllFourPatterns);

// The whole copy for each pattern, placing on the in-memory clipboard.
void BM_CopyAllFourPatterns(benchmark::State& state) {
  const sorane::TUni2Euc& table = Table();
  sorane::TKeyboard buffer;
  buffer.CommittedCodes.assign(kSnapshot.begin(), kSnapshot.end() - 1);
  sorane::MemoryClipboard system;
  sorane::TClipboard clipboard(system);
  for (auto _ : state) {
    for (const std::int32_t pattern :
         {sorane::tpUnicode, sorane::tpEucKr, sorane::tpDecimalRef, sorane::tpHexRef}) {
      sorane::CopyBuffer(buffer, {pattern, 0, 0, 0}, table, clipboard, [] {});
    }
  }
  benchmark::DoNotOptimize(system.Formats().data());
}
BENCHMARK(BM_CopyAllFourPatterns);

}  // namespace
