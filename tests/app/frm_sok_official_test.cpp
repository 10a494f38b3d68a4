// The main window's 韓国の公式表記 item: where it sits, what 変換 does with
// it, and that the choice is remembered per user, outside hansok.dat.
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/frm_sok.h"
#include "keyboard/frm_keyboard.h"
#include "window_test_support.h"

using namespace sorane;
using namespace sorane::testing;

namespace {

CodeList BufferCodes() {
  CodeList codes;
  frmKeyboard->Buffer->GetCodes(codes);
  return codes;
}

// The buffer's codes for `hangul`, with the composing code 0 that ends a
// snapshot.
CodeList CodesOf(std::u16string_view hangul) {
  CodeList codes(hangul.begin(), hangul.end());
  codes.push_back(0);
  return codes;
}

void Convert(const QString& name) {
  frmSok->edJapan->setText(name);
  QTest::mouseClick(frmSok->btChange, Qt::LeftButton);
}

class FrmSokOfficialTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    // The user's configuration folder, for this test alone: set before
    // anything reads settings, so the real one is never touched.
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }

  void init() {
    CopyBesideProgram("sok.dll");
    CopyBesideProgram("euc2uni.dll");
    CopyBesideProgram("names.dat");
    RemoveBesideProgram("hansok.dat");
    QDir(config_.path()).removeRecursively();
    QDir().mkpath(config_.path());
  }

  void itemFollowsSettingsAndStartsOff() {
    RunningProgram program;
    const QList<QAction*> items = frmSok->N1->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], frmSok->P1);
    QCOMPARE(items[1], frmSok->mmOfficial);
    QCOMPARE(frmSok->mmOfficial->text(), "韓国の公式表記(&K)");
    QVERIFY(frmSok->mmOfficial->isCheckable());
    QVERIFY(!frmSok->mmOfficial->isChecked());
  }

  void convertUsesTheCheckedSpelling() {
    RunningProgram program;
    program.ShowMainWindow();
    Convert("さとう たろう");
    QCOMPARE(BufferCodes(), CodesOf(u"사토우 다로우"));
    frmSok->mmOfficial->trigger();
    Convert("さとう たろう");
    QCOMPARE(BufferCodes(), CodesOf(u"사토 다로"));
    Convert("Ohno Kohei");
    QCOMPARE(BufferCodes(), CodesOf(u"오노 고헤이"));
    Convert("カワウチ ヨウスイ");
    QCOMPARE(BufferCodes(), CodesOf(u"가와우치 요스이"));
    frmSok->mmOfficial->trigger();
    Convert("さとう たろう");
    QCOMPARE(BufferCodes(), CodesOf(u"사토우 다로우"));
  }

  void unreadableRomajiKeepsThePreviousResult() {
    RunningProgram program;
    program.ShowMainWindow();
    frmSok->mmOfficial->trigger();
    Convert("さとう");
    ErrorBoxWatcher boxes;
    Convert("qx");
    QCOMPARE(boxes.Boxes().size(), 1u);
    QCOMPARE(boxes.Boxes()[0].text, "ローマ字として読めません: qx");
    QCOMPARE(BufferCodes(), CodesOf(u"사토"));
  }

  void withoutTheLexiconTheRulesDecide() {
    RemoveBesideProgram("names.dat");
    RunningProgram program;
    program.ShowMainWindow();
    frmSok->mmOfficial->trigger();
    ErrorBoxWatcher boxes;
    Convert("かとう ゆうじ");
    QCOMPARE(BufferCodes(), CodesOf(u"가토 유지"));
    QCOMPARE(boxes.Boxes().size(), 0u);
  }

  void choiceIsRememberedPerUserNotInHansokDat() {
    {
      RunningProgram program;
      frmSok->mmOfficial->trigger();
    }
    QCOMPARE(ReadBesideProgram("hansok.dat").size(), 24u);
    const QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Sorane", "sorane");
    QVERIFY(stored.fileName().startsWith(config_.path()));
    QCOMPARE(stored.value("spelling/official").toBool(), true);
    {
      RunningProgram program;
      QVERIFY(frmSok->mmOfficial->isChecked());
      frmSok->mmOfficial->trigger();
    }
    RunningProgram program;
    QVERIFY(!frmSok->mmOfficial->isChecked());
  }

 private:
  QTemporaryDir config_;
};

}  // namespace

QTEST_MAIN(FrmSokOfficialTest)
#include "frm_sok_official_test.moc"
