// The hidden keyboard window after the real start-up: what it owns, which
// image it draws into, the hint it relays, and the settings it writes back.
#include "keyboard/frm_keyboard.h"

#include <sys/stat.h>

#include <QApplication>
#include <QStatusTipEvent>
#include <QTest>

#include "app/frm_sok.h"
#include "framework/files.h"
#include "framework/memory_clipboard.h"
#include "keyboard/glyph_set.h"
#include "settings/frm_pattern.h"
#include "ui/system_clipboard.h"
#include "window_test_support.h"

using namespace sorane;
using namespace sorane::testing;

namespace {

bool IsBlank(const Bitmap& picture) {
  for (const Color pixel : picture.Pixels())
    if (pixel != kWhite) return false;
  return true;
}

}  // namespace

class FrmKeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    CopyBesideProgram("sok.dll");
    CopyBesideProgram("euc2uni.dll");
    RemoveBesideProgram("hansok.dat");
  }

  void ownsItsObjectsAfterStartUp() {
    RunningProgram program;
    program.ShowMainWindow();
    QVERIFY(!frmKeyboard->isVisible());
    QVERIFY(frmKeyboard->CodeTable->HasTable());
    const GlyphSet& glyphs = BuiltInGlyphSet();
    const auto& glyph_list = frmKeyboard->Renderer->GlyphList();
    const auto& sheet_list = frmKeyboard->Renderer->SheetList();
    QCOMPARE(glyph_list.size(), 40u);
    QCOMPARE(sheet_list.size(), 19u);
    // Unicode order: ㅇ is entry 11, ㅏ entry 19, ㅐ entry 20; ㅇ's sheet 11.
    for (const std::size_t entry : {11u, 19u, 20u})
      QCOMPARE(glyph_list[entry], &glyphs.jamo[entry]);
    QCOMPARE(sheet_list[11], &glyphs.sheets[11]);
    QCOMPARE(&frmKeyboard->Renderer->TargetImage(), static_cast<Image*>(frmKeyboard->imMoji));
    QCOMPARE(frmKeyboard->imMoji->Picture().Width(), 545);
    QCOMPARE(frmKeyboard->imMoji->Picture().Height(), 24);
  }

  void clearsTheImageOfTheLastConversion() {
    RunningProgram program;
    program.ShowMainWindow();
    // Before any conversion the target is the window's own image.
    frmKeyboard->DisplayCodes(*frmKeyboard->imMoji, {0xD55C});
    frmKeyboard->btClearClick();
    QVERIFY(IsBlank(frmKeyboard->imMoji->Picture()));
    QCOMPARE(frmSok->imHan->Picture().Width(), 0);

    frmSok->edJapan->setText("やまだ");
    frmSok->btChange->click();
    QCOMPARE(&frmKeyboard->Renderer->TargetImage(), static_cast<Image*>(frmSok->imHan));
    QVERIFY(!IsBlank(frmSok->imHan->Picture()));
    frmKeyboard->btClearClick();
    QVERIFY(IsBlank(frmSok->imHan->Picture()));
  }

  void relaysTheApplicationHint() {
    RunningProgram program;
    QStatusTipEvent tip("名前をひらがなで入力します");
    QApplication::sendEvent(frmSok->edJapan, &tip);
    QCOMPARE(frmKeyboard->StatusBar1->currentMessage(), "名前をひらがなで入力します");
  }

  void unreadableDataFiles_data() {
    QTest::addColumn<QString>("unreadable");
    QTest::newRow("code table") << "euc2uni.dll";
    QTest::newRow("settings") << "hansok.dat";
  }

  // A data file that exists but cannot be opened is reported with one error
  // box; everything the window owns exists all the same. An unreadable code
  // table keeps neither the stored settings from loading nor a change to
  // them from being saved at closing; an unreadable settings file is never
  // overwritten with the zeros of a block that was never read.
  void unreadableDataFiles() {
    QFETCH(QString, unreadable);
    const bool settings_readable = unreadable != "hansok.dat";
    const std::string stored = std::string(4, '\0') + "\x03" + std::string(19, '\0');
    PlaceBesideProgram("hansok.dat", stored);
    PlaceUnopenableBesideProgram(unreadable.toStdString());
    MemoryClipboard memory;
    TClipboard clipboard(memory);
    TClipboard* const previous = ui::SetClipboard(&clipboard);
    {
      ErrorBoxWatcher boxes;
      RunningProgram program;
      program.ShowMainWindow();
      QCOMPARE(boxes.Boxes().size(), 1u);
      QCOMPARE(boxes.Boxes()[0].text,
               QString::fromStdString("ファイル " + ExecutableDirectory() +
                                      unreadable.toStdString() + " は開けません"));
      const TSettingsBlock stored_block{0, {tpHexRef, 0, 0, 0}, 0};
      QCOMPARE(frmKeyboard->Settings, settings_readable ? stored_block : TSettingsBlock{});
      QCOMPARE(frmKeyboard->CodeTable->HasTable(), unreadable != "euc2uni.dll");

      frmSok->edJapan->setText("やまだ");
      frmSok->btChange->click();
      QVERIFY(!IsBlank(frmSok->imHan->Picture()));
      frmSok->C2->trigger();
      // The stored hexadecimal pattern places one text; the zero block's
      // Unicode pattern places two.
      QCOMPARE(memory.Formats().size(), settings_readable ? 1u : 2u);
      WhenShown("frmPattern", [](QWidget*) { frmPattern->btCancel->click(); });
      frmSok->P1->trigger();
      QVERIFY(frmSok->isVisible());
      QCOMPARE(boxes.Boxes().size(), 1u);
      frmKeyboard->Settings.Patterns.ClearOnCopy = 1;
    }
    ui::SetClipboard(previous);
    if (settings_readable) {
      QCOMPARE(
          ReadBesideProgram("hansok.dat"),
          std::string(4, '\0') + "\x03" + std::string(3, '\0') + "\x01" + std::string(15, '\0'));
    } else {
      struct stat status {};
      QVERIFY(::stat((ExecutableDirectory() + "hansok.dat").c_str(), &status) == 0);
      QVERIFY(S_ISSOCK(status.st_mode));
    }
  }

  void writesTheSettingsAtEveryShutdown() {
    { RunningProgram program; }
    QCOMPARE(ReadBesideProgram("hansok.dat"), std::string(24, '\0'));
  }
};

QTEST_MAIN(FrmKeyboardTest)
#include "frm_keyboard_test.moc"
