// The result view: shows a code list as Hangul drawn from the built-in glyph
// set, no font needed. It draws when painted, for the device pixel ratio of
// the screen it is on: from the glyph set of twice the size on a screen of
// ratio 2 or more, a pixel for every screen pixel. A transparent view leaves
// out the drawing's white, so the window's background shows through.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "core/hangul/bitmap.h"
#include "core/hangul/code_list.h"

namespace sorane::gui {

class ResultView : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)

 public:
  explicit ResultView(QWidget* parent = nullptr);

  bool transparent() const { return transparent_; }
  void setTransparent(bool transparent);

  // Shows `codes` (an empty list blanks the view).
  void Show(const CodeList& codes);
  const CodeList& Codes() const { return codes_; }

  // Picture pixels per pixel of the view: glyphs::kDoubleScale where the
  // screen's device pixel ratio is 2 or more, else 1.
  int DrawingScale() const;

  // The drawing of the codes shown, as the next paint shows it: the view's
  // size times DrawingScale(), black on white.
  Bitmap Drawing() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CodeList codes_;
  bool transparent_ = false;
  // The drawing as a pixmap with its white masked out, made when painted
  // and kept until the codes or the scale change.
  QPixmap shown_;
  int shown_scale_ = 0;
};

}  // namespace sorane::gui
