// The glyph set's BMP files as built into the program by tools/glyph_embed.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sorane {

// The glyph's picture packed as MonoBitmap keeps it, found and checked by
// glyph-embed at build time, so that the glyph set is made without reading
// any file: reading the sheets' headers alone would bring all their pages
// into memory at start-up. The rows lie in `data`: the file's own bytes for
// a 1-bit black-and-white file (bottom row first), else a packed copy that
// glyph-embed made of the file's picture.
struct EmbeddedRows {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> data;
  std::size_t top_row = 0;    // offset of the top row in `data`
  std::ptrdiff_t stride = 0;  // from one row to the next below it
};

struct EmbeddedGlyphFile {
  // The file's path below resources/glyphs/ without ".bmp", e.g. "imG", "bbA"
  // or "2x/imG".
  std::string_view name;
  std::span<const std::uint8_t> bytes;
  EmbeddedRows rows;
};

// Every file of resources/glyphs/, in no particular order.
std::span<const EmbeddedGlyphFile> EmbeddedGlyphFiles();

}  // namespace sorane
