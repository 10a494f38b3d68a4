#include "app/frm_sok.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>
#include <string>

#include "app/spelling_preference.h"
#include "framework/files.h"
#include "keyboard/clipboard_export.h"
#include "keyboard/frm_keyboard.h"
#include "settings/frm_pattern.h"
#include "ui/error_box.h"
#include "ui/form.h"
#include "ui/normal_start.h"

namespace sorane {

TfrmSok* frmSok = nullptr;

namespace {

constexpr QSize kClientArea(344, 174);
constexpr char kHomePage[] = "info.html";

}  // namespace

TfrmSok::TfrmSok(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
  ui_.setupUi(this);
  // The labels size themselves to their text.
  ui_.Label1->adjustSize();
  ui_.Label2->adjustSize();
  ui::SetSingleBorder(this, kClientArea);
  // 韓国の公式表記: off until the user turns it on; the choice is the user's
  // own and outlives the program.
  ui_.mmOfficial->setChecked(LoadOfficialSpelling());
  session_.SetOfficialSpelling(ui_.mmOfficial->isChecked());
  connect(ui_.mmOfficial, &QAction::toggled, this, [this](bool official) {
    session_.SetOfficialSpelling(official);
    ui::Guarded([official] { SaveOfficialSpelling(official); });
  });
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  ui::Guarded([this] { FormCreate(); });
}

void TfrmSok::FormCreate() { session_.LoadDictionary(); }

bool TfrmSok::eventFilter(QObject* watched, QEvent* event) {
  // A key press travels up from the focused control to its parents; only
  // its first stop counts, so the window sees each key once.
  if (event->type() == QEvent::KeyPress && (watched == QApplication::focusWidget() ||
                                            (!QApplication::focusWidget() && watched == this))) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool copied = FormKeyDown(key->key(), key->modifiers());
    // The key goes on to the focused control, except that the name field's
    // own copy must not replace the Hangul just placed on the clipboard.
    if (copied && key->matches(QKeySequence::Copy)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TfrmSok::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  // Ctrl+C copies whatever other modifiers are down.
  if (key == Qt::Key_C && shift.testFlag(Qt::ControlModifier)) return Copy();
  return false;
}

void TfrmSok::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  QCoreApplication::quit();
}

void TfrmSok::btChangeClick() {
  ui::Guarded([this] { ConvertTypedName(); });
}

void TfrmSok::ConvertTypedName() {
  LoadLexiconOnFirstOfficialUse();
  const CodeList codes = session_.Convert(ui_.edJapan->text().toStdString());
  frmKeyboard->DisplayCodes(*ui_.imHan, codes);
  DescribeResult();
  ui_.edJapan->setFocus();
}

void TfrmSok::LoadLexiconOnFirstOfficialUse() {
  if (!session_.OfficialSpelling() || lexicon_tried_) return;
  lexicon_tried_ = true;
  session_.LoadLexicon();
}

void TfrmSok::DescribeResult() {
  // The picture is drawn from the session's buffer; a screen reader reads
  // the same text.
  CodeList codes;
  session_.Buffer.GetCodes(codes);
  const QString hangul = QString::fromStdU16String(UnicodeBlockText(CopyAsUnicode(codes)));
  ui_.imHan->setAccessibleName(hangul);
  ui_.imHan->setAccessibleDescription(hangul);
}

void TfrmSok::btCloseClick() { close(); }

void TfrmSok::C2Click() { Copy(); }

bool TfrmSok::Copy() {
  bool copied = false;
  ui::Guarded([this, &copied] {
    CopyResult();
    copied = true;
  });
  return copied;
}

void TfrmSok::CopyResult() {
  frmKeyboard->btCopyClick();
  // The copy may have blanked the picture.
  DescribeResult();
  // Not reached when the copy failed: the window stays where it is.
  showMinimized();
}

void TfrmSok::P1Click() {
  ui::Guarded([this] { ChangeSettings(); });
}

void TfrmSok::ChangeSettings() {
  hide();
  // The EUC-KR patterns need the code table.
  const bool has_table = frmKeyboard->HasTable();
  frmPattern->rbCopy2()->setEnabled(has_table);
  frmPattern->rbPaste2()->setEnabled(has_table);
  // Paste belongs to the keyboard surface, which this program never shows.
  frmPattern->GroupBox2()->setEnabled(false);
  frmPattern->Execute(frmKeyboard->Settings().Patterns);
  frmPattern->GroupBox2()->setEnabled(true);
  // Back in its old place as a normal window, even when a copy minimised it
  // earlier.
  ui::StartNormalNextShow(this);
  show();
}

void TfrmSok::mmHomeClick() {
  // The desktop's opener decides what shows the page, and says so itself
  // when nothing can; the outcome is not ours to report.
  const QString path = QString::fromStdString(ExecutableDirectory() + kHomePage);
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace sorane
