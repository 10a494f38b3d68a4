// The glyph set's BMP files as built into the program by tools/glyph_embed.cpp.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sorane {

struct EmbeddedGlyphFile {
  // The file's path below resources/glyphs/ without ".bmp", e.g. "imG", "bbA"
  // or "2x/imG".
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

// Every file of resources/glyphs/, in no particular order.
std::span<const EmbeddedGlyphFile> EmbeddedGlyphFiles();

}  // namespace sorane
