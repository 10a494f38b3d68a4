// Draws what the main window's result image must show for a code list: the
// drawing of the built-in glyph set (DrawHangul, which the glyph tests pin to
// cells written out by hand and to a fingerprint of every square), with its
// white left out over the given window colour. Writes a binary PPM to
// standard output.
//
//   draw_reference WIDTH HEIGHT RRGGBB CODE...   (codes in hexadecimal)
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/hangul/glyph_set.h"
#include "core/hangul/hangul_picture.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: draw_reference WIDTH HEIGHT RRGGBB CODE...\n";
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const auto window = static_cast<sorane::Color>(std::stoul(argv[3], nullptr, 16));
  sorane::CodeList codes;
  for (int i = 4; i < argc; ++i)
    codes.push_back(static_cast<std::int32_t>(std::stol(argv[i], nullptr, 16)));

  const sorane::Bitmap picture =
      sorane::DrawHangul(codes, sorane::BuiltInGlyphSet(), width, height);

  std::printf("P6\n%d %d\n255\n", width, height);
  for (const sorane::Color pixel : picture.Pixels()) {
    const sorane::Color shown = pixel == sorane::kWhite ? window : pixel;
    std::putchar(static_cast<int>((shown >> 16) & 0xFF));
    std::putchar(static_cast<int>((shown >> 8) & 0xFF));
    std::putchar(static_cast<int>(shown & 0xFF));
  }
  return 0;
}
