// The main window's result on a screen of device pixel ratio 1 and of ratio
// 2. CTest runs this twice, the second time with QT_SCALE_FACTOR=2: at ratio
// 2 the result must be drawn from the glyph set of twice the size, a pixel for
// every screen pixel, at the same logical place and size; at ratio 1 it
// must show what it always showed, and the double set must not be read.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
    const int ratio = qMax(1, qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
    RunningProgram program;
    program.ShowMainWindow();
    QCOMPARE(Find<gui::ResultView>(Main(), "resultView")->devicePixelRatioF(), qreal(ratio));
    QVERIFY(!IsBuiltInGlyphSetRead(glyphs::kDoubleScale));  // start-up does not pay for it

    Find<QLineEdit>(Main(), "nameEdit")->setText("やまだ たろう");
    QTest::mouseClick(Find<QPushButton>(Main(), "convertButton"), Qt::LeftButton);
    // The view draws when it is painted.
    Find<gui::ResultView>(Main(), "resultView")->grab();
    QCOMPARE(RunningSession().Result(), kYamadaTarou);
    // Read for the first drawing on a doubled screen only.
    QCOMPARE(IsBuiltInGlyphSetRead(glyphs::kDoubleScale), ratio == 2);

    // The layout keeps its logical geometry.
    QCOMPARE(Find<gui::ResultView>(Main(), "resultView")->geometry(),
             QRect(8, 96, kResultImageWidth, kResultImageHeight));
    QCOMPARE(Main()->centralWidget()->size(), QSize(344, 174));

    const Bitmap expected = Drawing(kYamadaTarou, ratio);
    QVERIFY(Find<gui::ResultView>(Main(), "resultView")->Drawing() == expected);
    if (ratio == 2) {
      // Not the doubled picture of scale 1 that a plain drawing would give.
      QVERIFY(!(expected == PixelDoubled(Drawing(kYamadaTarou, 1))));
    }
    // On screen: the picture pixel for screen pixel, in the same 329 × 24.
    const QPixmap shown = Find<gui::ResultView>(Main(), "resultView")->grab();
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(kResultImageWidth, kResultImageHeight));
    const QRgb window =
        Find<gui::ResultView>(Main(), "resultView")->palette().color(QPalette::Window).rgb();
    QImage on_window = OnWindow(expected, window);
    on_window.setDevicePixelRatio(ratio);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), on_window);
  }
};

QTEST_MAIN(ResultScaleTest)
#include "result_scale_test.moc"
