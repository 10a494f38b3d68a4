// Which parts of a name in kanji the window lets the user decide the
// reading of, and how: a part read one way of several gets the list of its
// readings, a part no source knows a field to type its reading in. A part
// the user decided keeps its control, so the choice can be changed.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/kanji/kanji_name_reader.h"
#include "core/session.h"

namespace sorane::gui {

struct PartChoice {
  // The part's place in the name: 0 the family name (or the whole name
  // when no split fits), 1 the given name.
  int position = 0;
  QString written;
  // The readings to choose from, best first (the user's own first); empty
  // when the reading is typed.
  QStringList readings;
  // The reading the conversion uses: the one selected in the list, or what
  // the field shows (empty for a part no one knows yet).
  QString used;

  bool operator==(const PartChoice&) const = default;
};

// The parts of `reading` (from session.ReadingsOf) that need a control, in
// the name's order: none for a name whose parts are all certain and were
// not decided by the user.
std::vector<PartChoice> PartChoices(const KanjiNameReading& reading, const Session& session);

}  // namespace sorane::gui
