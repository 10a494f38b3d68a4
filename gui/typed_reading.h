// What the user types as the reading of a part of a name in kanji, made the
// reading the program keeps: hiragana as typed; katakana and romaji as the
// hiragana they read as, so a reading can be typed without a Japanese input
// method, as a name can.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace sorane::gui {

// The reading of `typed` (spaces around it ignored), or nothing when it is
// empty or holds anything that does not read as hiragana: a digit, a
// symbol, a kanji, a space inside, romaji half typed.
std::optional<std::u32string> ReadingFromTyped(const QString& typed);

}  // namespace sorane::gui
