// Names written in kanji in the main window: the Hangul of the best reading
// at once with the reading used and what the user should hear, a list of
// readings for a part read one way of several, a field for a part no
// source knows, and the readings chosen remembered for the next window and
// for sorane-cli.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "gui/main_window.h"
#include "gui/reading_choices.h"
#include "gui/result_view.h"
#include "gui/typed_reading.h"
#include "gui_test_support.h"
#include "run_process.h"

using namespace sorane;
using namespace sorane::testing;

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

constexpr QSize kClientArea(344, 194);

QString ResultText() {
  const CodeList& codes = RunningSession().Result();
  return QString::fromStdU16String(std::u16string(codes.begin(), codes.end()));
}

void Convert(const QString& name) {
  Find<QLineEdit>(Main(), "nameEdit")->setText(name);
  QTest::mouseClick(Find<QPushButton>(Main(), "convertButton"), Qt::LeftButton);
}

gui::ReadingChoices* Panel() { return Find<gui::ReadingChoices>(Main(), "readingChoices"); }

QString ReadingLine() { return Find<QLabel>(Main(), "readingLabel")->accessibleName(); }

// The names of the panel's controls, in Tab order.
QStringList PanelControls() {
  QStringList names;
  for (const QWidget* control : Panel()->Controls()) names << control->objectName();
  return names;
}

// The panel's lines, whole as a screen reader reads them.
QStringList PanelLines() {
  QStringList lines;
  for (int i = 0;; ++i) {
    const auto* line = Panel()->findChild<QLabel*>(QStringLiteral("panelLine%1").arg(i));
    if (!line) return lines;
    if (line->isVisibleTo(Panel())) lines << line->accessibleName();
  }
}

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

// The names of what labels `widget` for a screen reader.
QStringList LabelledBy(QWidget* widget) {
  QStringList names;
  for (const auto& [label, relation] :
       QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label))
    names << label->text(QAccessible::Name);
  return names;
}

void TypeReading(const char* field, const QString& typed) {
  auto* entry = Find<QLineEdit>(Main(), field);
  entry->setFocus();
  entry->setText(typed);
  QTest::keyClick(entry, Qt::Key_Return);
}

std::filesystem::path ReadingsFile() { return ProgramFolder() / "readings.txt"; }

}  // namespace

class MainWindowKanjiTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    for (const char* file : {"sok.dll", "euc2uni.dll", "kanji_names.dat"})
      CopyToProgramFolder(file);
    std::filesystem::remove_all(ReadingsFile());
    RemoveFromProgramFolder("hansok.dat");
    RemoveFromProgramFolder("sorane.ini");
  }

  // What 変換 shows at once for each kind of name: the Hangul of the best
  // reading, the reading used on the line under the name, a control for
  // each part to decide and the notes in the panel below, which grows the
  // window only when there is something in it.
  void namesInKanji_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hangul");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("lines");  // each as it begins
    const QString nakamura = "「中村」を「なかむら」と読みました (ほかの読み: ";
    const QString hanako = "「花子」を「はなこ」と読みました (ほかの読み: ";
    const QString horiuchi = "「堀内」を「ほりうち」と読みました (ほかの読み: ";
    QTest::newRow("certain, no space") << "山田太郎"
                                       << "야마다 다로우"
                                       << "やまだ たろう" << QStringList() << QStringList();
    QTest::newRow("a well-known person, variant kanji")
        << "渡邊 剛"
        << "와타나베 쓰요시"
        << "わたなべ つよし" << QStringList() << QStringList();
    QTest::newRow("kanji and kana") << "田中 さくら"
                                    << "다나카 사쿠라"
                                    << "たなか さくら" << QStringList() << QStringList();
    QTest::newRow("both parts ambiguous")
        << "中村 花子"
        << "나카무라 하나코"
        << "なかむら はなこ" << QStringList{"partChoice0", "partChoice1"}
        << QStringList{nakamura, hanako};
    QTest::newRow("ambiguous, no space")
        << "中村花子"
        << "나카무라 하나코"
        << "なかむら はなこ" << QStringList{"partChoice0", "partChoice1"}
        << QStringList{nakamura, hanako};
    QTest::newRow("ambiguous, variant kanji")
        << "齋藤 健"
        << "사이토우 겐"
        << "さいとう けん" << QStringList{"partChoice0", "partChoice1"}
        << QStringList{"「齋藤」を「さいとう」と読みました", "「健」を「けん」と読みました"};
    QTest::newRow("a part no source knows")
        << "堀内 汰門"
        << "호리우치 "
        << "ほりうち " << QStringList{"partChoice0", "partEntry1"}
        << QStringList{horiuchi, "読みのわからない部分を省きました: 「汰門」"};
    QTest::newRow("unknown and no split")
        << "汰門"
        << ""
        << "" << QStringList{"partEntry0"}
        << QStringList{"姓と名の区切りがわかりません",
                       "読みのわからない部分を省きました: 「汰門」"};
  }

  void namesInKanji() {
    QFETCH(QString, name);
    QFETCH(QString, hangul);
    QFETCH(QString, reading);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, lines);
    RunningProgram program;
    program.ShowMainWindow();
    ErrorBoxWatcher boxes;
    Convert(name);
    QCOMPARE(ResultText(), hangul);
    QCOMPARE(ReadingLine(), "読み: " + reading);
    QCOMPARE(PanelControls(), controls);
    const QStringList shown = PanelLines();
    QCOMPARE(shown.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
      QVERIFY2(shown[i].startsWith(lines[i]), qPrintable(shown[i]));
    // Said after the Hangul to a screen reader, as what was left out is.
    const auto* view = Find<gui::ResultView>(Main(), "resultView");
    QCOMPARE(view->accessibleDescription(), shown.isEmpty() ? hangul : shown.join('\n'));
    // Each list shows the reading used, selected among the part's readings.
    const QStringList used = reading.split(' ');
    for (const QString& control : controls) {
      if (!control.startsWith("partChoice")) continue;
      const int part = control.back().digitValue();
      auto* list = Find<QComboBox>(Main(), qPrintable(control));
      QCOMPARE(list->currentText(), used[part]);
      QCOMPARE(list->currentIndex(), 0);
      QVERIFY(list->count() > 1);
    }
    const bool grown = !controls.isEmpty() || !lines.isEmpty();
    QCOMPARE(Panel()->isVisible(), grown);
    QCOMPARE(Main()->centralWidget()->width(), kClientArea.width());
    QCOMPARE(Main()->centralWidget()->height() > kClientArea.height(), grown);
    if (grown) QCOMPARE(Panel()->geometry().bottom() + 1, Main()->centralWidget()->height());
    QCOMPARE(Main()->minimumSize(), Main()->maximumSize());
    QVERIFY(boxes.Boxes().empty());
  }

  // The next name without kanji puts the window back as it was: the same
  // size and the same pixels as before any name in kanji.
  void aKanaNameTakesThePanelAway() {
    QApplication::setCursorFlashTime(0);  // the field's cursor always drawn
    RunningProgram program;
    program.ShowMainWindow();
    Convert("やまだ");
    const QImage before = Main()->grab().toImage();
    Convert("堀内 汰門");
    QVERIFY(Panel()->isVisible());
    Convert("やまだ");
    QVERIFY(!Panel()->isVisible());
    QCOMPARE(Main()->centralWidget()->size(), kClientArea);
    QCOMPARE(Main()->grab().toImage(), before);
    QCOMPARE(Find<gui::ResultView>(Main(), "resultView")->accessibleDescription(), "야마다");
  }

  // Choosing from a list converts again at once and remembers the choice:
  // it wins in the next window and in sorane-cli, which keeps its settings
  // in the same folder here (beside itself, as a portable copy does).
  void aChosenReadingIsUsedAndRemembered() {
    {
      RunningProgram program;
      program.ShowMainWindow();
      Convert("中村 花子");
      auto* list = Find<QComboBox>(Main(), "partChoice1");
      QCOMPARE(list->itemText(1), "あみい");
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
      QCOMPARE(ResultText(), "나카무라 아미이");
      QCOMPARE(ReadingLine(), "読み: なかむら あみい");
      QCOMPARE(PanelLines().size(), 1);  // the note of 中村 alone
      QVERIFY(PanelLines()[0].startsWith("「中村」"));
      // The list stays as it was, with the choice selected, so the choice
      // can be changed again with the same keys.
      QCOMPARE(PanelControls(), (QStringList{"partChoice0", "partChoice1"}));
      QCOMPARE(Find<QComboBox>(Main(), "partChoice1"), list);
      QCOMPARE(list->currentText(), "あみい");
      QCOMPARE(QApplication::focusWidget(), list);
      QCOMPARE(ReadFromProgramFolder("readings.txt"), "花子\tあみい\n");
      // Copy and the official spelling work on the reading chosen.
      Find<QAction>(Main(), "copyAction")->trigger();
      QCOMPARE(program.Copied().back().unicode, u"나카무라 아미이");
      Main()->showNormal();
      Find<QAction>(Main(), "officialSpellingAction")->trigger();
      Convert("中村 花子");
      QCOMPARE(RunningSession().Result(), RunningSession().Convert("なかむら あみい"));
      Find<QAction>(Main(), "officialSpellingAction")->trigger();
    }
    {
      // The next window: the part is read as chosen, its list still offered
      // with the choice first and selected.
      RunningProgram program;
      program.ShowMainWindow();
      Convert("中村花子");
      QCOMPARE(ResultText(), "나카무라 아미이");
      QCOMPARE(Find<QComboBox>(Main(), "partChoice1")->currentText(), "あみい");
      QCOMPARE(Find<QComboBox>(Main(), "partChoice1")->currentIndex(), 0);
    }
    CopyToProgramFolder("sorane-cli");
    const ProcessResult cli = RunProcess((ProgramFolder() / "sorane-cli").string(), {"中村 花子"});
    QCOMPARE(QString::fromStdString(cli.out), "나카무라 아미이\n");
    QVERIFY2(cli.err.find("「花子」") == std::string::npos, cli.err.c_str());
    RemoveFromProgramFolder("sorane-cli");
  }

  // A part no source knows is given its reading by typing it: hiragana,
  // or katakana and romaji, which are read as hiragana. Anything else is
  // said in the panel, without a box, and the field keeps what was typed.
  void typingAReading_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reading");  // empty: refused
    QTest::newRow("hiragana") << "たもん"
                              << "たもん";
    QTest::newRow("romaji") << "tamon"
                            << "たもん";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("a digit") << "たもん1"
                             << "";
    QTest::newRow("kanji") << "多門"
                           << "";
  }

  void typingAReading() {
    QFETCH(QString, typed);
    QFETCH(QString, reading);
    RunningProgram program;
    program.ShowMainWindow();
    ErrorBoxWatcher boxes;
    Convert("堀内 汰門");
    const int height = Main()->centralWidget()->height();
    TypeReading("partEntry1", typed);
    auto* entry = Find<QLineEdit>(Main(), "partEntry1");
    auto* problem = Find<QLabel>(Main(), "readingProblem");
    if (reading.isEmpty()) {
      const QString message = "「汰門」の読みをひらがなで入力してください";
      QVERIFY(problem->isVisible());
      QCOMPARE(problem->accessibleName(), message);
      QCOMPARE(entry->accessibleDescription(), message);
      QCOMPARE(entry->text(), typed);
      QCOMPARE(ResultText(), "호리우치 ");
      QVERIFY(!std::filesystem::exists(ReadingsFile()));
      // The window grew by the line, and gives it back when a reading is
      // taken.
      QVERIFY(Main()->centralWidget()->height() > height);
      TypeReading("partEntry1", "たもん");
      QVERIFY(!problem->isVisible());
      QVERIFY(entry->accessibleDescription() != message);
    }
    QCOMPARE(entry->text(), "たもん");
    QCOMPARE(ResultText(), "호리우치 다몬");
    QCOMPARE(ReadingLine(), "読み: ほりうち たもん");
    QCOMPARE(PanelLines().size(), 1);  // the unknown part no longer said
    QCOMPARE(ReadFromProgramFolder("readings.txt"), "汰門\tたもん\n");
    QCOMPARE(Panel()->geometry().bottom() + 1, Main()->centralWidget()->height());
    QVERIFY(boxes.Boxes().empty());

    // Next time the field shows the reading, to be typed again if wrong.
    Convert("やまだ");
    Convert("堀内汰門");
    QCOMPARE(ResultText(), "호리우치 다몬");
    QCOMPARE(Find<QLineEdit>(Main(), "partEntry1")->text(), "たもん");
  }

  // What a typed reading becomes, hiragana alone: nothing typed is lost on
  // the way (the reading of a name would leave out a digit or a symbol).
  void readingFromTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reading");  // null: none
    QTest::newRow("hiragana") << "たもん"
                              << "たもん";
    QTest::newRow("spaces around") << "　たもん "
                                   << "たもん";
    QTest::newRow("long vowel mark kept") << "たもーん"
                                          << "たもーん";
    QTest::newRow("katakana") << "タモン"
                              << "たもん";
    QTest::newRow("half-width katakana") << "ﾀﾓﾝ"
                                         << "たもん";
    QTest::newRow("romaji, any case") << "TaMon"
                                      << "たもん";
    QTest::newRow("full-width romaji") << "ｔａｍｏｎ"
                                       << "たもん";
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("spaces only") << "  " << QString();
    QTest::newRow("space inside") << "た もん" << QString();
    QTest::newRow("digit") << "たもん1" << QString();
    QTest::newRow("symbol") << "☆たもん" << QString();
    QTest::newRow("kanji") << "多門" << QString();
    QTest::newRow("letters that are not romaji") << "qx" << QString();
    QTest::newRow("invisible character") << "たもん\u200b" << QString();
  }

  void readingFromTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, reading);
    const std::optional<std::u32string> read = gui::ReadingFromTyped(typed);
    QCOMPARE(read.has_value(), !reading.isNull());
    if (read) QCOMPARE(QString::fromStdU32String(*read), reading);
  }

  // A reading that cannot be saved is reported in the error box, and used
  // for this run all the same.
  void aReadingThatCannotBeSavedIsReportedAndUsed() {
    std::filesystem::create_directory(ReadingsFile());  // no file can replace it
    RunningProgram program;
    program.ShowMainWindow();
    ErrorBoxWatcher boxes;
    Convert("堀内 汰門");
    TypeReading("partEntry1", "たもん");
    QCOMPARE(boxes.Boxes().size(), 1u);
    QVERIFY2(boxes.Boxes()[0].text.startsWith(QString::fromStdString(
                 "ファイル " + ReadingsFile().string() + " を作成できません")),
             qPrintable(boxes.Boxes()[0].text));
    QCOMPARE(ResultText(), "호리우치 다몬");
  }

  // A kanji lexicon that cannot be read is reported as the conversion's
  // error, the result on show kept; names without kanji still convert.
  void aKanjiLexiconThatCannotBeRead_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << false << " が見つかりません";
    QTest::newRow("damaged") << true << " の形式が正しくありません";
  }

  void aKanjiLexiconThatCannotBeRead() {
    QFETCH(bool, present);
    QFETCH(QString, says);
    RemoveFromProgramFolder("kanji_names.dat");
    if (present) PlaceInProgramFolder("kanji_names.dat", "not a lexicon");
    RunningProgram program;
    program.ShowMainWindow();
    ErrorBoxWatcher boxes;
    Convert("やまだ");
    Convert("山田");
    QCOMPARE(boxes.Boxes().size(), 1u);
    const QString expected =
        QString::fromStdString("ファイル " + (ProgramFolder() / "kanji_names.dat").string()) + says;
    QVERIFY2(boxes.Boxes()[0].text.startsWith(expected), qPrintable(boxes.Boxes()[0].text));
    QCOMPARE(ResultText(), "야마다");
    QVERIFY(!Panel()->isVisible());
    Convert("すずき");
    QCOMPARE(ResultText(), "스즈키");
    QCOMPARE(boxes.Boxes().size(), 1u);
  }

  // Tab reaches the panel's controls after the buttons above them and comes
  // back to the name field; each is named after its part for a screen
  // reader, and told what choosing does.
  void keyboardAndScreenReaders() {
    RunningProgram program;
    program.ShowMainWindow();
    Convert("堀内 汰門");
    auto* list = Find<QComboBox>(Main(), "partChoice0");
    auto* entry = Find<QLineEdit>(Main(), "partEntry1");
    Find<QLineEdit>(Main(), "nameEdit")->setFocus();
    for (QWidget* next : {static_cast<QWidget*>(Find<gui::ResultView>(Main(), "resultView")),
                          static_cast<QWidget*>(Find<QPushButton>(Main(), "convertButton")),
                          static_cast<QWidget*>(Find<QPushButton>(Main(), "closeButton")),
                          static_cast<QWidget*>(list), static_cast<QWidget*>(entry),
                          static_cast<QWidget*>(Find<QLineEdit>(Main(), "nameEdit"))}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // A list is named by its label as the name field is; its own name on
    // this desktop is the reading selected.
    QCOMPARE(LabelledBy(list), QStringList{"「堀内」の読み"});
    QCOMPARE(AccessibleText(list, QAccessible::Value), "ほりうち");
    QCOMPARE(LabelledBy(entry), QStringList{"「汰門」の読み"});
    QCOMPARE(AccessibleText(entry, QAccessible::Name), "「汰門」の読み");
    QVERIFY(!AccessibleText(list, QAccessible::Description).isEmpty());
    QVERIFY(!AccessibleText(entry, QAccessible::Description).isEmpty());
    QCOMPARE(Find<QLabel>(Main(), "partLabel0")->buddy(), list);
    QCOMPARE(Find<QLabel>(Main(), "partLabel1")->buddy(), entry);
    // Ctrl+C copies the result from the panel too.
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(program.Copied().size(), 1u);
  }

  // A copy that empties the result takes the panel along, also when the key
  // comes from one of its own controls (which the key then goes on to).
  void aCopyThatClearsTakesThePanelAway_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::newRow("Ctrl+C") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+C") << (Qt::ControlModifier | Qt::ShiftModifier);
  }

  void aCopyThatClearsTakesThePanelAway() {
    QFETCH(Qt::KeyboardModifiers, keys);
    RunningProgram program;
    program.ShowMainWindow();
    RunningSession().SetPatterns({kUnicodeText, 1, kUnicodeText, 0});
    Convert("中村 花子");
    auto* list = Find<QComboBox>(Main(), "partChoice1");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, keys);
    QCOMPARE(program.Copied().size(), 1u);
    QVERIFY(RunningSession().Result().empty());
    QVERIFY(!Panel()->isVisible());
    QVERIFY(Panel()->Controls().isEmpty());
    QCOMPARE(Main()->centralWidget()->size(), kClientArea);
  }
};

QTEST_MAIN(MainWindowKanjiTest)
#include "main_window_kanji_test.moc"
