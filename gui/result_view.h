// The result view: shows a code list as Hangul drawn from the built-in glyph
// set, no font needed. It draws when painted, for the device pixel ratio of
// the screen it is on: at ratio 1 from the glyph set, at ratio 2 from the
// set of twice the size, a picture pixel for every screen pixel; at any
// other ratio above 1 (1.25, 1.5, 1.75, 3 …) from the double set resampled
// smoothly to the screen's pixels, so every stroke keeps one weight. A
// transparent view leaves out the drawing's white, so the window's
// background shows through.
//
// The view takes the keyboard focus (a frame shows it), so a screen reader
// reaches it and reads the Hangul shown: the window gives it as the view's
// accessible name.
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
  // screen's device pixel ratio is above 1, else 1.
  int DrawingScale() const;

  // The drawing of the codes shown, before any resampling to the screen:
  // the view's size times DrawingScale(), black on white.
  Bitmap Drawing() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CodeList codes_;
  bool transparent_ = false;
  // The drawing as the screen shows it (white left out when transparent,
  // resampled to the ratio), made when painted and kept until the codes or
  // the ratio change.
  QPixmap shown_;
  qreal shown_ratio_ = 0;
};

}  // namespace sorane::gui
