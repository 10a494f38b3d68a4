// Hangul drawn without any font: a code list turned into a picture, one
// 24-px cell per code from left to right, each cell one rectangle copied out
// of the glyph set. A pure function of its inputs; the renderer, the
// command line's pictures and the tests all draw through it.
#pragma once

#include "core/hangul/bitmap.h"
#include "core/hangul/code_list.h"
#include "core/hangul/glyph_set.h"

namespace sorane {

// The main window's result image, the size of every picture of a name.
inline constexpr int kResultImageWidth = 329;
inline constexpr int kResultImageHeight = 24;

// The picture of `codes` for an image of `width` × `height`, drawn from
// `glyphs`, which is the glyph set of `scale` (1, or glyphs::kDoubleScale
// for a high-density screen): the picture is `scale` times the image's size
// and each logical pixel `scale` × `scale`. Black glyphs on white; a code
// without a glyph (0, a space, an old initial consonant, anything past
// U+D7A3) leaves its cell white, and what lies past the right edge is cut
// off. An empty list gives a white picture and reads nothing from `glyphs`.
Bitmap DrawHangul(const CodeList& codes, const GlyphSet& glyphs, int width, int height,
                  int scale = 1);

// The same picture kept a bit per pixel, as the glyphs are, for writing it
// out without expanding every pixel to a colour first.
MonoBitmap DrawHangulMono(const CodeList& codes, const GlyphSet& glyphs, int width, int height,
                          int scale = 1);

}  // namespace sorane
