// Time to draw a full result image: 14 cells (13 whole, one cut by the
// edge) into the main window's 329 × 24 image, from the built-in glyph set,
// at scale 1 and (from the set of twice the size, into 658 × 48) at scale 2.
#include <benchmark/benchmark.h>

#include <string>

#include "keyboard/glyph_renderer.h"
#include "keyboard/hangul_picture.h"

namespace {

// 14 syllables of dense shapes with a jamo and a space among them.
const sorane::CodeList kCodes = {0xBDC1, 0xD7A3, 0xAC00, 0xC544, 0x1100, 0xD55C, 32,
                                 0xAE00, 0xC30D, 0xB6B0, 0x1175, 0xCAA0, 0xB2E8, 0xD3C9};

void BM_DrawCodes(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  sorane::TKeyboard buffer;
  sorane::MemoryImage image(sorane::kResultImageWidth, sorane::kResultImageHeight, scale);
  sorane::GlyphRenderer renderer(
      buffer, sorane::BuiltInGlyphSet(),
      image, [scale]() -> const auto& { return sorane::BuiltInGlyphSet(scale); });
  renderer.DisplayCodes(image, {});
  for (auto _ : state) {
    renderer.DrawCodes(kCodes);
    benchmark::DoNotOptimize(image.Picture().Pixels().data());
  }
}
BENCHMARK(BM_DrawCodes)->Arg(1)->Arg(2);

// Reads the 59 files of the set of one scale, as BuiltInGlyphSet does once.
void BM_DisplayCodes(benchmark::State& state) {
  sorane::TKeyboard buffer;
  sorane::MemoryImage image(sorane::kResultImageWidth, sorane::kResultImageHeight);
  sorane::GlyphRenderer renderer(buffer, sorane::BuiltInGlyphSet(), image);
  for (auto _ : state) {
    renderer.DisplayCodes(image, kCodes);
    benchmark::DoNotOptimize(image.Picture().Pixels().data());
  }
}
BENCHMARK(BM_DisplayCodes);

}  // namespace
