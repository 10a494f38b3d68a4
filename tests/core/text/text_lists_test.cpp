#include "core/text/text_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace sorane {
namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(ForEachLine, LineEndsNulAndTrailingEnd) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"a\r\rb", {"a", "", "b"}},  // lone CR then CR: an empty line between
      {"a\n\r", {"a", ""}},        // LF then lone CR
      {"a\r\n\r\n", {"a", ""}},    // two line ends: one empty last line
      {"\n", {""}},
      {std::string("a\nb\0c\nd", 7), {"a", "b"}},  // NUL ends the text
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.text;
}

TEST(SplitCommaText, FieldRules) {
  const struct {
    std::string line;
    std::vector<std::string> fields;
  } cases[] = {
      {"", {}},
      {" \t ", {}},
      {"a,1,2", {"a", "1", "2"}},
      {"  a , 1 ,2  ", {"a", "1", "2"}},                  // blanks around commas
      {"a 1\t2", {"a", "1", "2"}},                        // spaces separate like commas
      {"a,,2", {"a", "", "2"}},                           // empty field between commas
      {"a,1,", {"a", "1", ""}},                           // trailing comma: final empty field
      {"a,1, ", {"a", "1"}},                              // comma not last: no empty field
      {"\"a b\",1", {"a b", "1"}},                        // quoted space
      {"\"a,\"\"b\"\"\",1", {"a,\"b\"", "1"}},            // quoted comma, doubled quotes
      {"\"open", {"open"}},                               // unterminated quote runs to the end
      {"\"ab\"cd,1", {"ab", "cd", "1"}},                  // text right after a closing quote
      {"\x81\x40,1", {"\x81\x40", "1"}},                  // full-width space is no separator
      {"\x83\x5c,1", {"\x83\x5c", "1"}},                  // trail byte 0x5C stays in its character
      {"\x82\x2c\x82\xa0,1", {"\x82\x2c\x82\xa0", "1"}},  // trail byte 0x2C is no comma
      {"\"\x82\x22\",2", {"\x82\x22", "2"}},              // trail byte 0x22 is no quote
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommaText(c.line), c.fields) << c.line;
}

}  // namespace
}  // namespace sorane
