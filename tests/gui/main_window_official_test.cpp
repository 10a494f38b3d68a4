// The main window's 韓国の公式表記 item: where it sits, what 変換 does with
// it, and that the choice is remembered per user, outside hansok.dat.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "gui/main_window.h"
#include "gui_test_support.h"

using namespace sorane;
using namespace sorane::testing;

namespace {

CodeList ResultCodes() { return RunningSession().Result(); }

CodeList CodesOf(std::u16string_view hangul) { return CodeList(hangul.begin(), hangul.end()); }

void Convert(const QString& name) {
  Find<QLineEdit>(Main(), "nameEdit")->setText(name);
  QTest::mouseClick(Find<QPushButton>(Main(), "convertButton"), Qt::LeftButton);
}

class MainWindowOfficialTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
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
    const QList<QAction*> items = Find<QMenu>(Main(), "optionsMenu")->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], Find<QAction>(Main(), "settingsAction"));
    QCOMPARE(items[1], Find<QAction>(Main(), "officialSpellingAction"));
    QCOMPARE(Find<QAction>(Main(), "officialSpellingAction")->text(), "韓国の公式表記(&K)");
    QVERIFY(Find<QAction>(Main(), "officialSpellingAction")->isCheckable());
    QVERIFY(!Find<QAction>(Main(), "officialSpellingAction")->isChecked());
  }

  void convertUsesTheCheckedSpelling() {
    RunningProgram program;
    program.ShowMainWindow();
    Convert("さとう たろう");
    QCOMPARE(ResultCodes(), CodesOf(u"사토우 다로우"));
    Find<QAction>(Main(), "officialSpellingAction")->trigger();
    Convert("さとう たろう");
    QCOMPARE(ResultCodes(), CodesOf(u"사토 다로"));
    Convert("Ohno Kohei");
    QCOMPARE(ResultCodes(), CodesOf(u"오노 고헤이"));
    Convert("カワウチ ヨウスイ");
    QCOMPARE(ResultCodes(), CodesOf(u"가와우치 요스이"));
    Find<QAction>(Main(), "officialSpellingAction")->trigger();
    Convert("さとう たろう");
    QCOMPARE(ResultCodes(), CodesOf(u"사토우 다로우"));
  }

  void unreadableRomajiKeepsThePreviousResult() {
    RunningProgram program;
    program.ShowMainWindow();
    Find<QAction>(Main(), "officialSpellingAction")->trigger();
    Convert("さとう");
    ErrorBoxWatcher boxes;
    Convert("qx");
    QCOMPARE(boxes.Boxes().size(), 1u);
    QCOMPARE(boxes.Boxes()[0].text, "ローマ字として読めません: qx");
    QCOMPARE(ResultCodes(), CodesOf(u"사토"));
  }

  void withoutTheLexiconTheRulesDecide() {
    RemoveFromProgramFolder("names.dat");
    RunningProgram program;
    program.ShowMainWindow();
    Find<QAction>(Main(), "officialSpellingAction")->trigger();
    ErrorBoxWatcher boxes;
    Convert("かとう ゆうじ");
    QCOMPARE(ResultCodes(), CodesOf(u"가토 유지"));
    QCOMPARE(boxes.Boxes().size(), 0u);
  }

  void choiceIsRememberedPerUserNotInHansokDat() {
    {
      RunningProgram program;
      Find<QAction>(Main(), "officialSpellingAction")->trigger();
    }
    QCOMPARE(ReadFromProgramFolder("hansok.dat").size(), 24u);
    const QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Sorane", "sorane");
    QVERIFY(stored.fileName().startsWith(QString::fromStdString(ConfigFolder().string())));
    QCOMPARE(stored.value("spelling/official").toBool(), true);
    {
      RunningProgram program;
      QVERIFY(Find<QAction>(Main(), "officialSpellingAction")->isChecked());
      Find<QAction>(Main(), "officialSpellingAction")->trigger();
    }
    RunningProgram program;
    QVERIFY(!Find<QAction>(Main(), "officialSpellingAction")->isChecked());
  }
};

}  // namespace

QTEST_MAIN(MainWindowOfficialTest)
#include "main_window_official_test.moc"
