// The glyph set's BMP files as built into the program by tools/glyph_embed.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sorane {

// Where the packed rows of a 1-bit black-and-white file lie in its bytes,
// found and checked by glyph-embed at build time: the glyph set then uses
// them in place without reading the file's headers, which would bring every
// sheet's pages into memory at start-up. Width 0 for any other file.
struct EmbeddedRows {
  int width = 0;
  int height = 0;
  std::size_t top_row = 0;    // offset of the top row in the file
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
