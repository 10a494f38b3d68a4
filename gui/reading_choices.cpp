#include "gui/reading_choices.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <optional>

#include "gui/text_line.h"
#include "gui/typed_reading.h"

namespace sorane::gui {
namespace {

// The panel lines up with the window above it: its text starts where the
// window's does (8 px in) and ends where the result view does (329 px on).
constexpr int kLeft = 8;
constexpr int kRight = 7;
constexpr int kBottom = 8;
constexpr int kLineWidth = 329;
constexpr int kLabelWidth = 112;
constexpr int kGap = 8;
constexpr int kControlWidth = kLineWidth - kLabelWidth - kGap;
constexpr int kRowSpacing = 4;
constexpr int kLineSpacing = 2;

constexpr char kChooseHint[] = "選ぶとその読みで変換し直し、次からもその読みを使います";
constexpr char kTypeHint[] =
    "ひらがなで入力して Enter を押すと、その読みで変換し直し、次からもその読みを使います";
constexpr char kTypePlaceholder[] = "ひらがなで入力して Enter";

QString PartName(const QString& written) { return QStringLiteral("「%1」の読み").arg(written); }

// Takes `box`'s children off the panel at once and deletes them from the
// event loop: a key that emptied the panel (a copy that clears the result)
// may still be on its way to one of them.
void Discard(QWidget& box) {
  for (QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    child->hide();
    child->setParent(nullptr);
    child->deleteLater();
  }
}

}  // namespace

ReadingChoices::ReadingChoices(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kLeft, 0, kRight, kBottom);
  layout->setSpacing(kRowSpacing);
  // Sets the panel apart from the window's own controls above it.
  auto* separator = new QFrame(this);
  separator->setObjectName(QStringLiteral("panelSeparator"));
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  layout->addWidget(separator);

  rows_box_ = new QWidget(this);
  auto* grid = new QGridLayout(rows_box_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(kGap);
  grid->setVerticalSpacing(kRowSpacing);
  rows_box_->hide();
  layout->addWidget(rows_box_);

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("readingProblem"));
  problem_->setFixedWidth(kLineWidth);
  problem_->hide();
  layout->addWidget(problem_);

  messages_box_ = new QWidget(this);
  messages_ = new QVBoxLayout(messages_box_);
  messages_->setContentsMargins(0, 0, 0, 0);
  messages_->setSpacing(kLineSpacing);
  messages_box_->hide();
  layout->addWidget(messages_box_);
}

void ReadingChoices::ShowParts(const std::vector<PartChoice>& parts) {
  rows_.clear();
  Discard(*rows_box_);
  for (const PartChoice& part : parts) AddRow(part);
  rows_box_->setVisible(!rows_.empty());
  ShowProblem(nullptr, {});
}

void ReadingChoices::AddRow(const PartChoice& part) {
  const QString name = PartName(part.written);
  auto* label = new QLabel(rows_box_);
  label->setObjectName(QStringLiteral("partLabel%1").arg(part.position));
  label->setFixedWidth(kLabelWidth);
  ShowTextLine(*label, name);

  Row row{part.written};
  QWidget* control = nullptr;
  if (!part.readings.isEmpty()) {
    row.list = new QComboBox(rows_box_);
    row.list->setObjectName(QStringLiteral("partChoice%1").arg(part.position));
    row.list->addItems(part.readings);
    row.list->setCurrentIndex(static_cast<int>(part.readings.indexOf(part.used)));
    row.list->setAccessibleDescription(QString::fromUtf8(kChooseHint));
    // Only a choice of the user's: selecting the used reading after a
    // conversion does not count as one.
    connect(row.list, &QComboBox::activated, this,
            [this, list = row.list, written = part.written](int index) {
              Q_EMIT readingChosen(written, list->itemText(index));
            });
    control = row.list;
  } else {
    row.field = new QLineEdit(rows_box_);
    row.field->setObjectName(QStringLiteral("partEntry%1").arg(part.position));
    row.field->setText(part.used);
    row.field->setPlaceholderText(QString::fromUtf8(kTypePlaceholder));
    row.field->setAccessibleDescription(QString::fromUtf8(kTypeHint));
    connect(row.field, &QLineEdit::returnPressed, this,
            [this, at = rows_.size()] { TakeTypedReading(rows_[at]); });
    control = row.field;
  }
  control->setFixedWidth(kControlWidth);
  control->setAccessibleName(name);
  label->setBuddy(control);

  auto* grid = static_cast<QGridLayout*>(rows_box_->layout());
  const int at = static_cast<int>(rows_.size());
  grid->addWidget(label, at, 0);
  grid->addWidget(control, at, 1);
  // A layout shows what is added to a visible panel only later, from the
  // event loop; the window's height is measured now.
  label->show();
  control->show();
  rows_.push_back(row);
}

void ReadingChoices::TakeTypedReading(const Row& row) {
  const std::optional<std::u32string> reading = ReadingFromTyped(row.field->text());
  if (!reading) {
    ShowProblem(&row, PartName(row.written) + QStringLiteral("をひらがなで入力してください"));
    Q_EMIT contentChanged();
    return;
  }
  ShowProblem(nullptr, {});
  Q_EMIT contentChanged();
  const QString text = QString::fromStdU32String(*reading);
  row.field->setText(text);
  const QString written = row.written;  // the rows may change with the choice
  Q_EMIT readingChosen(written, text);
}

void ReadingChoices::ShowProblem(const Row* row, const QString& problem) {
  ShowTextLine(*problem_, problem);
  problem_->setVisible(!problem.isEmpty());
  // The field in question says it too, where a screen reader is.
  for (const Row& each : rows_)
    if (each.field)
      each.field->setAccessibleDescription(&each == row ? problem : QString::fromUtf8(kTypeHint));
}

void ReadingChoices::SelectUsed(const std::vector<PartChoice>& parts) {
  for (const PartChoice& part : parts)
    for (const Row& row : rows_)
      if (row.list && row.written == part.written)
        row.list->setCurrentIndex(row.list->findText(part.used));
}

void ReadingChoices::ShowMessages(const QStringList& messages) {
  Discard(*messages_box_);
  for (qsizetype i = 0; i < messages.size(); ++i) {
    auto* line = new QLabel(messages_box_);
    line->setObjectName(QStringLiteral("panelLine%1").arg(i));
    line->setFixedWidth(kLineWidth);
    ShowTextLine(*line, messages[i]);
    messages_->addWidget(line);
    line->show();
  }
  messages_box_->setVisible(!messages.isEmpty());
}

bool ReadingChoices::IsEmpty() const {
  return rows_.empty() && messages_box_->isHidden() && problem_->isHidden();
}

QList<QWidget*> ReadingChoices::Controls() const {
  QList<QWidget*> controls;
  for (const Row& row : rows_)
    controls << (row.list ? static_cast<QWidget*>(row.list) : static_cast<QWidget*>(row.field));
  return controls;
}

}  // namespace sorane::gui
