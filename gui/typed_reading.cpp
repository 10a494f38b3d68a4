#include "gui/typed_reading.h"

#include <algorithm>

#include "core/kana/name_reader.h"
#include "core/kanji/kanji_text.h"
#include "core/settings/remembered_readings.h"
#include "core/text/utf8_text.h"

namespace sorane::gui {
namespace {

bool IsLatinLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'ａ' && c <= U'ｚ') ||
         (c >= U'Ａ' && c <= U'Ｚ');
}

}  // namespace

std::optional<std::u32string> ReadingFromTyped(const QString& typed) {
  const std::u32string text = typed.trimmed().toStdU32String();
  if (RememberedReadings::IsReading(text)) return text;
  // Only kana and letters are read: the reading of a name leaves out what
  // it cannot read (a digit, a symbol), which must not vanish unsaid here.
  if (!std::all_of(text.begin(), text.end(),
                   [](char32_t c) { return kanji::IsKana(c) || IsLatinLetter(c); }))
    return std::nullopt;
  std::u32string read = utf8::Decode(ReadingOf(utf8::Encode(text)));
  if (!RememberedReadings::IsReading(read)) return std::nullopt;
  return read;
}

}  // namespace sorane::gui
