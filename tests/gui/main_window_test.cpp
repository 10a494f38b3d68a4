// The main window through the real start-up: its layout, conversion, the
// commands, the error boxes and the settings written at shutdown.
#include "gui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "core/hangul/glyph_set.h"
#include "core/hangul/hangul_picture.h"
#include "core/io/files.h"
#include "gui/desktop_clipboard.h"
#include "gui/pattern_dialog.h"
#include "gui/result_view.h"
#include "gui_test_support.h"

using namespace sorane;
using namespace sorane::testing;
using Copies = std::vector<CopyContent>;

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(Copies)

namespace {

// 야마다 다로우, from the dictionary the program ships.
const CodeList kYamadaTarou{0xC57C, 0xB9C8, 0xB2E4, 32, 0xB2E4, 0xB85C, 0xC6B0};
const CodeList kYamada{0xC57C, 0xB9C8, 0xB2E4};

const CodeList& ResultCodes() { return RunningSession().Result(); }

void SetCopyPattern(std::int32_t pattern) {
  PatternSettings patterns = RunningSession().Patterns();
  patterns.copy_pattern = pattern;
  RunningSession().SetPatterns(patterns);
}

gui::ResultView* ResultView() { return Find<gui::ResultView>(Main(), "resultView"); }

QImage ShownResult() {
  return ResultView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the result view must show for `codes`: the drawing with its white
// left out, so the window colour shows there.
QImage ExpectedResult(const CodeList& codes) {
  const Bitmap drawing =
      DrawHangul(codes, BuiltInGlyphSet(), ResultView()->width(), ResultView()->height());
  const QRgb window = ResultView()->palette().color(QPalette::Window).rgb();
  QImage expected(drawing.Width(), drawing.Height(), QImage::Format_RGB32);
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const Color pixel = drawing.Pixel(x, y);
      expected.setPixel(x, y, pixel == kWhite ? window : pixel);
    }
  return expected;
}

void Convert(const QString& name) {
  Find<QLineEdit>(Main(), "nameEdit")->setText(name);
  QTest::mouseClick(Find<QPushButton>(Main(), "convertButton"), Qt::LeftButton);
}

std::string SettingsFileBytes(std::int32_t reserved1, std::int32_t copy, std::int32_t clear,
                              std::int32_t reserved2) {
  std::string bytes;
  for (std::int32_t value : {reserved1, copy, clear, 0, 0, reserved2})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

}  // namespace

class HomePageCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public Q_SLOTS:
  void open(const QUrl& url) { opened.append(url); }
};

