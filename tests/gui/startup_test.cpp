// Start-up and shutdown: what the session loads before the window shows,
// how a data file that cannot be read is reported, and the settings written
// back at closing.
#include "gui/startup.h"

#include <sys/stat.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/result_view.h"
#include "gui_test_support.h"

using namespace sorane;
using namespace sorane::testing;

class StartupTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    CopyToProgramFolder("sok.dll");
    CopyToProgramFolder("euc2uni.dll");
    RemoveFromProgramFolder("hansok.dat");
  }

  void loadsTheSessionBeforeTheWindowShows() {
    RunningProgram program;
    QVERIFY(!Main()->isVisible());
    QVERIFY(RunningSession().CodeTable().HasTable());
    QVERIFY(RunningSession().Dictionary().Find("\x82\xA0") >= 0);  // あ
  }

  void unreadableDataFiles_data() {
    QTest::addColumn<QString>("unreadable");
    QTest::newRow("code table") << "euc2uni.dll";
    QTest::newRow("settings") << "hansok.dat";
  }

  // A data file that exists but cannot be opened is reported with one error
  // box; the window works all the same. An unreadable code table keeps
  // neither the stored settings from loading nor a change to them from
  // being saved at closing; an unreadable settings file is never
  // overwritten with the zeros of a block that was never read.
  void unreadableDataFiles() {
    QFETCH(QString, unreadable);
    const bool settings_readable = unreadable != "hansok.dat";
    const std::string stored = std::string(4, '\0') + "\x03" + std::string(19, '\0');
    PlaceInProgramFolder("hansok.dat", stored);
    PlaceUnopenableInProgramFolder(unreadable.toStdString());
    {
      ErrorBoxWatcher boxes;
      RunningProgram program;
      program.ShowMainWindow();
      QCOMPARE(boxes.Boxes().size(), 1u);
      QCOMPARE(boxes.Boxes()[0].text,
               QString::fromStdString("ファイル " +
                                      (ProgramFolder() / unreadable.toStdString()).string() +
                                      " は開けません"));
      const PatternSettings stored_patterns{kHexReferences, 0, 0, 0};
      QCOMPARE(RunningSession().Patterns(),
               settings_readable ? stored_patterns : PatternSettings{});
      QCOMPARE(RunningSession().CodeTable().HasTable(), unreadable != "euc2uni.dll");

      Find<QLineEdit>(Main(), "nameEdit")->setText("やまだ");
      Find<QPushButton>(Main(), "convertButton")->click();
      QCOMPARE(RunningSession().Result(), (CodeList{0xC57C, 0xB9C8, 0xB2E4}));
      Find<QAction>(Main(), "copyAction")->trigger();
      // The stored hexadecimal pattern places references; the zero block's
      // Unicode pattern places the Unicode text too.
      QCOMPARE(program.Copied().size(), 1u);
      QCOMPARE(program.Copied()[0].unicode.has_value(), !settings_readable);
      WhenShown("patternDialog",
                [](QWidget*) { Find<QPushButton>(Dialog(), "cancelButton")->click(); });
      Find<QAction>(Main(), "settingsAction")->trigger();
      QVERIFY(Main()->isVisible());
      QCOMPARE(boxes.Boxes().size(), 1u);
      PatternSettings changed = RunningSession().Patterns();
      changed.clear_on_copy = 1;
      RunningSession().SetPatterns(changed);
    }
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

  // A missing kana dictionary is a failure, not an empty dictionary: one
  // box at start-up names the file, and each conversion after it says what
  // it could not convert, without a box.
  void missingDictionaryIsReportedOnce() {
    RemoveFromProgramFolder("sok.dll");
    ErrorBoxWatcher boxes;
    RunningProgram program;
    program.ShowMainWindow();
    QCOMPARE(boxes.Boxes().size(), 1u);
    QCOMPARE(boxes.Boxes()[0].text,
             QString::fromStdString("ファイル " + (ProgramFolder() / "sok.dll").string() +
                                    " が見つかりません"));
    QVERIFY(!boxes.Boxes()[0].main_window_visible);
    for (const char* name : {"やまだ", "たろう"}) {
      Find<QLineEdit>(Main(), "nameEdit")->setText(QString::fromUtf8(name));
      Find<QPushButton>(Main(), "convertButton")->click();
      QVERIFY(RunningSession().Result().empty());
      QVERIFY(
          Find<QLabel>(Main(), "droppedLabel")->text().startsWith("変換できない文字を省きました"));
    }
    QCOMPARE(boxes.Boxes().size(), 1u);
  }

  void writesTheSettingsAtEveryShutdown() {
    { RunningProgram program; }
    QCOMPARE(ReadFromProgramFolder("hansok.dat"), std::string(24, '\0'));
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
