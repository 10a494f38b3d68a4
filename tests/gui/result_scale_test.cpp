// The main window's result on screens of device pixel ratio 1, 2 and 1.5.
// CTest runs this three times, with QT_SCALE_FACTOR unset, 2 and 1.5: at
// ratio 2 the result must be drawn from the glyph set of twice the size, a
// pixel for every screen pixel, at the same logical place and size; at 1.5
// from that set too, resampled smoothly, so strokes keep one weight instead
// of coming out one or two pixels wide; at ratio 1 it must show what it
// always showed, and the double set must not be read.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/hangul/glyph_geometry.h"
#include "core/hangul/glyph_set.h"
#include "core/hangul/hangul_picture.h"
#include "gui/main_window.h"
#include "gui/result_view.h"
#include "gui_test_support.h"

using namespace sorane;
using namespace sorane::testing;

namespace {

// 야마다 다로우, from the dictionary the program ships.
const CodeList kYamadaTarou{0xC57C, 0xB9C8, 0xB2E4, 32, 0xB2E4, 0xB85C, 0xC6B0};

// The picture of `codes` at `scale`, each syllable copied by hand from the
// set of that scale.
Bitmap Drawing(const CodeList& codes, int scale) {
  const GlyphSet& set = BuiltInGlyphSet(scale);
  Bitmap picture(kResultImageWidth * scale, kResultImageHeight * scale, kWhite);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] < glyphs::kFirstSyllable) continue;
    const auto place = glyphs::PlaceOfSyllable(codes[i]);
    picture.CopyRect(glyphs::Scaled(glyphs::SyllableDestination(static_cast<int>(i)), scale),
                     set.sheets[static_cast<std::size_t>(place.sheet)],
                     glyphs::Scaled(glyphs::SyllableSource(place.row, place.column), scale));
  }
  return picture;
}

// `picture` as the window shows it: white left out for the window colour.
QImage OnWindow(const Bitmap& picture, QRgb window) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Color pixel = picture.Pixel(x, y);
      image.setPixel(x, y, pixel == kWhite ? window : pixel);
    }
  return image;
}

// Each pixel of `picture` as a 2 × 2 block: what a doubled screen makes of
// a drawing at scale 1.
Bitmap PixelDoubled(const Bitmap& picture) {
  Bitmap doubled(2 * picture.Width(), 2 * picture.Height());
  for (int y = 0; y < doubled.Height(); ++y)
    for (int x = 0; x < doubled.Width(); ++x) doubled.SetPixel(x, y, picture.Pixel(x / 2, y / 2));
  return doubled;
}

// `picture` shrunk to `width` × `height` by averaging, for each target
// pixel, the source pixels under it weighted by the area they cover: an even
// resampling that every stroke goes through alike.
QImage AreaAverage(const QImage& picture, int width, int height) {
  const double step_x = double(picture.width()) / width;
  const double step_y = double(picture.height()) / height;
  QImage shrunk(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double sum[3] = {}, total = 0;
      for (int sy = int(y * step_y);
           sy < std::min(picture.height(), int(std::ceil((y + 1) * step_y))); ++sy)
        for (int sx = int(x * step_x);
             sx < std::min(picture.width(), int(std::ceil((x + 1) * step_x))); ++sx) {
          const double cover_x =
              std::min<double>(sx + 1, (x + 1) * step_x) - std::max<double>(sx, x * step_x);
          const double cover_y =
              std::min<double>(sy + 1, (y + 1) * step_y) - std::max<double>(sy, y * step_y);
          const double weight = cover_x * cover_y;
          const QRgb pixel = picture.pixel(sx, sy);
          sum[0] += weight * qRed(pixel);
          sum[1] += weight * qGreen(pixel);
          sum[2] += weight * qBlue(pixel);
          total += weight;
        }
      shrunk.setPixel(x, y,
                      qRgb(int(std::lround(sum[0] / total)), int(std::lround(sum[1] / total)),
                           int(std::lround(sum[2] / total))));
    }
  return shrunk;
}

// The largest difference in any colour channel between two pictures of one
// size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

}  // namespace

class ResultScaleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    CopyToProgramFolder("sok.dll");
    CopyToProgramFolder("euc2uni.dll");
    RemoveFromProgramFolder("hansok.dat");
  }

  void resultIsDrawnForTheScreensRatio() {
    const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    const int scale = ratio > 1 ? glyphs::kDoubleScale : 1;
    RunningProgram program;
    program.ShowMainWindow();
    auto* view = Find<gui::ResultView>(Main(), "resultView");
    QCOMPARE(view->devicePixelRatioF(), ratio);
    QVERIFY(!IsBuiltInGlyphSetRead(glyphs::kDoubleScale));  // start-up does not pay for it

    Find<QLineEdit>(Main(), "nameEdit")->setText("やまだ たろう");
    QTest::mouseClick(Find<QPushButton>(Main(), "convertButton"), Qt::LeftButton);
    // The view draws when it is painted.
    view->grab();
    QCOMPARE(RunningSession().Result(), kYamadaTarou);
    // Read for the first drawing on a screen of a ratio above 1 only.
    QCOMPARE(IsBuiltInGlyphSetRead(glyphs::kDoubleScale), scale == glyphs::kDoubleScale);

    // The layout keeps its logical geometry.
    QCOMPARE(view->geometry(), QRect(8, 104, kResultImageWidth, kResultImageHeight));
    QCOMPARE(Main()->centralWidget()->size(), QSize(344, 194));

    const Bitmap expected = Drawing(kYamadaTarou, scale);
    QVERIFY(view->Drawing() == expected);
    if (scale == 2) {
      // Not the doubled picture of scale 1 that a plain drawing would give.
      QVERIFY(!(expected == PixelDoubled(Drawing(kYamadaTarou, 1))));
    }
    const QPixmap shown = view->grab();
    // The same 329 × 24 of the layout, in the screen's pixels.
    QCOMPARE(shown.size(), (QSizeF(kResultImageWidth, kResultImageHeight) * ratio).toSize());
    const QRgb window = view->palette().color(QPalette::Window).rgb();
    const QImage on_screen = shown.toImage().convertToFormat(QImage::Format_RGB32);
    QImage on_window = OnWindow(expected, window);
    if (ratio == scale) {
      // The picture pixel for screen pixel.
      on_window.setDevicePixelRatio(ratio);
      QCOMPARE(on_screen, on_window);
    } else {
      // Every screen pixel as the even average of the double picture under
      // it; a picture scaled by nearest neighbour, whose strokes come out one
      // or two pixels wide, is off by most of the range at their edges.
      const QImage even = AreaAverage(on_window, on_screen.width(), on_screen.height());
      QVERIFY2(LargestDifference(on_screen, even) <= 8,
               qPrintable(QString("off by %1").arg(LargestDifference(on_screen, even))));
    }
  }
};

QTEST_MAIN(ResultScaleTest)
#include "result_scale_test.moc"
