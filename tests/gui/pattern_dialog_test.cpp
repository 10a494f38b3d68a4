// The pattern dialog: what it shows for a record, and what it gives back
// for OK, Cancel and the close box.
#include "gui/pattern_dialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gui_test_support.h"

using namespace sorane;
using sorane::testing::Find;
using sorane::testing::WhenShown;

Q_DECLARE_METATYPE(sorane::PatternSettings)

namespace {

enum class Act { kOk, kCancel, kCloseBox, kChooseDecimalThenOk, kChangeThenCancel };

struct Shown {
  int copy = -1;  // index of the selected copy button, -1 for none
  int paste = -1;
  bool clear_copy = false;
  bool clear_paste = false;
  bool operator==(const Shown&) const = default;
};

int Selected(std::initializer_list<QRadioButton*> buttons) {
  int index = 0;
  for (QRadioButton* button : buttons) {
    if (button->isChecked()) return index;
    ++index;
  }
  return -1;
}

Shown WhatIsShown(const gui::PatternDialog& dialog) {
  return {
      Selected(
          {Find<QRadioButton>(&dialog, "copyUnicode"), Find<QRadioButton>(&dialog, "copyEucKr"),
           Find<QRadioButton>(&dialog, "copyDecimal"), Find<QRadioButton>(&dialog, "copyHex")}),
      Selected(
          {Find<QRadioButton>(&dialog, "pasteUnicode"), Find<QRadioButton>(&dialog, "pasteEucKr"),
           Find<QRadioButton>(&dialog, "pasteDecimal"), Find<QRadioButton>(&dialog, "pasteHex")}),
      Find<QCheckBox>(&dialog, "clearOnCopy")->isChecked(),
      Find<QCheckBox>(&dialog, "clearOnPaste")->isChecked()};
}

// Edits `settings` in the dialog, doing `act` as the user once it shows;
// what OK gives back replaces `settings`. True for OK.
bool EditAnd(gui::PatternDialog& dialog, PatternSettings& settings, Act act, Shown* shown = nullptr,
             bool euc_kr_available = true) {
  WhenShown("patternDialog", [&dialog, act, shown](QWidget*) {
    if (shown) *shown = WhatIsShown(dialog);
    switch (act) {
      case Act::kOk:
        Find<QPushButton>(&dialog, "okButton")->click();
        break;
      case Act::kCancel:
        Find<QPushButton>(&dialog, "cancelButton")->click();
        break;
      case Act::kCloseBox:
        dialog.close();
        break;
      case Act::kChooseDecimalThenOk:
        Find<QRadioButton>(&dialog, "copyDecimal")->click();
        Find<QPushButton>(&dialog, "okButton")->click();
        break;
      case Act::kChangeThenCancel:
        Find<QRadioButton>(&dialog, "copyHex")->click();
        Find<QRadioButton>(&dialog, "pasteEucKr")->click();
        Find<QCheckBox>(&dialog, "clearOnCopy")->click();
        Find<QCheckBox>(&dialog, "clearOnPaste")->click();
        Find<QPushButton>(&dialog, "cancelButton")->click();
        break;
    }
  });
  const std::optional<PatternSettings> edited = dialog.Edit(settings, euc_kr_available);
  if (edited) settings = *edited;
  return edited.has_value();
}

// A caption as the screen shows it and a screen reader reads it: "&" marks
// the access letter and "&&" stands for one "&".
QString ShownCaption(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

}  // namespace

Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Shown)

class PatternDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void layout() {
    gui::PatternDialog dialog;
    QCOMPARE(dialog.windowTitle(), "コピー・貼り付けパターン");
    QCOMPARE(dialog.size(), QSize(373, 357));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Find<QPushButton>(&dialog, "okButton")->geometry(), QRect(200, 320, 75, 25));
    QCOMPARE(Find<QPushButton>(&dialog, "cancelButton")->geometry(), QRect(288, 320, 75, 25));
    QCOMPARE(Find<QGroupBox>(&dialog, "pasteGroup")->geometry(), QRect(8, 168, 353, 145));
    QCOMPARE(Find<QRadioButton>(&dialog, "pasteDecimal")->geometry(), QRect(8, 72, 329, 17));
    // The references show with their ampersands, as the copy produces them.
    for (QRadioButton* button :
         {Find<QRadioButton>(&dialog, "copyDecimal"), Find<QRadioButton>(&dialog, "pasteDecimal")})
      QCOMPARE(ShownCaption(button), "10進UNICODE(&#54620;&#45800;など)HP作成用");
    for (QRadioButton* button :
         {Find<QRadioButton>(&dialog, "copyHex"), Find<QRadioButton>(&dialog, "pasteHex")})
      QCOMPARE(ShownCaption(button), "16進UNICODE(&#xd55c;&#xb2e8;など)HP作成用");
    for (QPushButton* button :
         {Find<QPushButton>(&dialog, "okButton"), Find<QPushButton>(&dialog, "cancelButton")})
      QVERIFY(!button->isDefault() && !button->autoDefault());
    QCOMPARE(Find<QCheckBox>(&dialog, "clearOnPaste")->text(), "貼り付け時にデータを消去する");
    QCOMPARE(WhatIsShown(dialog), Shown{});
  }

  void edit_data() {
    QTest::addColumn<PatternSettings>("before");
    QTest::addColumn<bool>("euc_kr_enabled");
    QTest::addColumn<Act>("act");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<PatternSettings>("after");

    QTest::newRow("all zero, OK") << PatternSettings{0, 0, 0, 0} << true << Act::kOk
                                  << Shown{0, 0, false, false} << true
                                  << PatternSettings{0, 0, 0, 0};
    QTest::newRow("greyed EUC-KR stays chosen; a flag of 2 becomes 1")
        << PatternSettings{1, 2, 3, 5} << false << Act::kOk << Shown{1, 3, true, true} << true
        << PatternSettings{1, 1, 3, 1};
    QTest::newRow("patterns outside 0-3 select nothing and stay")
        << PatternSettings{5, 0, 7, 0} << true << Act::kOk << Shown{-1, -1, false, false} << true
        << PatternSettings{5, 0, 7, 0};
    QTest::newRow("a choice replaces an outside pattern")
        << PatternSettings{5, 0, 0, 0} << true << Act::kChooseDecimalThenOk
        << Shown{-1, 0, false, false} << true << PatternSettings{2, 0, 0, 0};
    QTest::newRow("Cancel after changes")
        << PatternSettings{0, 0, 1, 0} << true << Act::kChangeThenCancel
        << Shown{0, 1, false, false} << false << PatternSettings{0, 0, 1, 0};
    QTest::newRow("close box is Cancel")
        << PatternSettings{3, 1, 0, 0} << true << Act::kCloseBox << Shown{3, 0, true, false}
        << false << PatternSettings{3, 1, 0, 0};
  }

  void edit() {
    QFETCH(PatternSettings, before);
    QFETCH(bool, euc_kr_enabled);
    QFETCH(Act, act);
    QFETCH(Shown, shown);
    QFETCH(bool, accepted);
    QFETCH(PatternSettings, after);
    gui::PatternDialog dialog;
    PatternSettings settings = before;
    Shown seen;
    QCOMPARE(EditAnd(dialog, settings, act, &seen, euc_kr_enabled), accepted);
    QCOMPARE(seen, shown);
    QCOMPARE(settings, after);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Find<QRadioButton>(&dialog, "copyEucKr")->isEnabled(), euc_kr_enabled);
    QCOMPARE(Find<QRadioButton>(&dialog, "pasteEucKr")
                 ->isEnabledTo(Find<QGroupBox>(&dialog, "pasteGroup")),
             euc_kr_enabled);
    QVERIFY(!Find<QGroupBox>(&dialog, "pasteGroup")->isEnabled());
  }

  void controlsKeepTheirStateBetweenShowings() {
    gui::PatternDialog dialog;
    PatternSettings settings{5, 0, 0, 0};
    QVERIFY(!EditAnd(dialog, settings, Act::kChangeThenCancel));
    QCOMPARE(settings, (PatternSettings{5, 0, 0, 0}));
    // The outside pattern leaves the copy group as the user left it, while
    // the paste group and both boxes show the record again.
    Shown seen;
    QVERIFY(EditAnd(dialog, settings, Act::kOk, &seen));
    QCOMPARE(seen, (Shown{3, 0, false, false}));
    QCOMPARE(settings, (PatternSettings{3, 0, 0, 0}));
  }

  void focusOnOpening_data() {
    QTest::addColumn<std::int32_t>("copy_pattern");
    QTest::addColumn<bool>("euc_kr_enabled");
    QTest::addColumn<QString>("focused");
    QTest::newRow("the selected button") << 2 << true << "copyDecimal";
    QTest::newRow("selected but greyed: the first enabled") << 1 << false << "copyUnicode";
    QTest::newRow("none selected: the first enabled") << 7 << true << "copyUnicode";
  }

  void focusOnOpening() {
    QFETCH(std::int32_t, copy_pattern);
    QFETCH(bool, euc_kr_enabled);
    QFETCH(QString, focused);
    gui::PatternDialog dialog;
    const PatternSettings settings{copy_pattern, 0, 0, 0};
    QString seen;
    WhenShown("patternDialog", [&](QWidget*) {
      seen = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
      Find<QPushButton>(&dialog, "cancelButton")->click();
    });
    dialog.Edit(settings, euc_kr_enabled);
    QCOMPARE(seen, focused);
  }

  void keysOfTheDialog() {
    // Enter on a radio button does nothing; Enter presses the button that
    // has the focus.
    gui::PatternDialog dialog;
    const PatternSettings settings{2, 0, 0, 0};
    bool visible_after_keys = false;
    WhenShown("patternDialog", [&](QWidget*) {
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Enter);
      visible_after_keys = dialog.isVisible();
      Find<QRadioButton>(&dialog, "copyHex")->click();
      Find<QPushButton>(&dialog, "okButton")->setFocus();
      QTest::keyClick(Find<QPushButton>(&dialog, "okButton"), Qt::Key_Return);
    });
    QCOMPARE(dialog.Edit(settings, true), (PatternSettings{3, 0, 0, 0}));
    QVERIFY(visible_after_keys);
  }

  // Esc is Cancel, wherever the focus is: what was changed is given up.
  void escapeCancels_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("a copy button") << "copyHex";
    QTest::newRow("the check box") << "clearOnCopy";
    QTest::newRow("OK") << "okButton";
  }

  void escapeCancels() {
    QFETCH(QString, focused);
    gui::PatternDialog dialog;
    WhenShown("patternDialog", [&](QWidget*) {
      Find<QRadioButton>(&dialog, "copyHex")->click();
      Find<QCheckBox>(&dialog, "clearOnCopy")->click();
      QWidget* control = Find<QWidget>(&dialog, focused.toLatin1().constData());
      control->setFocus();
      QTest::keyClick(control, Qt::Key_Escape);
    });
    QCOMPARE(dialog.Edit(PatternSettings{2, 0, 0, 0}, true), std::nullopt);
    QVERIFY(!dialog.isVisible());
  }
};

QTEST_MAIN(PatternDialogTest)
#include "pattern_dialog_test.moc"
