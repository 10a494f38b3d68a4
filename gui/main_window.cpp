#include "gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>
#include <string>

#include "core/copy/copy_encoders.h"
#include "core/io/files.h"
#include "gui/error_box.h"
#include "gui/normal_start.h"
#include "gui/spelling_preference.h"
#include "gui/window_frame.h"

namespace sorane::gui {
namespace {

constexpr QSize kClientArea(344, 174);
constexpr char kHomePage[] = "info.html";

}  // namespace

MainWindow::MainWindow(Session& session, Clipboard& clipboard, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      clipboard_(clipboard),
      settings_dialog_(std::make_unique<PatternDialog>()) {
  ui_.setupUi(this);
  // The labels size themselves to their text.
  ui_.nameLabel->adjustSize();
  ui_.resultLabel->adjustSize();
  SetSingleBorder(this, kClientArea);
  // 韓国の公式表記: off until the user turns it on; the choice is the user's
  // own and outlives the program.
  ui_.officialSpellingAction->setChecked(LoadOfficialSpelling());
  session_.SetOfficialSpelling(ui_.officialSpellingAction->isChecked());
  connect(ui_.officialSpellingAction, &QAction::toggled, this, [this](bool official) {
    session_.SetOfficialSpelling(official);
    Guarded([official] { SaveOfficialSpelling(official); });
  });
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key press travels up from the focused control to its parents; only
  // its first stop counts, so the window sees each key once. Ctrl+C copies
  // whatever other modifiers are down.
  if (event->type() == QEvent::KeyPress && (watched == QApplication::focusWidget() ||
                                            (!QApplication::focusWidget() && watched == this))) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_C && key->modifiers().testFlag(Qt::ControlModifier)) {
      // The key goes on to the focused control, except that the name
      // field's own copy must not replace the Hangul just placed.
      if (Copy() && key->matches(QKeySequence::Copy)) return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  QCoreApplication::quit();
}

void MainWindow::convertName() {
  Guarded([this] {
    LoadLexiconOnFirstOfficialUse();
    session_.ShowResult(session_.Convert(ui_.nameEdit->text().toStdString()));
    ShowResult();
    ui_.nameEdit->setFocus();
  });
}

void MainWindow::LoadLexiconOnFirstOfficialUse() {
  if (!session_.OfficialSpelling() || lexicon_tried_) return;
  lexicon_tried_ = true;
  session_.LoadLexicon();
}

void MainWindow::ShowResult() {
  ui_.resultView->Show(session_.Result());
  // A screen reader reads the same text the picture shows.
  const QString hangul = QString::fromStdU16String(CopyAsUnicode(session_.Result()));
  ui_.resultView->setAccessibleName(hangul);
  ui_.resultView->setAccessibleDescription(hangul);
}

void MainWindow::copyResult() { Copy(); }

bool MainWindow::Copy() {
  bool copied = false;
  Guarded([this, &copied] {
    if (const std::optional<CopyContent> content = session_.ContentToCopy())
      clipboard_.Place(*content);
    if (session_.ClearsOnCopy()) {
      session_.ClearResult();
      ShowResult();
    }
    copied = true;
    showMinimized();
  });
  return copied;
}

void MainWindow::changeSettings() {
  Guarded([this] {
    hide();
    if (const std::optional<PatternSettings> edited =
            settings_dialog_->Edit(session_.Patterns(), session_.CodeTable().HasTable()))
      session_.SetPatterns(*edited);
    // Back in its old place as a normal window, even when a copy minimised
    // it earlier.
    StartNormalNextShow(this);
    show();
  });
}

void MainWindow::openHomePage() {
  // The desktop's opener decides what shows the page, and says so itself
  // when nothing can; the outcome is not ours to report.
  const QString path = QString::fromStdString(ExecutableDirectory() + kHomePage);
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace sorane::gui
