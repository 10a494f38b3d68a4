// The pattern dialog: what Execute shows for a record, and what it writes
// back for OK, Cancel and the close box.
#include "settings/frm_pattern.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "window_test_support.h"

using namespace sorane;
using sorane::testing::Find;
using sorane::testing::WhenShown;

// Registered so that TPatternSettings can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(sorane::TPatternSettings)

namespace {

// The act the simulated user performs once the dialog shows. The two-step acts check whether
// clicks made before the closing button reach the record.
enum class Act { kOk, kCancel, kCloseBox, kChooseDecimalThenOk, kChangeThenCancel };

// The dialog's controls as seen on screen, compared field by field with a row's expectation.
struct Shown {
  int copy = -1;  // index of the selected copy button, -1 for none
  int paste = -1;
  bool clear_copy = false;
  bool clear_paste = false;
  bool operator==(const Shown&) const = default;
};

// Returns the index of the first checked button in the given order, or -1. For example, with only
// the third checked it returns 2.
int Selected(std::initializer_list<QRadioButton*> buttons) {
  int index = 0;
  for (QRadioButton* button : buttons) {
    if (button->isChecked()) return index;
    ++index;
  }
  return -1;
}

// Reads rbCopy2 and rbPaste2 through the dialog's accessors, which are the same pointers the
// Settings command greys.
Shown WhatIsShown(const TfrmPattern& dialog) {
  return {
      Selected({Find<QRadioButton>(&dialog, "rbCopy1"), dialog.rbCopy2(),
                Find<QRadioButton>(&dialog, "rbCopy3"), Find<QRadioButton>(&dialog, "rbCopy4")}),
      Selected({Find<QRadioButton>(&dialog, "rbPaste1"), dialog.rbPaste2(),
                Find<QRadioButton>(&dialog, "rbPaste3"), Find<QRadioButton>(&dialog, "rbPaste4")}),
      Find<QCheckBox>(&dialog, "cbClear1")->isChecked(),
      Find<QCheckBox>(&dialog, "cbClear2")->isChecked()};
}

// Runs Execute on `settings`, doing `act` as the user once the dialog shows.
std::int32_t ExecuteAnd(TfrmPattern& dialog, TPatternSettings& settings, Act act,
                        Shown* shown = nullptr) {
  // Registered before Execute, because exec does not return until the handler closes the dialog.
  // What is shown is captured before the act changes any control.
  WhenShown("frmPattern", [&dialog, act, shown](QWidget*) {
    if (shown) *shown = WhatIsShown(dialog);
    switch (act) {
      case Act::kOk:
        Find<QPushButton>(&dialog, "btOk")->click();
        break;
      case Act::kCancel:
        Find<QPushButton>(&dialog, "btCancel")->click();
        break;
      case Act::kCloseBox:
        // Closes the window instead of clicking a button; Execute must report this as mrCancel.
        dialog.close();
        break;
      case Act::kChooseDecimalThenOk:
        Find<QRadioButton>(&dialog, "rbCopy3")->click();
        Find<QPushButton>(&dialog, "btOk")->click();
        break;
      case Act::kChangeThenCancel:
        Find<QRadioButton>(&dialog, "rbCopy4")->click();
        dialog.rbPaste2()->click();
        Find<QCheckBox>(&dialog, "cbClear1")->click();
        Find<QCheckBox>(&dialog, "cbClear2")->click();
        Find<QPushButton>(&dialog, "btCancel")->click();
        break;
    }
  });
  return dialog.Execute(settings);
}

// A caption as the screen shows it and a screen reader reads it: "&" marks
// the access letter and "&&" stands for one "&".
QString ShownCaption(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

}  // namespace

// Act and Shown are registered for the data columns of execute.
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Shown)

class FrmPatternTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void layout() {
    TfrmPattern dialog;
    QCOMPARE(dialog.windowTitle(), "コピー・貼り付けパターン");
    QCOMPARE(dialog.size(), QSize(373, 357));
    // Equal minimum and maximum sizes, with no maximize button, keep the dialog from being
    // resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Find<QPushButton>(&dialog, "btOk")->geometry(), QRect(200, 320, 75, 25));
    QCOMPARE(Find<QPushButton>(&dialog, "btCancel")->geometry(), QRect(288, 320, 75, 25));
    QCOMPARE(dialog.GroupBox2()->geometry(), QRect(8, 168, 353, 145));
    QCOMPARE(Find<QRadioButton>(&dialog, "rbPaste3")->geometry(), QRect(8, 72, 329, 17));
    // The references show with their ampersands, as the copy produces them.
    for (QRadioButton* button :
         {Find<QRadioButton>(&dialog, "rbCopy3"), Find<QRadioButton>(&dialog, "rbPaste3")})
      QCOMPARE(ShownCaption(button), "10進UNICODE(&#54620;&#45800;など)HP作成用");
    for (QRadioButton* button :
         {Find<QRadioButton>(&dialog, "rbCopy4"), Find<QRadioButton>(&dialog, "rbPaste4")})
      QCOMPARE(ShownCaption(button), "16進UNICODE(&#xd55c;&#xb2e8;など)HP作成用");
    // Neither button may be default or auto-default, otherwise Enter would press one from any
    // control.
    for (QPushButton* button :
         {Find<QPushButton>(&dialog, "btOk"), Find<QPushButton>(&dialog, "btCancel")})
      QVERIFY(!button->isDefault() && !button->autoDefault());
    QCOMPARE(Find<QCheckBox>(&dialog, "cbClear2")->text(), "貼り付け時にデータを消去する");
    // A new dialog has no button selected and no box ticked, because no record has been shown yet.
    QCOMPARE(WhatIsShown(dialog), Shown{});
  }

  void execute_data() {
    QTest::addColumn<TPatternSettings>("before");
    QTest::addColumn<bool>("euc_kr_enabled");
    QTest::addColumn<Act>("act");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<std::int32_t>("result");
    QTest::addColumn<TPatternSettings>("after");

    QTest::newRow("all zero, OK") << TPatternSettings{0, 0, 0, 0} << true << Act::kOk
                                  << Shown{0, 0, false, false} << 1 << TPatternSettings{0, 0, 0, 0};
    // CopyPattern 1 stays although its button is disabled, since ChosenPattern also counts
    // disabled checked buttons. ClearOnCopy 2 and ClearOnPaste 5 show as ticked and come back as
    // 1.
    QTest::newRow("greyed EUC-KR stays chosen; a flag of 2 becomes 1")
        << TPatternSettings{1, 2, 3, 5} << false << Act::kOk << Shown{1, 3, true, true} << 1
        << TPatternSettings{1, 1, 3, 1};
    // Patterns 5 and 7 check no button, so ChosenPattern finds none and returns the current values
    // unchanged.
    QTest::newRow("patterns outside 0-3 select nothing and stay")
        << TPatternSettings{5, 0, 7, 0} << true << Act::kOk << Shown{-1, -1, false, false} << 1
        << TPatternSettings{5, 0, 7, 0};
    // Copy starts with no button selected. Clicking rbCopy3 (index 2) makes CopyPattern 2.
    QTest::newRow("a choice replaces an outside pattern")
        << TPatternSettings{5, 0, 0, 0} << true << Act::kChooseDecimalThenOk
        << Shown{-1, 0, false, false} << 1 << TPatternSettings{2, 0, 0, 0};
    // The clicks change the controls, but Cancel returns 2 and the record stays as it was.
    QTest::newRow("Cancel after changes")
        << TPatternSettings{0, 0, 1, 0} << true << Act::kChangeThenCancel
        << Shown{0, 1, false, false} << 2 << TPatternSettings{0, 0, 1, 0};
    QTest::newRow("close box is Cancel")
        << TPatternSettings{3, 1, 0, 0} << true << Act::kCloseBox << Shown{3, 0, true, false} << 2
        << TPatternSettings{3, 1, 0, 0};
  }

  void execute() {
    QFETCH(TPatternSettings, before);
    QFETCH(bool, euc_kr_enabled);
    QFETCH(Act, act);
    QFETCH(Shown, shown);
    QFETCH(std::int32_t, result);
    QFETCH(TPatternSettings, after);
    TfrmPattern dialog;
    // Greys the EUC-KR copy button the way the Settings command would. Execute must leave that
    // enabled state alone.
    dialog.rbCopy2()->setEnabled(euc_kr_enabled);
    TPatternSettings settings = before;
    Shown seen;
    QCOMPARE(ExecuteAnd(dialog, settings, act, &seen), result);
    QCOMPARE(seen, shown);
    QCOMPARE(settings, after);
    // Execute returns only after the dialog has closed.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.rbCopy2()->isEnabled(), euc_kr_enabled);
  }

  // Reuses one dialog object for a second showing, as the single frmPattern instance is reused.
  void controlsKeepTheirStateBetweenShowings() {
    TfrmPattern dialog;
    TPatternSettings settings{5, 0, 0, 0};
    QCOMPARE(ExecuteAnd(dialog, settings, Act::kChangeThenCancel), 2);
    QCOMPARE(settings, (TPatternSettings{5, 0, 0, 0}));
    // The outside pattern leaves the copy group as the user left it, while
    // the paste group and both boxes show the record again.
    Shown seen;
    // Trace: the cancelled showing left rbCopy4 checked. CopyPattern 5 selects nothing, so rbCopy4
    // still shows (index 3), and OK stores 3.
    QCOMPARE(ExecuteAnd(dialog, settings, Act::kOk, &seen), 1);
    QCOMPARE(seen, (Shown{3, 0, false, false}));
    QCOMPARE(settings, (TPatternSettings{3, 0, 0, 0}));
  }

  void focusOnOpening_data() {
    QTest::addColumn<std::int32_t>("copy_pattern");
    QTest::addColumn<bool>("euc_kr_enabled");
    QTest::addColumn<QString>("focused");
    QTest::newRow("the selected button") << 2 << true << "rbCopy3";
    // rbCopy2 is checked but disabled, so FirstFocus's first loop skips it.
    QTest::newRow("selected but greyed: the first enabled") << 1 << false << "rbCopy1";
    // Pattern 7 checks no button, so FirstFocus falls through to its second loop and picks
    // rbCopy1.
    QTest::newRow("none selected: the first enabled") << 7 << true << "rbCopy1";
  }

  void focusOnOpening() {
    QFETCH(std::int32_t, copy_pattern);
    QFETCH(bool, euc_kr_enabled);
    QFETCH(QString, focused);
    TfrmPattern dialog;
    dialog.rbCopy2()->setEnabled(euc_kr_enabled);
    TPatternSettings settings{copy_pattern, 0, 0, 0};
    QString seen;
    // Reads the focus while the dialog is up, then cancels so that Execute returns.
    WhenShown("frmPattern", [&](QWidget*) {
      seen = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
      Find<QPushButton>(&dialog, "btCancel")->click();
    });
    dialog.Execute(settings);
    QCOMPARE(seen, focused);
  }

  void keysOfTheDialog() {
    // Esc and Enter on a radio button do nothing; Enter presses the button
    // that has the focus.
    TfrmPattern dialog;
    // Pattern 2 checks rbCopy3, which receives the focus, so the first three keys land on a radio
    // button.
    TPatternSettings settings{2, 0, 0, 0};
    bool visible_after_keys = false;
    WhenShown("frmPattern", [&](QWidget*) {
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Enter);
      // If the dialog is still visible here, Esc and Enter on a radio button neither closed nor
      // accepted it.
      visible_after_keys = dialog.isVisible();
      Find<QRadioButton>(&dialog, "rbCopy4")->click();
      Find<QPushButton>(&dialog, "btCancel")->setFocus();
      // Return on the focused Cancel clicks it, so Execute returns 2 and the rbCopy4 choice is
      // dropped.
      QTest::keyClick(Find<QPushButton>(&dialog, "btCancel"), Qt::Key_Return);
    });
    QCOMPARE(dialog.Execute(settings), 2);
    QVERIFY(visible_after_keys);
    // CopyPattern keeps 2 although rbCopy4 was checked, because only OK writes back.
    QCOMPARE(settings.CopyPattern, 2);
  }
};

QTEST_MAIN(FrmPatternTest)
#include "frm_pattern_test.moc"
