// Time to draw a full result picture: 14 cells (13 whole, one cut by the
// edge) into the main window's 329 × 24, from the built-in glyph set, at
// scale 1 and (from the set of twice the size, into 658 × 48) at scale 2.
#include <benchmark/benchmark.h>

#include "core/hangul/glyph_set.h"
#include "core/hangul/hangul_picture.h"

namespace {

// 14 syllables of dense shapes with a jamo and a space among them.
const sorane::CodeList kCodes = {0xBDC1, 0xD7A3, 0xAC00, 0xC544, 0x1100, 0xD55C, 32,
                                 0xAE00, 0xC30D, 0xB6B0, 0x1175, 0xCAA0, 0xB2E8, 0xD3C9};

void BM_DrawHangul(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const sorane::GlyphSet& glyphs = sorane::BuiltInGlyphSet(scale);
  for (auto _ : state) {
    const sorane::Bitmap picture = sorane::DrawHangul(kCodes, glyphs, sorane::kResultImageWidth,
                                                      sorane::kResultImageHeight, scale);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
}
BENCHMARK(BM_DrawHangul)->Arg(1)->Arg(2);

}  // namespace
