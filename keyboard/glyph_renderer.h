// The glyph renderer: draws a code list as Hangul into an image without any
// font, one 24-px cell per code from left to right, each cell one rectangle
// copied out of the glyph set. It also keeps the text buffer in step with
// what the main window shows.
#pragma once

#include <vector>

#include "framework/bitmap.h"
#include "framework/code_list.h"
#include "keyboard/glyph_set.h"
#include "keyboard/image.h"
#include "keyboard/keyboard.h"

namespace sorane {

// Glyphs are black on white and never reach the bottom rows of a 24-px
// image, so white is the colour a window leaves out when it shows a drawing.
inline constexpr Color kTransparentColor = kWhite;

class GlyphRenderer {
 public:
  // Draws from `glyphs` (entry k of GlyphList is glyphs.jamo[k], entry s of
  // SheetList glyphs.sheets[s]) and loads displayed codes into `buffer`.
  // `first_target` is the target until the first DisplayCodes; its picture
  // is sized to it here. All three are kept by reference and must outlive
  // the renderer.
  GlyphRenderer(TKeyboard& buffer, const GlyphSet& glyphs, Image& first_target);

  // Makes `image` the target, sizes its picture to the image, loads `codes`
  // into the buffer (after Clear) and draws `codes` (not the buffer's
  // snapshot, so its trailing composing code is never drawn). `codes` is
  // only read; an empty list leaves a blank image and an empty buffer.
  void DisplayCodes(Image& image, const CodeList& codes);

  // Draws `codes` into the target, replacing its whole picture; the buffer
  // is not touched. Codes without a glyph leave their cell white, and what
  // lies beyond the target's width is cut off.
  void DrawCodes(const CodeList& codes);

  // Empties the buffer and blanks the target.
  void btClearClick();

  const std::vector<const MonoBitmap*>& GlyphList() const { return glyph_list_; }
  const std::vector<const MonoBitmap*>& SheetList() const { return sheet_list_; }
  Image& TargetImage() const { return *target_; }

 private:
  void DrawCell(Bitmap& work, int cell, std::int32_t code) const;

  TKeyboard& buffer_;
  std::vector<const MonoBitmap*> glyph_list_;
  std::vector<const MonoBitmap*> sheet_list_;
  Image* target_;
};

// A copy of `drawing` in which the transparent colour is fully transparent
// (alpha 0) and every other pixel opaque, for writing the drawing as a
// picture file with transparency.
Bitmap WithTransparency(const Bitmap& drawing);

}  // namespace sorane
