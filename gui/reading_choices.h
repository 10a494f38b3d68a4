// The panel under the main window's buttons for a name written in kanji:
// a row for each part whose reading the user may decide (the part as
// written, then the list of its readings or a field to type one in), and
// under the rows the lines the user should hear along with the result (a
// part read one way of several, a part left out). It knows no session: a
// decision leaves it as readingChosen, and the window shows what follows.
//
// Every control is reached with Tab and named for a screen reader after
// its part ("「山崎」の読み"); every line keeps its whole text for one.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "gui/part_choices.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace sorane::gui {

class ReadingChoices : public QWidget {
  Q_OBJECT

 public:
  explicit ReadingChoices(QWidget* parent = nullptr);

  // Replaces the rows with one for each of `parts` (see PartChoices), its
  // used reading selected or filled in; clears a problem shown.
  void ShowParts(const std::vector<PartChoice>& parts);
  // Selects in each list the reading now used, as `parts` of the same name
  // say after a decision; the rows stay, and so does what fields hold.
  void SelectUsed(const std::vector<PartChoice>& parts);
  // The lines under the rows; none for an empty list.
  void ShowMessages(const QStringList& messages);

  // Whether there is nothing to show: no row, no line, no problem.
  bool IsEmpty() const;
  // The rows' controls in the name's order, for the window's Tab order.
  QList<QWidget*> Controls() const;

 Q_SIGNALS:
  // The user chose `reading` (hiragana) for the part `written`, from its
  // list or typed and confirmed with Enter.
  void readingChosen(const QString& written, const QString& reading);
  // What the panel shows changed by the user's doing (a problem with a
  // typed reading said or cleared), and with it the height it needs.
  void contentChanged();

 private:
  struct Row {
    QString written;
    QComboBox* list = nullptr;  // one of the two
    QLineEdit* field = nullptr;
  };

  void AddRow(const PartChoice& part);
  // A reading typed into `row`'s field and confirmed: chosen when it reads
  // as hiragana, else the problem is said under the rows and the field
  // keeps what was typed.
  void TakeTypedReading(const Row& row);
  void ShowProblem(const Row* row, const QString& problem);

  QWidget* rows_box_;
  QLabel* problem_;
  QWidget* messages_box_;
  QVBoxLayout* messages_;
  std::vector<Row> rows_;
};

}  // namespace sorane::gui
