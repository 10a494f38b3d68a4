// The main window through the real start-up: its layout, conversion, the
// commands, the error boxes and the settings written at shutdown.
#include "app/frm_sok.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontInfo>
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

#include "framework/files.h"
#include "framework/memory_clipboard.h"
#include "keyboard/frm_keyboard.h"
#include "keyboard/glyph_set.h"
#include "keyboard/hangul_picture.h"
#include "settings/frm_pattern.h"
#include "ui/image.h"
#include "ui/system_clipboard.h"
#include "window_test_support.h"

using namespace sorane;
using namespace sorane::testing;
using Formats = std::vector<MemoryClipboard::Format>;

// Lets QFETCH carry modifier sets and clipboard format lists as data columns in the copy tests.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(Formats)

namespace {

// 야마다 다로우, from the dictionary the program ships.
const CodeList kYamadaTarou{0xC57C, 0xB9C8, 0xB2E4, 32, 0xB2E4, 0xB85C, 0xC6B0};
// The first three codes of kYamadaTarou, which is what やまだ alone converts to.
const CodeList kYamada{0xC57C, 0xB9C8, 0xB2E4};

CodeList BufferCodes() {
  CodeList codes;
  frmKeyboard->Buffer().GetCodes(codes);
  return codes;
}

// Grabs imHan as it is drawn on screen and converts it to RGB32, so it can be compared pixel for
// pixel with ExpectedResult.
QImage ShownResult() {
  return Find<ui::TImage>(frmSok, "imHan")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What imHan must show for `codes`: the renderer's drawing with its white
// left out, so the window colour shows there.
QImage ExpectedResult(const CodeList& codes) {
  // A fresh TKeyboard is used, so the expected drawing does not depend on any state in
  // frmKeyboard's buffer.
  TKeyboard buffer;
  MemoryImage drawing(Find<ui::TImage>(frmSok, "imHan")->Width(),
                      Find<ui::TImage>(frmSok, "imHan")->Height());
  GlyphRenderer(buffer, BuiltInGlyphSet(), drawing).DisplayCodes(drawing, codes);
  const QRgb window = Find<ui::TImage>(frmSok, "imHan")->palette().color(QPalette::Window).rgb();
  QImage expected(drawing.Width(), drawing.Height(), QImage::Format_RGB32);
  // Every pure white pixel becomes the window colour, because imHan is transparent (the layout
  // test checks this). Every other pixel is copied unchanged.
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const Color pixel = drawing.Picture().Pixel(x, y);
      expected.setPixel(x, y, pixel == kWhite ? window : pixel);
    }
  return expected;
}

void Convert(const QString& name) {
  Find<QLineEdit>(frmSok, "edJapan")->setText(name);
  QTest::mouseClick(Find<QPushButton>(frmSok, "btChange"), Qt::LeftButton);
}

// Builds hansok.dat content from six 32-bit words, each written low byte first, which makes 24
// bytes. The fourth and fifth words are always zero. For example, copy = 3 gives 03 00 00 00 and
// reserved2 = -5 gives FB FF FF FF.
std::string SettingsFileBytes(std::int32_t reserved1, std::int32_t copy, std::int32_t clear,
                              std::int32_t reserved2) {
  std::string bytes;
  for (std::int32_t value : {reserved1, copy, clear, 0, 0, reserved2})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

// A CF_TEXT block: the bytes and their terminating zero.
MemoryClipboard::Format Text(const std::string& bytes) {
  // The end pointer goes one byte past size to take in the zero that c_str guarantees. For
  // example, Text("") gives a one-byte block.
  const auto* text = reinterpret_cast<const std::uint8_t*>(bytes.c_str());
  return {CF_TEXT, ClipboardBlock(text, text + bytes.size() + 1)};
}

// The clipboard the program copies to, for one test.
class ClipboardInMemory {
 public:
  // The members are built in declaration order: object_ wraps memory_, which already exists, and
  // previous_ keeps the clipboard that SetClipboard returns. The destructor puts that clipboard
  // back.
  ClipboardInMemory() : object_(memory_), previous_(ui::SetClipboard(&object_)) {}
  ~ClipboardInMemory() { ui::SetClipboard(previous_); }
  MemoryClipboard& Memory() { return memory_; }

 private:
  MemoryClipboard memory_;
  TClipboard object_;
  TClipboard* previous_;
};

}  // namespace

// Records the file URLs that QDesktopServices is asked to open, instead of launching anything.
// homePage registers the slot by its name, open.
class HomePageCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public Q_SLOTS:
  void open(const QUrl& url) { opened.append(url); }
};

class FrmSokTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    CopyToProgramFolder("sok.dll");
    CopyToProgramFolder("euc2uni.dll");
  }

  // init copies the files again before every test, because malformedDictionary overwrites sok.dll
  // and settingsCommand removes euc2uni.dll.
  void init() {
    CopyToProgramFolder("sok.dll");
    CopyToProgramFolder("euc2uni.dll");
    // Without hansok.dat each test starts from the default settings, and settingsCommand can check
    // that no file is written before shutdown.
    RemoveFromProgramFolder("hansok.dat");
  }

  void layout() {
    RunningProgram program;
    program.ShowMainWindow();
    QCOMPARE(frmSok->objectName(), "frmSok");
    QCOMPARE(frmSok->windowTitle(), "ソラネ(そらね)");
    // The task bar button shows the application title.
    QCOMPARE(frmSok->windowIconText(), "ミルカ 「ソラネ」");
    // The client area has a fixed size. The minimum size equals the maximum size, so the window
    // cannot be resized.
    QCOMPARE(frmSok->centralWidget()->size(), QSize(344, 174));
    QCOMPARE(frmSok->minimumSize(), frmSok->maximumSize());
    QVERIFY(!(frmSok->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(frmSok->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect screen = frmSok->screen()->availableGeometry();
    // The window is centred on the available screen area, allowing two pixels for rounding.
    QVERIFY((frmSok->geometry().center() - screen.center()).manhattanLength() <= 2);
    // "ＭＳ Ｐゴシック" where it is installed, IPA P Gothic in its place elsewhere.
    const QString expected_family = QFontDatabase::hasFamily("ＭＳ Ｐゴシック")
                                        ? QStringLiteral("ＭＳ Ｐゴシック")
                                        : QStringLiteral("IPAPGothic");
    // The same in every window and in the drop-down menus.
    const QWidget* const windows_and_menu[] = {frmSok, frmKeyboard, frmPattern,
                                               Find<QMenu>(frmSok, "N1")};
    // Checks the family as actually resolved, through QFontInfo, and the 12-pixel size in each of
    // the four widgets.
    for (const QWidget* widget : windows_and_menu) {
      QCOMPARE(QFontInfo(widget->font()).family(), expected_family);
      QCOMPARE(widget->font().pixelSize(), 12);
    }
    QVERIFY(Find<ui::TImage>(frmSok, "imHan")->transparent());
    QCOMPARE(Find<QLineEdit>(frmSok, "edJapan")->text(), "");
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

    // The labels have a 0 by 0 geometry, so only their position is checked.
    struct Control {
      QWidget* widget;
      QRect geometry;
      QString text;
    };
    const Control controls[] = {
        {Find<QLabel>(frmSok, "Label1"),
         {8, 8, 0, 0},
         "名前入力(ひらがなで姓と名の間にスペースを入れてください。)"},
        {Find<QLineEdit>(frmSok, "edJapan"), {8, 32, 153, 20}, ""},
        {Find<QLabel>(frmSok, "Label2"), {8, 72, 0, 0}, "ハングル表記"},
        {Find<ui::TImage>(frmSok, "imHan"),
         {8, 96, sorane::kResultImageWidth, sorane::kResultImageHeight},
         ""},
        {Find<QPushButton>(frmSok, "btChange"), {168, 136, 75, 25}, "変換"},
        {Find<QPushButton>(frmSok, "btClose"), {256, 136, 75, 25}, "閉じる"},
    };
    for (const Control& control : controls) {
      QCOMPARE(control.widget->parentWidget(), frmSok->centralWidget());
      QCOMPARE(control.widget->pos(), control.geometry.topLeft());
      // The labels size themselves to their text.
      if (!control.geometry.isEmpty()) QCOMPARE(control.widget->size(), control.geometry.size());
      QCOMPARE(control.widget->property("text").toString(), control.text);
    }

    // Each string holds a menu's object name and title, then the object name and text of each of
    // its items.
    const QStringList menu_tree = {"F1 ﾌｧｲﾙ(&F): C1 閉じる(&C)", "E1 編集(&E): C2 コピー(&C)",
                                   "N1 ｵﾌﾟｼｮﾝ(&O): P1 設定(&P) mmOfficial 韓国の公式表記(&K)",
                                   "H1 ﾍﾙﾌﾟ(&H): mmHome ミルカ ホームページ(&R)"};
    QStringList shown;
    for (QAction* top : Find<QMenuBar>(frmSok, "MainMenu1")->actions()) {
      QString line = top->menu()->objectName() + " " + top->text() + ":";
      for (QAction* item : top->menu()->actions()) {
        line += " " + item->objectName() + " " + item->text();
        // The copy keys tested in copy and copyKeys do not come from any menu shortcut.
        QVERIFY(item->shortcut().isEmpty());
      }
      shown << line;
    }
    QCOMPARE(shown, menu_tree);
    // The menus fit, so the overflow button stays hidden; its icon, read only
    // when drawn, is still the style's own.
    const auto* overflow = Find<QToolButton>(frmSok, "qt_menubar_ext_button");
    QVERIFY(!overflow->isVisible());
    // The application style must be a QProxyStyle. Its base style supplies the reference icon for
    // the overflow button.
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    const QImage expected = style->baseStyle()
                                ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                                .pixmap(QSize(16, 16))
                                .toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(overflow->icon().pixmap(QSize(16, 16)).toImage(), expected);

    Find<QLineEdit>(frmSok, "edJapan")->setFocus();
    // Tab goes from edJapan to btChange to btClose, then wraps back to edJapan.
    for (QWidget* next : {static_cast<QWidget*>(Find<QPushButton>(frmSok, "btChange")),
                          static_cast<QWidget*>(Find<QPushButton>(frmSok, "btClose")),
                          static_cast<QWidget*>(Find<QLineEdit>(frmSok, "edJapan"))}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void convert_data() {
    // convert runs once for each way of starting a conversion: a click, or Enter in the name
    // field.
    QTest::addColumn<bool>("by_enter");
    QTest::newRow("click") << false;
    QTest::newRow("Enter in the name field") << true;
  }

  void convert() {
    QFETCH(bool, by_enter);
    RunningProgram program;
    program.ShowMainWindow();
    // Before any conversion, imHan matches a rendering of no codes.
    QCOMPARE(ShownResult(), ExpectedResult({}));
    Find<QLineEdit>(frmSok, "edJapan")->setText("やまだ たろう");
    if (by_enter) {
      Find<QLineEdit>(frmSok, "edJapan")->setFocus();
      QTest::keyClick(Find<QLineEdit>(frmSok, "edJapan"), Qt::Key_Return);
    } else {
      QTest::mouseClick(Find<QPushButton>(frmSok, "btChange"), Qt::LeftButton);
    }
    // The code 32 is the space between the family name and the given name. The closing 0 is the
    // composing code that ends every snapshot.
    QCOMPARE(BufferCodes(), (CodeList{0xC57C, 0xB9C8, 0xB2E4, 32, 0xB2E4, 0xB85C, 0xC6B0, 0}));
    QCOMPARE(ShownResult(), ExpectedResult(kYamadaTarou));
    // The accessible name and description both carry the Hangul text, so assistive tools can read
    // the drawn result.
    QCOMPARE(Find<ui::TImage>(frmSok, "imHan")->accessibleName(), "야마다 다로우");
    QCOMPARE(Find<ui::TImage>(frmSok, "imHan")->accessibleDescription(), "야마다 다로우");
    // Focus is in the name field after either way of converting.
    QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(frmSok, "edJapan"));

    // A shorter name leaves no trace of the longer one; an empty one blanks.
    Convert("やまだ");
    // The image equals a fresh rendering of 야마다 alone, so no pixel of the longer drawing remains.
    QCOMPARE(ShownResult(), ExpectedResult(kYamada));
    Convert("");
    QCOMPARE(BufferCodes(), CodeList{0});
    QCOMPARE(ShownResult(), ExpectedResult({}));
    QCOMPARE(Find<ui::TImage>(frmSok, "imHan")->accessibleName(), "");
    QCOMPARE(Find<ui::TImage>(frmSok, "imHan")->accessibleDescription(), "");
  }

  // The name field takes a name of any length, as pasted: nothing is cut.
  void veryLongName() {
    // The clipboard is swapped before start-up, so the copy goes to memory.
    ClipboardInMemory clipboard;
    RunningProgram program;
    program.ShowMainWindow();
    constexpr int kLength = 1'000'000;
    Find<QLineEdit>(frmSok, "edJapan")->setText(QString(kLength, QChar(u'や')));
    QCOMPARE(Find<QLineEdit>(frmSok, "edJapan")->text().size(), kLength);
    Find<QPushButton>(frmSok, "btChange")->click();
    const CodeList codes = BufferCodes();
    // One code for each や, plus the closing 0.
    QCOMPARE(codes.size(), std::size_t{kLength} + 1);
    QCOMPARE(codes[kLength - 1], 0xC57C);
    frmKeyboard->Settings().Patterns.CopyPattern = tpHexRef;
    Find<QAction>(frmSok, "C2")->trigger();
    QCOMPARE(clipboard.Memory().Formats().size(), 1u);
    // Each code becomes an eight-character hex reference, with one zero at the end: 8 × 1,000,000
    // + 1 bytes.
    QCOMPARE(clipboard.Memory().Formats()[0].bytes.size(), std::strlen("&#xc57c;") * kLength + 1);
  }

  void failedConversionKeepsTheResult() {
    RunningProgram program;
    program.ShowMainWindow();
    Convert("やまだ");
    const QImage before = ShownResult();
    ErrorBoxWatcher boxes;
    // The error box is counted, while the buffer, the image and the accessible name all still hold
    // the result for やまだ.
    Convert("ゃまだ");
    QCOMPARE(boxes.Boxes().size(), 1u);
    QCOMPARE(boxes.Boxes()[0].title, "ミルカ 「ソラネ」");
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.Boxes()[0].text, "リストのインデックスが範囲を超えています (-1)");
    QCOMPARE(BufferCodes(), (CodeList{0xC57C, 0xB9C8, 0xB2E4, 0}));
    QCOMPARE(ShownResult(), before);
    QCOMPARE(Find<ui::TImage>(frmSok, "imHan")->accessibleName(), "야마다");
    // The click gave the button the focus, and the failed handler left it there.
    QCOMPARE(frmSok->focusWidget(), Find<QPushButton>(frmSok, "btChange"));
  }

  void keysOfTheWindow() {
    RunningProgram program;
    program.ShowMainWindow();
    Find<QLineEdit>(frmSok, "edJapan")->setFocus();
    // Escape in the name field leaves the window open. Return on the focused 閉じる button closes it.
    QTest::keyClick(Find<QLineEdit>(frmSok, "edJapan"), Qt::Key_Escape);
    QVERIFY(frmSok->isVisible());
    Find<QPushButton>(frmSok, "btClose")->setFocus();
    QTest::keyClick(Find<QPushButton>(frmSok, "btClose"), Qt::Key_Return);
    QVERIFY(!frmSok->isVisible());
  }

  void copy_data() {
    QTest::addColumn<std::int32_t>("pattern");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");  // none: the menu item
    QTest::addColumn<Formats>("placed");
    // Patterns 0 to 3 produce different formats. Only pattern 0 adds CF_UNICODETEXT beside the
    // CF_TEXT block.
    const ClipboardBlock unicode{0x7C, 0xC5, 0xC8, 0xB9, 0xE4, 0xB2, 0, 0, 0, 0};
    QTest::newRow("Unicode, Ctrl+C")
        << 0 << Qt::KeyboardModifiers(Qt::ControlModifier)
        << Formats{Text("\xBE\xDF\xB8\xB6\xB4\xD9"), {CF_UNICODETEXT, unicode}};
    QTest::newRow("EUC-KR, Ctrl+Shift+C")
        << 1 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << Formats{Text("\xBE\xDF\xB8\xB6\xB4\xD9")};
    QTest::newRow("decimal, menu")
        << 2 << Qt::KeyboardModifiers() << Formats{Text("&#50556;&#47560;&#45796;")};
    QTest::newRow("hexadecimal, Ctrl+C") << 3 << Qt::KeyboardModifiers(Qt::ControlModifier)
                                         << Formats{Text("&#xc57c;&#xb9c8;&#xb2e4;")};
    // An unknown pattern places no format, yet copy still expects the window to minimise.
    QTest::newRow("no such pattern")
        << 4 << Qt::KeyboardModifiers(Qt::ControlModifier) << Formats{};
  }

  void copy() {
    QFETCH(std::int32_t, pattern);
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(Formats, placed);
    ClipboardInMemory clipboard;
    RunningProgram program;
    program.ShowMainWindow();
    Convert("やまだ");
    // The pattern is set directly in the settings after the conversion, and the copy reads it at
    // that moment.
    frmKeyboard->Settings().Patterns.CopyPattern = pattern;
    if (keys == Qt::KeyboardModifiers()) {
      Find<QAction>(frmSok, "C2")->trigger();
    } else {
      Find<QLineEdit>(frmSok, "edJapan")->setFocus();
      QTest::keyClick(Find<QLineEdit>(frmSok, "edJapan"), Qt::Key_C, keys);
    }
    QCOMPARE(clipboard.Memory().Formats(), placed);
    // Every copy row minimises the window. The result stays drawn, because ClearOnCopy keeps the
    // value it had at start-up.
    QVERIFY(frmSok->isMinimized());
    QCOMPARE(ShownResult(), ExpectedResult(kYamada));
  }

  void copyKeyWithSelectedName_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<bool>("held_elsewhere");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("Ctrl+C") << Qt::KeyboardModifiers(Qt::ControlModifier) << false << "야마다";
    QTest::newRow("Ctrl+Shift+C") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
                                  << false << "야마다";
    // Without the Hangul copy the key is the field's, which copies its selection.
    QTest::newRow("copy failed") << Qt::KeyboardModifiers(Qt::ControlModifier) << true << "やまだ";
  }

  void copyKeyWithSelectedName() {
    // The one real clipboard, which the name field writes to as well.
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(bool, held_elsewhere);
    QFETCH(QString, pasted);
    // The real clipboard starts with text that neither outcome leaves there.
    QGuiApplication::clipboard()->setText("before");
    RunningProgram program;
    program.ShowMainWindow();
    Convert("やまだ");
    // Everything is selected, so the field's own copy would have text to copy.
    Find<QLineEdit>(frmSok, "edJapan")->selectAll();
    MemoryClipboard held;
    held.SetHeldElsewhere(true);
    TClipboard held_object(held);
    // Only in the failing row is the program's clipboard swapped for one that is held elsewhere.
    // The real Qt clipboard still receives the field's own copy of its selection.
    TClipboard* const desktop = held_elsewhere ? ui::SetClipboard(&held_object) : nullptr;
    ErrorBoxWatcher boxes;
    QTest::keyClick(Find<QLineEdit>(frmSok, "edJapan"), Qt::Key_C, keys);
    // The previous clipboard is restored right after the key press, before any check, so later
    // code copies to the desktop clipboard again.
    if (held_elsewhere) ui::SetClipboard(desktop);
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
    // The window minimises only when the Hangul copy succeeded. A failed copy shows exactly one
    // box.
    QCOMPARE(frmSok->isMinimized(), !held_elsewhere);
    QCOMPARE(boxes.Boxes().size(), held_elsewhere ? 1u : 0u);
  }

  void copyKeys() {
    ClipboardInMemory clipboard;
    RunningProgram program;
    program.ShowMainWindow();
    Find<QLineEdit>(frmSok, "edJapan")->setFocus();
    // A plain C, without Ctrl, is typed into the field as a letter.
    QTest::keyClick(Find<QLineEdit>(frmSok, "edJapan"), Qt::Key_C);
    QCOMPARE(Find<QLineEdit>(frmSok, "edJapan")->text(), "c");
    QVERIFY(clipboard.Memory().Formats().empty());
    QVERIFY(!frmSok->isMinimized());

    // Before any conversion the empty buffer gives empty text.
    frmKeyboard->Settings().Patterns.CopyPattern = 1;
    Find<QPushButton>(frmSok, "btClose")->setFocus();
    // Ctrl+C copies even while the focus is on the 閉じる button, not only in the name field.
    QTest::keyClick(Find<QPushButton>(frmSok, "btClose"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard.Memory().Formats(), Formats{Text("")});
    QVERIFY(frmSok->isMinimized());
  }

  void clipboardHeldElsewhere() {
    ClipboardInMemory clipboard;
    // The clipboard is marked as held elsewhere before start-up, so every open attempt fails.
    clipboard.Memory().SetHeldElsewhere(true);
    RunningProgram program;
    program.ShowMainWindow();
    Convert("やまだ");
    ErrorBoxWatcher boxes;
    Find<QAction>(frmSok, "C2")->trigger();
    QCOMPARE(boxes.Boxes().size(), 1u);
    QCOMPARE(boxes.Boxes()[0].text, "クリップボードを開くことができません");
    // The failed copy leaves the window up and the buffer unchanged.
    QVERIFY(!frmSok->isMinimized());
    QCOMPARE(BufferCodes(), (CodeList{0xC57C, 0xB9C8, 0xB2E4, 0}));
  }

  void clearOnCopy_data() {
    QTest::addColumn<std::int32_t>("clear");
    QTest::addColumn<bool>("cleared");
    // Only the value 1 clears. 0 and 2 both keep the result.
    QTest::newRow("1 clears") << 1 << true;
    QTest::newRow("0 keeps") << 0 << false;
    QTest::newRow("2 keeps") << 2 << false;
  }

  void clearOnCopy() {
    QFETCH(std::int32_t, clear);
    QFETCH(bool, cleared);
    ClipboardInMemory clipboard;
    RunningProgram program;
    program.ShowMainWindow();
    Convert("やまだ");
    frmKeyboard->Settings().Patterns.ClearOnCopy = clear;
    Find<QAction>(frmSok, "C2")->trigger();
    QCOMPARE(ShownResult(), ExpectedResult(cleared ? CodeList{} : kYamada));
    QCOMPARE(Find<ui::TImage>(frmSok, "imHan")->accessibleName(), cleared ? "" : "야마다");
    // Clearing leaves only the closing 0 in the buffer.
    QCOMPARE(BufferCodes(), cleared ? CodeList{0} : (CodeList{0xC57C, 0xB9C8, 0xB2E4, 0}));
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
    // Without euc2uni.dll, the option-2 copy and paste buttons are disabled.
    if (!with_table) RemoveFromProgramFolder("euc2uni.dll");
    RunningProgram program;
    program.ShowMainWindow();
    struct {
      bool main_visible, copy2, paste2, paste_group, copy1_checked;
    } seen{};
    // The pattern dialog runs modally inside P1's trigger. The callback therefore records what it
    // sees in seen, and the checks run after trigger returns.
    WhenShown("frmPattern", [&](QWidget*) {
      seen = {frmSok->isVisible(), frmPattern->rbCopy2()->isEnabled(),
              frmPattern->rbPaste2()->isEnabledTo(frmPattern->GroupBox2()),
              frmPattern->GroupBox2()->isEnabled(),
              Find<QRadioButton>(frmPattern, "rbCopy1")->isChecked()};
      // On OK, rbCopy3 becomes copy pattern 2. Cancel keeps the start-up value 0.
      Find<QRadioButton>(frmPattern, "rbCopy3")->click();
      (ok ? Find<QPushButton>(frmPattern, "btOk") : Find<QPushButton>(frmPattern, "btCancel"))
          ->click();
    });
    Find<QAction>(frmSok, "P1")->trigger();
    // The main window is hidden while the dialog shows and is shown again once it closes.
    QVERIFY(!seen.main_visible);
    QCOMPARE(seen.copy2, with_table);
    QCOMPARE(seen.paste2, with_table);
    // The paste group is disabled while the dialog shows and enabled again after it closes.
    QVERIFY(!seen.paste_group);
    QVERIFY(seen.copy1_checked);
    QVERIFY(frmSok->isVisible());
    QVERIFY(frmPattern->GroupBox2()->isEnabled());
    QCOMPARE(frmPattern->rbPaste2()->isEnabled(), with_table);
    QCOMPARE(frmKeyboard->Settings().Patterns.CopyPattern, copy_pattern);
    // Nothing is written until shutdown.
    QVERIFY(!ExistsInProgramFolder("hansok.dat"));
  }

  void settingsSavedAtShutdown() {
    // A longer file with reserved words set: read in part, written back whole.
    PlaceInProgramFolder("hansok.dat", SettingsFileBytes(7, 3, 1, -5) + "extra!");
    {
      RunningProgram program;
      program.ShowMainWindow();
      // The copy word 3 from the file was read back as the copy pattern.
      QCOMPARE(frmKeyboard->Settings().Patterns.CopyPattern, 3);
      WhenShown("frmPattern", [](QWidget*) {
        // rbCopy2 stores pattern 1. The expected file is just the 24 bytes with only the copy word
        // changed, so the trailing extra bytes are not kept.
        frmPattern->rbCopy2()->click();
        Find<QPushButton>(frmPattern, "btOk")->click();
      });
      Find<QAction>(frmSok, "P1")->trigger();
      // The file is compared only after RunningProgram's destruction has run the shutdown.
      Find<QAction>(frmSok, "C1")->trigger();
      QVERIFY(!frmSok->isVisible());
    }
    QCOMPARE(ReadFromProgramFolder("hansok.dat"), SettingsFileBytes(7, 1, 1, -5));
  }

  void malformedDictionary() {
    // The second line lacks its medial code: one error box before the main
    // window, and a window that works with the row read before it.
    PlaceInProgramFolder("sok.dll",
                         "\x82\xA0,50500,50500\r\n\x82\xA2,51060\r\n\x82\xA4,50864,50864\r\n");
    // The watcher exists before start-up, so the box raised while the dictionary loads is answered
    // too.
    ErrorBoxWatcher boxes;
    RunningProgram program;
    program.ShowMainWindow();
    QCOMPARE(boxes.Boxes().size(), 1u);
    QVERIFY(!boxes.Boxes()[0].main_window_visible);
    QCOMPARE(boxes.Boxes()[0].text, "リストのインデックスが範囲を超えています (2)");
    Convert("あ");
    // あ converts with the first row, the one read before the faulty line.
    QCOMPARE(BufferCodes(), (CodeList{50500, 0}));
    QCOMPARE(boxes.Boxes().size(), 1u);
  }

  void homePage() {
    RunningProgram program;
    HomePageCatcher catcher;
    // Registers the catcher for file URLs, so opening the home page is only recorded. The handler
    // is removed right away, so later tests are not affected.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    Find<QAction>(frmSok, "mmHome")->trigger();
    QDesktopServices::unsetUrlHandler("file");
    // The home page is info.html in the executable's directory, opened as a local file URL.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(
                                 QString::fromStdString(ExecutableDirectory()) + "info.html")});
  }
};

QTEST_MAIN(FrmSokTest)
#include "frm_sok_test.moc"