class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    CopyToProgramFolder("sok.dll");
    CopyToProgramFolder("euc2uni.dll");
  }

  void init() {
    CopyToProgramFolder("sok.dll");
    CopyToProgramFolder("euc2uni.dll");
    RemoveFromProgramFolder("hansok.dat");
  }

  void layout() {
    RunningProgram program;
    program.ShowMainWindow();
    QCOMPARE(Main()->objectName(), "mainWindow");
    QCOMPARE(Main()->windowTitle(), "ソラネ(そらね)");
    // The task bar button shows the application title.
    QCOMPARE(Main()->windowIconText(), "ミルカ 「ソラネ」");
    QCOMPARE(Main()->centralWidget()->size(), QSize(344, 194));
    QCOMPARE(Main()->minimumSize(), Main()->maximumSize());
    QVERIFY(!(Main()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Main()->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect screen = Main()->screen()->availableGeometry();
    QVERIFY((Main()->geometry().center() - screen.center()).manhattanLength() <= 2);
    // "ＭＳ Ｐゴシック" where it is installed, IPA P Gothic in its place elsewhere.
    const QString expected_family = QFontDatabase::hasFamily("ＭＳ Ｐゴシック")
                                        ? QStringLiteral("ＭＳ Ｐゴシック")
                                        : QStringLiteral("IPAPGothic");
    // The same in every window and in the drop-down menus.
    const QWidget* const windows_and_menu[] = {Main(), Dialog(),
                                               Find<QMenu>(Main(), "optionsMenu")};
    for (const QWidget* widget : windows_and_menu) {
      QCOMPARE(QFontInfo(widget->font()).family(), expected_family);
      QCOMPARE(widget->font().pixelSize(), 12);
    }
    QVERIFY(Find<gui::ResultView>(Main(), "resultView")->transparent());
    QCOMPARE(Find<QLineEdit>(Main(), "nameEdit")->text(), "");
    // The icon built into the program shows the pixels of the PNGs it was
    // made from, at both sizes.
    const QIcon icon = QApplication::windowIcon();
    for (const int size : {32, 16}) {
      QVERIFY(icon.availableSizes().contains(QSize(size, size)));
      const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
      const QImage source(QStringLiteral(SORANE_ICON_DIR "/sorane-%1.png").arg(size));
      QCOMPARE(drawn.size(), source.size());
      // Compared premultiplied: a transparent pixel has no colour of its own.
      const QImage a = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      const QImage b = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) QCOMPARE(a.pixel(x, y), b.pixel(x, y));
    }

    struct Control {
      QWidget* widget;
      QRect geometry;
      QString text;
    };
    const Control controls[] = {
        {Find<QLabel>(Main(), "nameLabel"),
         {8, 8, 0, 0},
         "名前入力(ひらがなで姓と名の間にスペースを入れてください。)"},
        {Find<QLineEdit>(Main(), "nameEdit"), {8, 32, 153, 20}, ""},
        {Find<QLabel>(Main(), "readingLabel"), {8, 56, 329, 14}, ""},
        {Find<QLabel>(Main(), "resultLabel"), {8, 80, 0, 0}, "ハングル表記"},
        {Find<gui::ResultView>(Main(), "resultView"),
         {8, 104, sorane::kResultImageWidth, sorane::kResultImageHeight},
         ""},
        {Find<QLabel>(Main(), "droppedLabel"), {8, 132, 329, 14}, ""},
        {Find<QPushButton>(Main(), "convertButton"), {168, 156, 75, 25}, "変換"},
        {Find<QPushButton>(Main(), "closeButton"), {256, 156, 75, 25}, "閉じる"},
    };
    for (const Control& control : controls) {
      QCOMPARE(control.widget->parentWidget(), Main()->centralWidget());
      QCOMPARE(control.widget->pos(), control.geometry.topLeft());
      // The labels size themselves to their text.
      if (!control.geometry.isEmpty()) QCOMPARE(control.widget->size(), control.geometry.size());
      QCOMPARE(control.widget->property("text").toString(), control.text);
    }

    const QStringList menu_tree = {
        "fileMenu ﾌｧｲﾙ(&F): closeAction 閉じる(&C)", "editMenu 編集(&E): copyAction コピー(&C)",
        "optionsMenu ｵﾌﾟｼｮﾝ(&O): settingsAction 設定(&P) officialSpellingAction 韓国の公式表記(&K)",
        "helpMenu ﾍﾙﾌﾟ(&H): homePageAction ミルカ ホームページ(&R)"};
    QStringList shown;
    for (QAction* top : Find<QMenuBar>(Main(), "menuBar")->actions()) {
      QString line = top->menu()->objectName() + " " + top->text() + ":";
      for (QAction* item : top->menu()->actions()) {
        line += " " + item->objectName() + " " + item->text();
        QVERIFY(item->shortcut().isEmpty());
      }
      shown << line;
    }
    QCOMPARE(shown, menu_tree);
    // The menus fit, so the overflow button stays hidden; its icon, read only
    // when drawn, is still the style's own.
    const auto* overflow = Find<QToolButton>(Main(), "qt_menubar_ext_button");
    QVERIFY(!overflow->isVisible());
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    const QImage expected = style->baseStyle()
                                ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                                .pixmap(QSize(16, 16))
                                .toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(overflow->icon().pixmap(QSize(16, 16)).toImage(), expected);

    // The result view takes the focus, after the name field it belongs to.
    Find<QLineEdit>(Main(), "nameEdit")->setFocus();
    for (QWidget* next : {static_cast<QWidget*>(Find<gui::ResultView>(Main(), "resultView")),
                          static_cast<QWidget*>(Find<QPushButton>(Main(), "convertButton")),
                          static_cast<QWidget*>(Find<QPushButton>(Main(), "closeButton")),
                          static_cast<QWidget*>(Find<QLineEdit>(Main(), "nameEdit"))}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void convert_data() {
    QTest::addColumn<bool>("by_enter");
    QTest::newRow("click") << false;
    QTest::newRow("Enter in the name field") << true;
  }

  void convert() {
    QFETCH(bool, by_enter);
    RunningProgram program;
    program.ShowMainWindow();
    QCOMPARE(ShownResult(), ExpectedResult({}));
    Find<QLineEdit>(Main(), "nameEdit")->setText("やまだ たろう");
    if (by_enter) {
      Find<QLineEdit>(Main(), "nameEdit")->setFocus();
      QTest::keyClick(Find<QLineEdit>(Main(), "nameEdit"), Qt::Key_Return);
    } else {
      QTest::mouseClick(Find<QPushButton>(Main(), "convertButton"), Qt::LeftButton);
    }
    QCOMPARE(ResultCodes(), kYamadaTarou);
    QCOMPARE(ShownResult(), ExpectedResult(kYamadaTarou));
    QCOMPARE(Find<gui::ResultView>(Main(), "resultView")->accessibleName(), "야마다 다로우");
    QCOMPARE(Find<gui::ResultView>(Main(), "resultView")->accessibleDescription(), "야마다 다로우");
    QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(Main(), "nameEdit"));

    // A shorter name leaves no trace of the longer one; an empty one blanks.
    Convert("やまだ");
    QCOMPARE(ShownResult(), ExpectedResult(kYamada));
    Convert("");
    QVERIFY(ResultCodes().empty());
    QCOMPARE(ShownResult(), ExpectedResult({}));
    QCOMPARE(Find<gui::ResultView>(Main(), "resultView")->accessibleName(), "");
    QCOMPARE(Find<gui::ResultView>(Main(), "resultView")->accessibleDescription(), "");
  }

  // What a conversion leaves out is said under the result, without a box,
  // and read after the Hangul by a screen reader; a clean conversion
  // clears it.
  void droppedCharacters() {
    RunningProgram program;
    program.ShowMainWindow();
    ErrorBoxWatcher boxes;
    struct Case {
      QString name;
      CodeList codes;
      QString message;
    };
    const Case cases[] = {
        {"やまだ☆", kYamada, "変換できない文字を省きました: 「☆」"},
        // Nothing converted at all: a blank result, but not without a word.
        {"☆🍣", {}, "変換できない文字を省きました: 「☆」「🍣」"},
        {"やまだ", kYamada, ""},
    };
    for (const Case& c : cases) {
      Convert(c.name);
      QCOMPARE(ResultCodes(), c.codes);
      QCOMPARE(Find<QLabel>(Main(), "droppedLabel")->text(), c.message);
      QCOMPARE(Find<QLabel>(Main(), "droppedLabel")->accessibleName(), c.message);
      QCOMPARE(ResultView()->accessibleName(), c.codes.empty() ? "" : "야마다");
      QCOMPARE(ResultView()->accessibleDescription(), c.message.isEmpty() ? "야마다" : c.message);
    }
    QVERIFY(boxes.Boxes().empty());

    // A copy that empties the result takes its message along.
    Convert("やまだ☆");
    RunningSession().SetPatterns({kUnicodeText, 1, kUnicodeText, 0});
    Find<QAction>(Main(), "copyAction")->trigger();
    QCOMPARE(Find<QLabel>(Main(), "droppedLabel")->text(), "");
  }

  // Under the name field, as it is typed, the reading the conversion
  // understands: romaji typed on plain keys shows as kana at once.
  void readingWhileTyping() {
    RunningProgram program;
    program.ShowMainWindow();
    auto* field = Find<QLineEdit>(Main(), "nameEdit");
    auto* reading = Find<QLabel>(Main(), "readingLabel");
    field->setFocus();
    QTest::keyClicks(field, "yamada");
    QCOMPARE(reading->text(), "読み: やまだ");
    QTest::keyClicks(field, " tarou");
    QCOMPARE(reading->text(), "読み: やまだ たろう");
    QCOMPARE(reading->accessibleName(), "読み: やまだ たろう");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(ResultCodes(), kYamadaTarou);
    field->clear();
    QCOMPARE(reading->text(), "");

    // Too long for the line: cut with "…", the whole of it in the tool tip
    // and for a screen reader.
    field->setText(QString(60, QChar(u'や')));
    const QString whole = "読み: " + QString(60, QChar(u'や'));
    QVERIFY(reading->text().endsWith(u'…'));
    QVERIFY(reading->fontMetrics().horizontalAdvance(reading->text()) <= reading->width());
    QCOMPARE(reading->toolTip(), whole);
    QCOMPARE(reading->accessibleName(), whole);
  }

  // The name field takes a name of any length, as pasted: nothing is cut.
  void veryLongName() {
    RunningProgram program;
    program.ShowMainWindow();
    constexpr int kLength = 1'000'000;
    Find<QLineEdit>(Main(), "nameEdit")->setText(QString(kLength, QChar(u'や')));
    QCOMPARE(Find<QLineEdit>(Main(), "nameEdit")->text().size(), kLength);
    Find<QPushButton>(Main(), "convertButton")->click();
    QCOMPARE(ResultCodes().size(), std::size_t{kLength});
    QCOMPARE(ResultCodes()[kLength - 1], 0xC57C);
    SetCopyPattern(kHexReferences);
    Find<QAction>(Main(), "copyAction")->trigger();
    QCOMPARE(program.Copied().size(), 1u);
    QCOMPARE(program.Copied()[0].text.size(), std::strlen("&#xc57c;") * kLength);
  }

  void failedConversionKeepsTheResult() {
    RunningProgram program;
    program.ShowMainWindow();
    Convert("やまだ");
    const QImage before = ShownResult();
    ErrorBoxWatcher boxes;
    Convert("ゃまだ");
    QCOMPARE(boxes.Boxes().size(), 1u);
    QCOMPARE(boxes.Boxes()[0].title, "ミルカ 「ソラネ」");
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.Boxes()[0].text, "名前の初めに小さい「ゃ」は置けません");
    QCOMPARE(ResultCodes(), kYamada);
    QCOMPARE(ShownResult(), before);
    QCOMPARE(Find<gui::ResultView>(Main(), "resultView")->accessibleName(), "야마다");
    // The click gave the button the focus, and the failed handler left it there.
    QCOMPARE(Main()->focusWidget(), Find<QPushButton>(Main(), "convertButton"));
  }

  void keysOfTheWindow() {
    RunningProgram program;
    program.ShowMainWindow();
    Find<QLineEdit>(Main(), "nameEdit")->setFocus();
    QTest::keyClick(Find<QLineEdit>(Main(), "nameEdit"), Qt::Key_Escape);
    QVERIFY(Main()->isVisible());
    Find<QPushButton>(Main(), "closeButton")->setFocus();
    QTest::keyClick(Find<QPushButton>(Main(), "closeButton"), Qt::Key_Return);
    QVERIFY(!Main()->isVisible());
  }

  void copy_data() {
    QTest::addColumn<std::int32_t>("pattern");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");  // none: the menu item
    QTest::addColumn<Copies>("placed");
    const std::string euc_kr = "\xBE\xDF\xB8\xB6\xB4\xD9";
    QTest::newRow("Unicode, Ctrl+C")
        << 0 << Qt::KeyboardModifiers(Qt::ControlModifier) << Copies{{euc_kr, u"야마다"}};
    QTest::newRow("EUC-KR, Ctrl+Shift+C")
        << 1 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << Copies{{euc_kr, std::nullopt}};
    QTest::newRow("decimal, menu")
        << 2 << Qt::KeyboardModifiers() << Copies{{"&#50556;&#47560;&#45796;", std::nullopt}};
    QTest::newRow("hexadecimal, Ctrl+C") << 3 << Qt::KeyboardModifiers(Qt::ControlModifier)
                                         << Copies{{"&#xc57c;&#xb9c8;&#xb2e4;", std::nullopt}};
    QTest::newRow("no such pattern") << 4 << Qt::KeyboardModifiers(Qt::ControlModifier) << Copies{};
  }

  void copy() {
    QFETCH(std::int32_t, pattern);
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(Copies, placed);
    RunningProgram program;
    program.ShowMainWindow();
    Convert("やまだ");
    SetCopyPattern(pattern);
    if (keys == Qt::KeyboardModifiers()) {
      Find<QAction>(Main(), "copyAction")->trigger();
    } else {
      Find<QLineEdit>(Main(), "nameEdit")->setFocus();
      QTest::keyClick(Find<QLineEdit>(Main(), "nameEdit"), Qt::Key_C, keys);
    }
    QCOMPARE(program.Copied(), placed);
    QVERIFY(Main()->isMinimized());
    QCOMPARE(ShownResult(), ExpectedResult(kYamada));
  }

  void copyKeyWithSelectedName_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::newRow("Ctrl+C") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+C") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
  }

  void copyKeyWithSelectedName() {
    // The one real clipboard, which the name field writes to as well.
    QFETCH(Qt::KeyboardModifiers, keys);
    QGuiApplication::clipboard()->setText("before");
    gui::DesktopClipboard desktop;
    RunningProgram program(&desktop);
    program.ShowMainWindow();
    Convert("やまだ");
    Find<QLineEdit>(Main(), "nameEdit")->selectAll();
    QTest::keyClick(Find<QLineEdit>(Main(), "nameEdit"), Qt::Key_C, keys);
    QCOMPARE(QGuiApplication::clipboard()->text(), "야마다");
    QVERIFY(Main()->isMinimized());
  }

  void copyKeys() {
    RunningProgram program;
    program.ShowMainWindow();
    Find<QLineEdit>(Main(), "nameEdit")->setFocus();
    QTest::keyClick(Find<QLineEdit>(Main(), "nameEdit"), Qt::Key_C);
    QCOMPARE(Find<QLineEdit>(Main(), "nameEdit")->text(), "c");
    QVERIFY(program.Copied().empty());
    QVERIFY(!Main()->isMinimized());
  }

  // An empty result leaves the user's clipboard alone and the window where
  // it is, and Ctrl+C goes on to the focused control: the name field copies
  // its selection as any field does.
  void copyWithNothingConverted_data() {
    QTest::addColumn<QString>("name");  // converted first; null: nothing converted
    QTest::addColumn<bool>("cleared");  // emptied by a copy that clears
    QTest::newRow("before any conversion") << QString() << false;
    QTest::newRow("an empty name") << "" << false;
    QTest::newRow("emptied by the copy before") << "やまだ" << true;
  }

  void copyWithNothingConverted() {
    QFETCH(QString, name);
    QFETCH(bool, cleared);
    gui::DesktopClipboard desktop;
    RunningProgram program(&desktop);
    program.ShowMainWindow();
    if (!name.isNull()) Convert(name);
    if (cleared) {
      RunningSession().SetPatterns({kUnicodeText, 1, kUnicodeText, 0});
      Find<QAction>(Main(), "copyAction")->trigger();
      QVERIFY(RunningSession().Result().empty());
      Main()->showNormal();
    }
    QGuiApplication::clipboard()->setText("the user's own");
    Find<QAction>(Main(), "copyAction")->trigger();
    Find<QPushButton>(Main(), "closeButton")->setFocus();
    QTest::keyClick(Find<QPushButton>(Main(), "closeButton"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "the user's own");
    QVERIFY(!Main()->isMinimized());

    Find<QLineEdit>(Main(), "nameEdit")->setText("yamada");
    Find<QLineEdit>(Main(), "nameEdit")->setSelection(0, 4);
    Find<QLineEdit>(Main(), "nameEdit")->setFocus();
    QTest::keyClick(Find<QLineEdit>(Main(), "nameEdit"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "yama");
    QVERIFY(!Main()->isMinimized());
  }

  void clearOnCopy_data() {
    QTest::addColumn<std::int32_t>("clear");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("1 clears") << 1 << true;
    QTest::newRow("0 keeps") << 0 << false;
    QTest::newRow("2 keeps") << 2 << false;
  }

  void clearOnCopy() {
    QFETCH(std::int32_t, clear);
    QFETCH(bool, cleared);
    RunningProgram program;
    program.ShowMainWindow();
    Convert("やまだ");
    RunningSession().SetPatterns({kUnicodeText, clear, kUnicodeText, 0});
    Find<QAction>(Main(), "copyAction")->trigger();
    QCOMPARE(ShownResult(), ExpectedResult(cleared ? CodeList{} : kYamada));
    QCOMPARE(Find<gui::ResultView>(Main(), "resultView")->accessibleName(),
             cleared ? "" : "야마다");
    QCOMPARE(ResultCodes(), cleared ? CodeList{} : kYamada);
  }

  void settingsCommand_data() {
    QTest::addColumn<bool>("with_table");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<std::int32_t>("copy_pattern");
    QTest::newRow("code table, OK") << true << true << 2;
    QTest::newRow("no code table, Cancel") << false << false << 0;
  }

  void settingsCommand() {
    QFETCH(bool, with_table);
    QFETCH(bool, ok);
    QFETCH(std::int32_t, copy_pattern);
    if (!with_table) RemoveFromProgramFolder("euc2uni.dll");
    RunningProgram program;
    program.ShowMainWindow();
    struct {
      bool main_visible, copy2, paste2, paste_group, copy1_checked;
    } seen{};
    WhenShown("patternDialog", [&](QWidget*) {
      seen = {Main()->isVisible(), Find<QRadioButton>(Dialog(), "copyEucKr")->isEnabled(),
              Find<QRadioButton>(Dialog(), "pasteEucKr")
                  ->isEnabledTo(Find<QGroupBox>(Dialog(), "pasteGroup")),
              Find<QGroupBox>(Dialog(), "pasteGroup")->isEnabled(),
              Find<QRadioButton>(Dialog(), "copyUnicode")->isChecked()};
      Find<QRadioButton>(Dialog(), "copyDecimal")->click();
      (ok ? Find<QPushButton>(Dialog(), "okButton") : Find<QPushButton>(Dialog(), "cancelButton"))
          ->click();
    });
    Find<QAction>(Main(), "settingsAction")->trigger();
    QVERIFY(!seen.main_visible);
    QCOMPARE(seen.copy2, with_table);
    QCOMPARE(seen.paste2, with_table);
    QVERIFY(!seen.paste_group);
    QVERIFY(seen.copy1_checked);
    QVERIFY(Main()->isVisible());
    QCOMPARE(RunningSession().Patterns().copy_pattern, copy_pattern);
    // Nothing is written until shutdown.
    QVERIFY(!ExistsInProgramFolder("hansok.dat"));
  }

  void settingsSavedAtShutdown() {
    // A longer file with reserved words set: read in part, written back whole.
    PlaceInProgramFolder("hansok.dat", SettingsFileBytes(7, 3, 1, -5) + "extra!");
    {
      RunningProgram program;
      program.ShowMainWindow();
      QCOMPARE(RunningSession().Patterns().copy_pattern, 3);
      WhenShown("patternDialog", [](QWidget*) {
        Find<QRadioButton>(Dialog(), "copyEucKr")->click();
        Find<QPushButton>(Dialog(), "okButton")->click();
      });
      Find<QAction>(Main(), "settingsAction")->trigger();
      Find<QAction>(Main(), "closeAction")->trigger();
      QVERIFY(!Main()->isVisible());
    }
    QCOMPARE(ReadFromProgramFolder("hansok.dat"), SettingsFileBytes(7, 1, 1, -5));
  }

  void malformedDictionary() {
    // The second line lacks its medial code: one error box before the main
    // window, and a window that works with the row read before it.
    PlaceInProgramFolder("sok.dll",
                         "\x82\xA0,50500,50500\r\n\x82\xA2,51060\r\n\x82\xA4,50864,50864\r\n");
    ErrorBoxWatcher boxes;
    RunningProgram program;
    program.ShowMainWindow();
    QCOMPARE(boxes.Boxes().size(), 1u);
    QVERIFY(!boxes.Boxes()[0].main_window_visible);
    QCOMPARE(boxes.Boxes()[0].text,
             QString::fromStdString("ファイル " + (ProgramFolder() / "sok.dll").string() +
                                    " の 2 行目 「い」に語中のコードがありません"));
    Convert("あ");
    QCOMPARE(ResultCodes(), CodeList{50500});
    QCOMPARE(boxes.Boxes().size(), 1u);
  }

  void homePage() {
    RunningProgram program;
    HomePageCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    Find<QAction>(Main(), "homePageAction")->trigger();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(
                                 QString::fromStdString(ExecutableDirectory()) + "info.html")});
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
