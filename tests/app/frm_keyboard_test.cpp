// The hidden keyboard window after the real start-up: what it loads, which
// image it draws into, the hint it relays, and the settings it writes back.
#include "keyboard/frm_keyboard.h"

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

#include "app/frm_sok.h"
#include "framework/files.h"
#include "framework/memory_clipboard.h"
#include "keyboard/glyph_set.h"
#include "settings/frm_pattern.h"
#include "ui/image.h"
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
    CopyToProgramFolder("sok.dll");
    CopyToProgramFolder("euc2uni.dll");
    RemoveFromProgramFolder("hansok.dat");
  }

  void startsHiddenWithTheCodeTableAndItsOwnImageSized() {
    RunningProgram program;
    program.ShowMainWindow();
    QVERIFY(!frmKeyboard->isVisible());
    QVERIFY(frmKeyboard->HasTable());
    const auto* moji = Find<ui::TImage>(frmKeyboard, "imMoji");
    QCOMPARE(moji->Picture().Width(), 545);
    QCOMPARE(moji->Picture().Height(), 24);
  }

  // Clear blanks the image of the last DisplayCodes only: the window's own
  // before any conversion, the main window's result after one.
  void clearsTheImageOfTheLastConversion() {
    RunningProgram program;
    program.ShowMainWindow();
    auto* moji = Find<ui::TImage>(frmKeyboard, "imMoji");
    auto* han = Find<ui::TImage>(frmSok, "imHan");
    frmKeyboard->DisplayCodes(*moji, {0xD55C});
    QVERIFY(!IsBlank(moji->Picture()));
    frmKeyboard->btClearClick();
    QVERIFY(IsBlank(moji->Picture()));
    QCOMPARE(han->Picture().Width(), 0);

    frmKeyboard->DisplayCodes(*moji, {0xD55C});
    Find<QLineEdit>(frmSok, "edJapan")->setText("やまだ");
    Find<QPushButton>(frmSok, "btChange")->click();
    QVERIFY(!IsBlank(han->Picture()));
    frmKeyboard->btClearClick();
    QVERIFY(IsBlank(han->Picture()));
    QVERIFY(!IsBlank(moji->Picture()));
  }

  void relaysTheApplicationHint() {
    RunningProgram program;
    QStatusTipEvent tip("名前をひらがなで入力します");
    QApplication::sendEvent(Find<QLineEdit>(frmSok, "edJapan"), &tip);
    QCOMPARE(Find<QStatusBar>(frmKeyboard, "StatusBar1")->currentMessage(),
             "名前をひらがなで入力します");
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
    PlaceInProgramFolder("hansok.dat", stored);
    PlaceUnopenableInProgramFolder(unreadable.toStdString());
    MemoryClipboard memory;
    TClipboard clipboard(memory);
    TClipboard* const previous = ui::SetClipboard(&clipboard);
    {
      ErrorBoxWatcher boxes;
      RunningProgram program;
      program.ShowMainWindow();
      QCOMPARE(boxes.Boxes().size(), 1u);
      QCOMPARE(boxes.Boxes()[0].text,
               QString::fromStdString("ファイル " +
                                      (ProgramFolder() / unreadable.toStdString()).string() +
                                      " は開けません"));
      const TSettingsBlock stored_block{0, {tpHexRef, 0, 0, 0}, 0};
      QCOMPARE(frmKeyboard->Settings(), settings_readable ? stored_block : TSettingsBlock{});
      QCOMPARE(frmKeyboard->HasTable(), unreadable != "euc2uni.dll");

      Find<QLineEdit>(frmSok, "edJapan")->setText("やまだ");
      Find<QPushButton>(frmSok, "btChange")->click();
      QVERIFY(!IsBlank(Find<ui::TImage>(frmSok, "imHan")->Picture()));
      Find<QAction>(frmSok, "C2")->trigger();
      // The stored hexadecimal pattern places one text; the zero block's
      // Unicode pattern places two.
      QCOMPARE(memory.Formats().size(), settings_readable ? 1u : 2u);
      WhenShown("frmPattern", [](QWidget*) { Find<QPushButton>(frmPattern, "btCancel")->click(); });
      Find<QAction>(frmSok, "P1")->trigger();
      QVERIFY(frmSok->isVisible());
      QCOMPARE(boxes.Boxes().size(), 1u);
      frmKeyboard->Settings().Patterns.ClearOnCopy = 1;
    }
    ui::SetClipboard(previous);
    if (settings_readable) {
      QCOMPARE(
          ReadFromProgramFolder("hansok.dat"),
          std::string(4, '\0') + "\x03" + std::string(3, '\0') + "\x01" + std::string(15, '\0'));
    } else {
      struct stat status {};
      QVERIFY(::stat((ProgramFolder() / "hansok.dat").c_str(), &status) == 0);
      QVERIFY(S_ISSOCK(status.st_mode));
    }
  }

  void writesTheSettingsAtEveryShutdown() {
    { RunningProgram program; }
    QCOMPARE(ReadFromProgramFolder("hansok.dat"), std::string(24, '\0'));
  }
};

QTEST_MAIN(FrmKeyboardTest)
#include "frm_keyboard_test.moc"
