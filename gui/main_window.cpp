#include "gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>
#include <string>

#include "core/copy/copy_encoders.h"
#include "core/io/files.h"
#include "core/kana/name_conversion.h"
#include "gui/error_box.h"
#include "gui/normal_start.h"
#include "gui/spelling_preference.h"
#include "gui/text_line.h"
#include "gui/window_frame.h"

namespace sorane::gui {
namespace {

constexpr QSize kClientArea(344, 194);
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
  // own and outlives the program, kept in the folder of the settings.
  const std::filesystem::path settings_folder = session_.SettingsPath().parent_path();
  ui_.officialSpellingAction->setChecked(LoadOfficialSpelling(settings_folder));
  session_.SetOfficialSpelling(ui_.officialSpellingAction->isChecked());
  connect(ui_.officialSpellingAction, &QAction::toggled, this,
          [this, settings_folder](bool official) {
            session_.SetOfficialSpelling(official);
            Guarded([&] { SaveOfficialSpelling(settings_folder, official); });
          });
  // The reading follows the name as it is typed (romaji typed on plain
  // keys shows as kana here at once).
  connect(ui_.nameEdit, &QLineEdit::textChanged, this, &MainWindow::ShowReading);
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
    NameConversion conversion = session_.ConvertName(ui_.nameEdit->text().toStdString());
    session_.ShowResult(std::move(conversion.codes));
    dropped_message_ = QString::fromStdString(DroppedMessage(conversion.dropped));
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
  ShowTextLine(*ui_.droppedLabel, dropped_message_);
  // A screen reader reads the same text the picture shows, and then what
  // the conversion left out, if anything.
  const QString hangul = QString::fromStdU16String(CopyAsUnicode(session_.Result()));
  ui_.resultView->setAccessibleName(hangul);
  ui_.resultView->setAccessibleDescription(dropped_message_.isEmpty() ? hangul : dropped_message_);
}

void MainWindow::ShowReading() {
  Guarded([this] {
    const QString name = ui_.nameEdit->text();
    const QString reading = name.isEmpty()
                                ? QString()
                                : QStringLiteral("読み: ") +
                                      QString::fromStdString(session_.Reading(name.toStdString()));
    ShowTextLine(*ui_.readingLabel, reading);
  });
}

void MainWindow::copyResult() { Copy(); }

bool MainWindow::Copy() {
  // With nothing converted there is nothing to copy: the clipboard keeps
  // what the user put there, and the key goes on to the focused control.
  if (session_.Result().empty()) return false;
  bool copied = false;
  Guarded([this, &copied] {
    if (const std::optional<CopyContent> content = session_.ContentToCopy())
      clipboard_.Place(*content);
    if (session_.ClearsOnCopy()) {
      session_.ClearResult();
      dropped_message_.clear();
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
