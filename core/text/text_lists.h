// The string list's two text rules: cutting a text into lines, and splitting
// one line into comma-text fields. Both work on code page 932 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorane {

// Cuts `text` into lines at CR LF, lone CR or lone LF, handed to `take` one
// by one as views into `text`, so a large text is walked without a copy of
// each line. A NUL byte ends the text; a line end at the very end adds no
// empty line.
template <typename Take>
void ForEachLine(std::string_view text, Take&& take) {
  text = text.substr(0, text.find('\0'));
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == text.size()) {
      take(text.substr(pos));
      return;
    }
    take(text.substr(pos, end - pos));
    pos = end;
    if (text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
}

// Splits one line into fields by the comma-text rules:
//  1. bytes 0x01–0x20 before the first field are skipped;
//  2. a field opening with '"' runs to the next undoubled '"'; inside it ""
//     stands for ", and commas and spaces belong to the field;
//  3. any other field runs up to the first ',' or byte 0x01–0x20;
//  4. after a field, bytes 0x01–0x20 are skipped, then a ',' with the bytes
//     0x01–0x20 after it; a ',' that is the last byte adds a final empty field;
//  5. double-byte characters are stepped over whole.
std::vector<std::string> SplitCommaText(std::string_view line);

// The same into `fields`, emptied first; reusing one list for many lines
// spares an allocation per line.
void SplitCommaText(std::string_view line, std::vector<std::string>& fields);

}  // namespace sorane
