// Text as messages show it. A name can hold characters that show nothing
// (a zero-width space, a byte-order mark) or that a terminal obeys instead of
// showing (an escape sequence); messages name those by code point instead.
#pragma once

#include <string>
#include <string_view>

namespace sorane {

// Whether `c` shows nothing by itself: controls, format characters,
// separators other than the two spaces, combining marks, default-ignorable,
// private-use, unassigned and non-characters.
bool IsInvisible(char32_t c);

// "U+200B": the code point of `c`, four hexadecimal digits or more.
std::string CodePointName(char32_t c);

// One character (or the few a unit was made of) as a message quotes it: an
// invisible character or malformed UTF-8 as its code point, "U+200B",
// the rest as it is.
std::string ShownCharacters(std::string_view characters);

// A whole text, such as a name echoed in a message, with each invisible
// character or malformed byte as "<U+001B>" and the rest as it is: nothing
// in it reaches a terminal as a control.
std::string ShownText(std::string_view text);

}  // namespace sorane
