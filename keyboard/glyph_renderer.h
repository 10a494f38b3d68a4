// The glyph renderer: draws a code list as Hangul into an image without any
// font, one 24-px cell per code from left to right, each cell one rectangle
// copied out of the glyph set. It also keeps the text buffer in step with
// what the main window shows.
#pragma once

#include <functional>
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

// Gives the glyph set drawn at glyphs::kDoubleScale; it must outlive the
// renderer that asks for it.
using GlyphSetSource = std::function<const GlyphSet&()>;

class GlyphRenderer {
 public:
  // Draws from `glyphs` (entry k of GlyphList is glyphs.jamo[k], entry s of
  // SheetList glyphs.sheets[s]) and loads displayed codes into `buffer`.
  // `first_target` is the target until the first DisplayCodes; its picture
  // is sized to it here. All three are kept by reference and must outlive
  // the renderer. A target whose DrawingScale is glyphs::kDoubleScale or
  // more is drawn from `double_glyphs`, asked for when the first code is
  // drawn for such a target, into a picture of twice the image's size; with
  // no `double_glyphs` every target is drawn from `glyphs` at its own size.
  GlyphRenderer(TKeyboard& buffer, const GlyphSet& glyphs, Image& first_target,
                GlyphSetSource double_glyphs = {});

  // Makes `image` the target, sizes its picture to the image (times the
  // scale it is drawn at), loads `codes`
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

  // The lists of the glyph set of scale 1.
  const std::vector<const MonoBitmap*>& GlyphList() const { return lists_.glyphs; }
  const std::vector<const MonoBitmap*>& SheetList() const { return lists_.sheets; }
  Image& TargetImage() const { return *target_; }

 private:
  struct GlyphLists {
    explicit GlyphLists(const GlyphSet& set);
    std::vector<const MonoBitmap*> glyphs;
    std::vector<const MonoBitmap*> sheets;
  };

  // The scale `image` is drawn at: 1 or glyphs::kDoubleScale.
  int ScaleFor(const Image& image) const;
  // The glyph set of `scale`, asking for the double set on first use.
  const GlyphSet& SetAt(int scale);

  TKeyboard& buffer_;
  const GlyphSet& glyphs_;
  GlyphLists lists_;
  GlyphSetSource double_source_;
  const GlyphSet* double_glyphs_ = nullptr;
  Image* target_;
};

}  // namespace sorane
