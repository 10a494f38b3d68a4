// Copy: the Hangul buffer placed on the clipboard in one of four text
// patterns. The encoders are pure functions from a code list to the bytes a
// clipboard format holds; CopyBuffer runs the whole copy the keyboard
// window's Copy button starts. A code of 0 stands for no character and
// produces nothing in any pattern; 32 is a space.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "encoding/uni2euc.h"
#include "framework/clipboard.h"
#include "framework/code_list.h"
#include "keyboard/keyboard.h"
#include "settings/settings_block.h"

namespace sorane {

// The EUC-KR text, without a terminating zero. Each code becomes its pair in
// `table` (or stays itself), cut to 16 bits, and then: 32 gives one space;
// a value whose high byte is 0 gives nothing; any other gives its high
// byte, then its low byte unless that is 0. So with no table 한 gives D5 5C.
std::string CopyAsEucKr(const CodeList& codes, const TUni2Euc& table);

// The CF_UNICODETEXT block: 2 × (codes + 1) bytes, zero-filled, holding the
// low 16 bits of each code as one UTF-16LE unit and then a 0 unit. A code
// whose low 16 bits are 0 gives nothing, so it cannot end the text early.
ClipboardBlock CopyAsUnicode(const CodeList& codes);

// Decimal references, "&#54620;" for 0xD55C, a plain space for 32. A code
// is written whole, as a signed 32-bit value: -1 gives "&#-1;".
std::string CopyAsDecimalRef(const CodeList& codes);

// Hexadecimal references in lower case, "&#xd55c;" for 0xD55C, a plain
// space for 32. A code is written whole, as an unsigned 32-bit value: -1
// gives "&#xffffffff;".
std::string CopyAsHexRef(const CodeList& codes);

// What Copy places for one pattern.
struct CopyContent {
  std::string text;                       // CF_TEXT, without its terminating zero
  std::optional<ClipboardBlock> unicode;  // CF_UNICODETEXT, tpUnicode only, placed second
};

// The content for `pattern` (a CopyPattern value), or nothing for a value
// outside tpUnicode … tpHexRef.
std::optional<CopyContent> EncodeForCopy(const CodeList& snapshot, std::int32_t pattern,
                                         const TUni2Euc& table);

// Places `content` within one opening of the clipboard, so the clipboard is
// emptied once: CF_TEXT first, then CF_UNICODETEXT if there is one.
void PlaceOnClipboard(TClipboard& clipboard, CopyContent content);

// The copy behind the keyboard window's btCopyClick: snapshots `buffer`,
// encodes it in settings.CopyPattern and places it, then calls
// `clear_buffer` (the window's btClearClick) when settings.ClearOnCopy is
// exactly 1, also for a pattern that places nothing. Everything is built
// before the clipboard is opened. Raises ClipboardOpenError when the
// clipboard cannot be opened and ClipboardMemoryError when the text cannot
// be built; either way nothing is placed, the clipboard keeps its former
// content and is left closed, and the buffer is not cleared.
void CopyBuffer(const TKeyboard& buffer, const TPatternSettings& settings, const TUni2Euc& table,
                TClipboard& clipboard, const std::function<void()>& clear_buffer);

}  // namespace sorane
