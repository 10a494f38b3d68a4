// The main window's 韓国の公式表記 item: where it sits, what 変換 does with
// it, and that the choice is remembered per user, outside hansok.dat.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "app/frm_sok.h"
#include "keyboard/frm_keyboard.h"
#include "window_test_support.h"

using namespace sorane;
using namespace sorane::testing;

namespace {

// Reads the buffer that frmKeyboard holds, which is the one a conversion fills, so each test can
// compare what 変換 produced.
CodeList BufferCodes() {
  CodeList codes;
  frmKeyboard->Buffer().GetCodes(codes);
  return codes;
}

// The buffer's codes for `hangul`, with the composing code 0 that ends a
// snapshot.
CodeList CodesOf(std::u16string_view hangul) {
  CodeList codes(hangul.begin(), hangul.end());
  codes.push_back(0);
  return codes;
}

// Clicking the button runs the real handler, the same path a user takes, rather than calling the
// conversion directly.
void Convert(const QString& name) {
  Find<QLineEdit>(frmSok, "edJapan")->setText(name);
  QTest::mouseClick(Find<QPushButton>(frmSok, "btChange"), Qt::LeftButton);
}

class FrmSokOfficialTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each test starts with the shipped dictionaries, no hansok.dat and an empty config folder.
  // Clearing the folder drops any spelling choice that an earlier test stored.
  void init() {
    CopyToProgramFolder("sok.dll");
    CopyToProgramFolder("euc2uni.dll");
    CopyToProgramFolder("names.dat");
    RemoveFromProgramFolder("hansok.dat");
    std::filesystem::remove_all(ConfigFolder());
    std::filesystem::create_directory(ConfigFolder());
  }

  void itemFollowsSettingsAndStartsOff() {
    RunningProgram program;
    const QList<QAction*> items = Find<QMenu>(frmSok, "N1")->actions();
    // The options menu holds exactly two items: the settings item comes first and the spelling
    // item second.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], Find<QAction>(frmSok, "P1"));
    QCOMPARE(items[1], Find<QAction>(frmSok, "mmOfficial"));
    QCOMPARE(Find<QAction>(frmSok, "mmOfficial")->text(), "韓国の公式表記(&K)");
    QVERIFY(Find<QAction>(frmSok, "mmOfficial")->isCheckable());
    QVERIFY(!Find<QAction>(frmSok, "mmOfficial")->isChecked());
  }

  void convertUsesTheCheckedSpelling() {
    RunningProgram program;
    program.ShowMainWindow();
    // With the item unchecked, the long vowels are kept (사토우 다로우). With it checked, さとう たろう
    // becomes 사토 다로. Triggering the item again restores the first spelling.
    Convert("さとう たろう");
    QCOMPARE(BufferCodes(), CodesOf(u"사토우 다로우"));
    Find<QAction>(frmSok, "mmOfficial")->trigger();
    Convert("さとう たろう");
    QCOMPARE(BufferCodes(), CodesOf(u"사토 다로"));
    // Romaji and katakana input get the official spelling as well, not only hiragana.
    Convert("Ohno Kohei");
    QCOMPARE(BufferCodes(), CodesOf(u"오노 고헤이"));
    Convert("カワウチ ヨウスイ");
    QCOMPARE(BufferCodes(), CodesOf(u"가와우치 요스이"));
    Find<QAction>(frmSok, "mmOfficial")->trigger();
    Convert("さとう たろう");
    QCOMPARE(BufferCodes(), CodesOf(u"사토우 다로우"));
  }

  void unreadableRomajiKeepsThePreviousResult() {
    RunningProgram program;
    program.ShowMainWindow();
    Find<QAction>(frmSok, "mmOfficial")->trigger();
    Convert("さとう");
    // The watcher is created after the first conversion, so it counts only the box from the
    // failing one.
    ErrorBoxWatcher boxes;
    Convert("qx");
    QCOMPARE(boxes.Boxes().size(), 1u);
    QCOMPARE(boxes.Boxes()[0].text, "ローマ字として読めません: qx");
    QCOMPARE(BufferCodes(), CodesOf(u"사토"));
  }

  void withoutTheLexiconTheRulesDecide() {
    // The lexicon is removed before start-up. The rules alone then give 가토 유지, and the missing
    // file raises no box.
    RemoveFromProgramFolder("names.dat");
    RunningProgram program;
    program.ShowMainWindow();
    Find<QAction>(frmSok, "mmOfficial")->trigger();
    ErrorBoxWatcher boxes;
    Convert("かとう ゆうじ");
    QCOMPARE(BufferCodes(), CodesOf(u"가토 유지"));
    QCOMPARE(boxes.Boxes().size(), 0u);
  }

  void choiceIsRememberedPerUserNotInHansokDat() {
    {
      RunningProgram program;
      Find<QAction>(frmSok, "mmOfficial")->trigger();
    }
    // Shutdown writes hansok.dat with 24 bytes. The checked item changes nothing in that file,
    // because the choice is kept in QSettings.
    QCOMPARE(ReadFromProgramFolder("hansok.dat").size(), 24u);
    const QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Sorane", "sorane");
    // The settings file lies under ConfigFolder, so the folder removal in init also clears the
    // stored choice.
    QVERIFY(stored.fileName().startsWith(QString::fromStdString(ConfigFolder().string())));
    QCOMPARE(stored.value("spelling/official").toBool(), true);
    {
      // The second run reads the stored choice and starts checked. Unchecking it there is also
      // stored, so the third run starts unchecked.
      RunningProgram program;
      QVERIFY(Find<QAction>(frmSok, "mmOfficial")->isChecked());
      Find<QAction>(frmSok, "mmOfficial")->trigger();
    }
    RunningProgram program;
    QVERIFY(!Find<QAction>(frmSok, "mmOfficial")->isChecked());
  }
};

}  // namespace

QTEST_MAIN(FrmSokOfficialTest)
#include "frm_sok_official_test.moc"
