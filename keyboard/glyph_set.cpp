/*
 * Reads the bitmaps embedded in the program into one shared GlyphSet. Each sheet name, then each
 * jamo name, is matched to its embedded file and decoded as a monochrome BMP, in list order.
 */
#include "keyboard/glyph_set.h"

#include <algorithm>
#include <string>

#include "framework/bmp_reader.h"
#include "framework/error.h"
#include "keyboard/glyph_files.h"

namespace sorane {

namespace {

MonoBitmap ReadEmbedded(std::string_view name) {
  const auto files = EmbeddedGlyphFiles();
  const auto file = std::find_if(files.begin(), files.end(),
                                 [&](const EmbeddedGlyphFile& f) { return f.name == name; });
  // A name with no embedded file raises Error, so one missing glyph stops the whole set from
  // loading.
  if (file == files.end()) {
    throw Error("グリフ " + std::string(name) + " が組み込まれていません");
  }
  return ReadMonoBmp(file->bytes);
}

GlyphSet ReadBuiltInGlyphSet() {
  GlyphSet set;
  for (const std::string_view name : kSheetNames) set.sheets.push_back(ReadEmbedded(name));
  for (const std::string_view name : kJamoGlyphNames) set.jamo.push_back(ReadEmbedded(name));
  return set;
}

}  // namespace

const GlyphSet& BuiltInGlyphSet() {
  // A function-local static is read on the first call only. If that read throws, it stays unset
  // and the next call tries again.
  static const GlyphSet set = ReadBuiltInGlyphSet();
  return set;
}

}  // namespace sorane
