// The main window's 韓国の公式表記 item: where it sits, what 変換 does with
// it, and that the choice is remembered beside hansok.dat, outside it.
#include <sys/stat.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/io/error.h"
#include "gui/main_window.h"
#include "gui/spelling_preference.h"
#include "gui_test_support.h"
#include "scratch_dir.h"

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
    RemoveFromProgramFolder("sorane.ini");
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

  // The choice lives in sorane.ini beside hansok.dat (here the program's
  // own folder, as for a portable copy), not in hansok.dat and not in a
  // second configuration folder.
  void choiceIsRememberedBesideHansokDat() {
    {
      RunningProgram program;
      Find<QAction>(Main(), "officialSpellingAction")->trigger();
    }
    QCOMPARE(ReadFromProgramFolder("hansok.dat").size(), 24u);
    const QSettings stored(QString::fromStdString((ProgramFolder() / "sorane.ini").string()),
                           QSettings::IniFormat);
    QCOMPARE(stored.value("spelling/official").toBool(), true);
    QVERIFY(std::filesystem::is_empty(ConfigFolder()));
    {
      RunningProgram program;
      QVERIFY(Find<QAction>(Main(), "officialSpellingAction")->isChecked());
      Find<QAction>(Main(), "officialSpellingAction")->trigger();
    }
    RunningProgram program;
    QVERIFY(!Find<QAction>(Main(), "officialSpellingAction")->isChecked());
  }

  // Earlier versions kept the choice in Sorane/sorane.ini of the user's
  // configuration folder: read when the settings folder has none yet, and
  // never once it has.
  void earlierChoiceIsReadUntilANewOneIsSaved_data() {
    QTest::addColumn<bool>("earlier");     // Sorane/sorane.ini says official
    QTest::addColumn<QString>("current");  // sorane.ini beside hansok.dat; null: none
    QTest::addColumn<bool>("checked");
    QTest::newRow("earlier only") << true << QString() << true;
    QTest::newRow("the current file wins") << true << "false" << false;
    QTest::newRow("current only") << false << "true" << true;
  }

  void earlierChoiceIsReadUntilANewOneIsSaved() {
    QFETCH(bool, earlier);
    QFETCH(QString, current);
    QFETCH(bool, checked);
    RemoveFromProgramFolder("sorane.ini");
    if (earlier) {
      std::filesystem::create_directory(ConfigFolder() / "Sorane");
      std::ofstream(ConfigFolder() / "Sorane" / "sorane.ini") << "[spelling]\nofficial=true\n";
    }
    if (!current.isNull())
      PlaceInProgramFolder("sorane.ini", "[spelling]\nofficial=" + current.toStdString() + "\n");
    RunningProgram program;
    QCOMPARE(Find<QAction>(Main(), "officialSpellingAction")->isChecked(), checked);
    QCOMPARE(RunningSession().OfficialSpelling(), checked);
  }

  // The folder is made as hansok.dat's is, private to the user; a file that
  // cannot be written is an error the window reports.
  void savingMakesAPrivateFolderOrFails() {
    ScratchDir scratch;
    const std::filesystem::path folder = scratch / "config" / "sorane";
    gui::SaveOfficialSpelling(folder, true);
    for (const std::filesystem::path& made : {folder.parent_path(), folder}) {
      struct stat status {};
      QCOMPARE(::stat(made.c_str(), &status), 0);
      QCOMPARE(status.st_mode & 0777u, 0700u);
    }
    QVERIFY(gui::LoadOfficialSpelling(folder));
    gui::SaveOfficialSpelling(folder, false);
    QVERIFY(!gui::LoadOfficialSpelling(folder));

    const std::filesystem::path blocked = scratch.Write("a file", "") / "sorane";
    QVERIFY_THROWS_EXCEPTION(Error, gui::SaveOfficialSpelling(blocked, true));
  }
};

}  // namespace

QTEST_MAIN(MainWindowOfficialTest)
#include "main_window_official_test.moc"
