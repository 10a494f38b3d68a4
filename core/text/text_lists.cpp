#include "core/text/text_lists.h"

#include <string>

#include "core/text/cp932.h"

namespace sorane {
namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';

// Bytes 0x01–0x20: control characters and the half-width space. NUL never
// occurs here, since it ends the text before lines are cut.
bool IsBlank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x01 && byte <= 0x20;
}

// Reads a quoted field starting at the opening quote; leaves `pos` just after
// the closing quote, or at the end when the quote is never closed.
std::string ExtractQuoted(std::string_view line, std::size_t& pos) {
  std::string field;
  ++pos;  // opening quote
  while (pos < line.size()) {
    if (line[pos] == kQuote) {
      if (pos + 1 < line.size() && line[pos + 1] == kQuote) {
        field += kQuote;
        pos += 2;
        continue;
      }
      ++pos;  // closing quote
      return field;
    }
    const std::size_t length = cp932::CharLength(line, pos);
    field.append(line.substr(pos, length));
    pos += length;
  }
  return field;
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view line) {
  std::vector<std::string> fields;
  SplitCommaText(line, fields);
  return fields;
}

void SplitCommaText(std::string_view line, std::vector<std::string>& fields) {
  line = line.substr(0, line.find('\0'));
  fields.clear();
  std::size_t pos = 0;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  while (pos < line.size()) {
    if (line[pos] == kQuote) {
      fields.push_back(ExtractQuoted(line, pos));
    } else {
      const std::size_t start = pos;
      while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != kComma) {
        pos += cp932::CharLength(line, pos);
      }
      fields.emplace_back(line.substr(start, pos - start));
    }
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos < line.size() && line[pos] == kComma) {
      if (pos + 1 == line.size()) fields.emplace_back();
      ++pos;
      while (pos < line.size() && IsBlank(line[pos])) ++pos;
    }
  }
}

}  // namespace sorane
