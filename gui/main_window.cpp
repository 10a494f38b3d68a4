#include "gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>
#include <string>
#include <vector>

#include "core/copy/copy_encoders.h"
#include "core/io/files.h"
#include "core/kana/name_conversion.h"
#include "core/kanji/name_in_kanji.h"
#include "gui/error_box.h"
#include "gui/normal_start.h"
#include "gui/part_choices.h"
#include "gui/reading_choices.h"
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
  // The panel of a name in kanji, below the window's own controls: hidden
  // until a name needs it.
  ui_.readingChoices->hide();
  connect(ui_.readingChoices, &ReadingChoices::readingChosen, this, &MainWindow::UseReading);
  connect(ui_.readingChoices, &ReadingChoices::contentChanged, this, &MainWindow::FitPanel);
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
    ShowConversion(ui_.nameEdit->text().toStdString(), false);
    ui_.nameEdit->setFocus();
  });
}

void MainWindow::ShowConversion(const std::string& name, bool again) {
  LoadLexiconOnFirstOfficialUse();
  NameConversion conversion;
  std::vector<PartChoice> parts;
  QString reading_used;
  if (NameHasKanji(name)) {
    // Read once, for the lists and the conversion alike.
    const KanjiNameReading reading = session_.ReadingsOf(name);
    parts = PartChoices(reading, session_);
    session_.ConvertReading(KanjiNameToText(reading), conversion);
    // What was converted, rather than the kanji as typed.
    reading_used = QStringLiteral("読み: ") + QString::fromStdString(conversion.read_as);
  } else {
    session_.ConvertName(name, conversion);
  }
  // Nothing can fail from here: the window changes only now.
  converted_name_ = name;
  session_.ShowResult(std::move(conversion.codes));
  dropped_message_ = QString::fromStdString(DroppedMessage(conversion.dropped));
  notes_.clear();
  for (const std::string& note : conversion.notes) notes_ << QString::fromStdString(note);
  if (!conversion.unknown.empty())
    notes_ << QString::fromStdString(UnknownPartsMessage(conversion.unknown));
  if (!reading_used.isEmpty()) ShowTextLine(*ui_.readingLabel, reading_used);
  if (again) {
    ui_.readingChoices->SelectUsed(parts);
  } else {
    ui_.readingChoices->ShowParts(parts);
    // Tab reaches the parts after the buttons above them, and Ctrl+C copies
    // from there too.
    QWidget* previous = ui_.closeButton;
    for (QWidget* control : ui_.readingChoices->Controls()) {
      control->installEventFilter(this);
      setTabOrder(previous, control);
      previous = control;
    }
  }
  ShowResult();
}

void MainWindow::UseReading(const QString& written, const QString& reading) {
  Guarded([&] { session_.RememberReading(written.toStdU32String(), reading.toStdU32String()); });
  Guarded([this] { ShowConversion(converted_name_, true); });
}

void MainWindow::LoadLexiconOnFirstOfficialUse() {
  if (!session_.OfficialSpelling() || lexicon_tried_) return;
  lexicon_tried_ = true;
  session_.LoadLexicon();
}

void MainWindow::ShowResult() {
  ui_.resultView->Show(session_.Result());
  ShowTextLine(*ui_.droppedLabel, dropped_message_);
  ui_.readingChoices->ShowMessages(notes_);
  // A screen reader reads the same text the picture shows, and then what
  // the conversion left out and what else it says, if anything.
  const QString hangul = QString::fromStdU16String(CopyAsUnicode(session_.Result()));
  QStringList said = notes_;
  if (!dropped_message_.isEmpty()) said.prepend(dropped_message_);
  ui_.resultView->setAccessibleName(hangul);
  ui_.resultView->setAccessibleDescription(said.isEmpty() ? hangul : said.join(u'\n'));
  FitPanel();
}

void MainWindow::FitPanel() {
  ReadingChoices& panel = *ui_.readingChoices;
  const int height = panel.IsEmpty() ? 0 : panel.sizeHint().height();
  panel.setGeometry(0, kClientArea.height(), kClientArea.width(), height);
  panel.setVisible(height > 0);
  FixClientSize(this, kClientArea + QSize(0, height));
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
      notes_.clear();
      converted_name_.clear();
      ui_.readingChoices->ShowParts({});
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
