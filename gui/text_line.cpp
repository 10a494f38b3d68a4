#include "gui/text_line.h"

#include <QFontMetrics>

namespace sorane::gui {
namespace {

// More characters than any label of the window can show: the rest is cut
// before measuring, so a pasted text of a million characters costs nothing.
constexpr qsizetype kMeasuredLength = 256;

}  // namespace

void ShowTextLine(QLabel& label, const QString& text) {
  QString measured = text;
  if (text.size() > kMeasuredLength) {
    qsizetype end = kMeasuredLength;
    if (text[end - 1].isHighSurrogate()) --end;  // never half a character
    measured = text.left(end) + QChar(u'…');
  }
  const QString shown = label.fontMetrics().elidedText(measured, Qt::ElideRight, label.width());
  label.setText(shown);
  label.setToolTip(shown == text ? QString() : text);
  label.setAccessibleName(text);
}

}  // namespace sorane::gui
