#include "core/hangul/glyph_set.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/hangul/glyph_files.h"
#include "core/io/error.h"

namespace sorane {

namespace {

// Below resources/glyphs/, the folder of the set of each scale.
std::string FolderOf(int scale) {
  if (scale == 1) return "";
  if (scale == glyphs::kDoubleScale) return std::to_string(scale) + "x/";
  throw std::invalid_argument("no glyph set at scale " + std::to_string(scale));
}

MonoBitmap ReadEmbedded(const std::string& name) {
  const auto files = EmbeddedGlyphFiles();
  const auto file = std::find_if(files.begin(), files.end(),
                                 [&](const EmbeddedGlyphFile& f) { return f.name == name; });
  if (file == files.end()) {
    throw Error("グリフ " + name + " が組み込まれていません");
  }
  // Checked when it was built in: the rows are used where they are, for as
  // long as the program runs, once they are seen to lie inside their bytes.
  const EmbeddedRows& rows = file->rows;
  const auto row_bytes = static_cast<std::ptrdiff_t>((rows.width + 7) / 8);
  const auto size = static_cast<std::ptrdiff_t>(rows.data.size());
  const auto top = static_cast<std::ptrdiff_t>(rows.top_row);
  const std::ptrdiff_t bottom = top + (rows.height - 1) * rows.stride;
  if (rows.width <= 0 || rows.height <= 0 || std::abs(rows.stride) < row_bytes ||
      std::min(top, bottom) < 0 || std::max(top, bottom) + std::abs(rows.stride) > size) {
    throw Error("グリフ " + name + " の行がデータに収まっていません");
  }
  return MonoBitmap::Over(rows.width, rows.height, rows.data.data() + rows.top_row, rows.stride);
}

// Whether the set of scale 1 (entry 0) and of the double scale (entry 1)
// has been read.
std::atomic<bool> set_read[2];

std::atomic<bool>& SetRead(int scale) { return set_read[scale == 1 ? 0 : 1]; }

GlyphSet ReadBuiltInGlyphSet(int scale) {
  const std::string folder = FolderOf(scale);
  GlyphSet set;
  for (const std::string_view name : kSheetNames) {
    set.sheets.push_back(ReadEmbedded(folder + std::string(name)));
  }
  for (const std::string_view name : kJamoGlyphNames) {
    set.jamo.push_back(ReadEmbedded(folder + std::string(name)));
  }
  SetRead(scale) = true;
  return set;
}

}  // namespace

const GlyphSet& BuiltInGlyphSet(int scale) {
  FolderOf(scale);  // refuses a scale without a set
  if (scale == glyphs::kDoubleScale) {
    static const GlyphSet set = ReadBuiltInGlyphSet(scale);
    return set;
  }
  static const GlyphSet set = ReadBuiltInGlyphSet(1);
  return set;
}

bool IsBuiltInGlyphSetRead(int scale) {
  FolderOf(scale);
  return SetRead(scale);
}

}  // namespace sorane
